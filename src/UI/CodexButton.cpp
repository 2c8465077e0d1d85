/*
 * A button placed from the right edge of the visible area that opens the codex through the
 * CodexBook interface, found by name in the scene tree. It knows nothing of the concrete book.
 */
#include "UI/CodexButton.h"

#include "UI/CodexBook.h"
#include "UI/ControlHintIcon.h"
#include "UI/ControlHints.h"
#include "UI/UiCues.h"
#include "Utils/GameUtils.h"
#include "Utils/Singleton.h"
#include "engine/core/SceneTree.h"
#include "engine/render/TextureCache.h"
#include "engine/render/ViewportStretch.h"

namespace qm {

CodexButton::CodexButton() : TextureButton("CodexButton") {
    std::shared_ptr<Texture> sheet = TextureCache::instance().get(kImage);
    set_normal_texture(TextureRegion(sheet, Rect2(0.0, 0.0, kFrame, kFrame)));
    // Hover and pressed share the sheet's second frame.
    set_hover_texture(TextureRegion(sheet, Rect2(kFrame, 0.0, kFrame, kFrame)));
    set_pressed_texture(TextureRegion(sheet, Rect2(kFrame, 0.0, kFrame, kFrame)));
    set_ignore_texture_size(true);
    const Vector2 view = ViewportStretch::main().get_visible_size();
    // In a view 640 wide, x is 640 - 56 - 16 = 568.
    set_position({view.x - kSize.x - kMargin.x, ControlHints::kMargin.y + ControlHintIcon::kSize.y + kBelowHints});
    set_size(kSize);
    set_anchors_preset(Preset::TopRight, true);
    button_down.connect(this, [] { UiCues::play("focus"); });
    pressed.connect(this, [this] { _on_CodexButton_pressed(); });
}

// Does nothing without GameUtils, while pausing is disabled or while a menu is active. A singleton
// of another type casts to null and is skipped, and an open book is left open.
void CodexButton::_on_CodexButton_pressed() {
    const GameUtils* utils = singleton<GameUtils>();
    if (!utils || utils->pause_disabled || !utils->get_menu_active().empty()) return;
    SceneTree* tree = get_tree();
    auto* codex = tree ? dynamic_cast<CodexBook*>(tree->get_singleton(CodexBook::kName)) : nullptr;
    if (codex && !codex->is_book_open()) codex->show_book();
}

}  // namespace qm
