/*
 * Lays out a text, a glyph set and another text in a row, and has the glyph set show the action
 * again whenever the key map or the controller state changes.
 */
#include "UI/InputControlUniversal.h"

#include "UI/InputGlyphSet.h"
#include "Utils/GameUtils.h"
#include "Utils/Keymaps.h"
#include "Utils/Singleton.h"
#include "engine/gui/LabelControl.h"

namespace qm {

InputControlUniversal::InputControlUniversal(std::string name, std::string binding_action, std::string left,
                                             std::string right)
    : HBoxContainer(std::move(name)),
      binding(std::move(binding_action)),
      label_left(std::move(left)),
      label_right(std::move(right)) {
    auto label = [](const char* name) {
        auto made = std::make_unique<LabelControl>(name);
        made->set_font_size(kFontSize);
        made->set_valign(VerticalAlignment::Center);
        return made;
    };
    left_ = add_child(label("LabelLeft"));
    glyphs_ = add_child(std::make_unique<InputGlyphSet>());
    right_ = add_child(label("LabelRight"));
}

// The label texts are copied here once, so later changes to label_left or label_right do not reach
// the screen by themselves. binding is read anew on each update_view, so a changed action shows at
// the next call.
void InputControlUniversal::_ready() {
    left_->set_text(label_left);
    right_->set_text(label_right);
    left_->set_visible(!label_left.empty());
    right_->set_visible(!label_right.empty());
    update_view();
    if (Keymaps* keymaps = singleton<Keymaps>()) keymaps->keymaps_changed.connect(this, [this] { update_view(); });
    if (GameUtils* utils = singleton<GameUtils>()) utils->is_controller_changed.connect(this, [this] { update_view(); });
}

void InputControlUniversal::update_view() { glyphs_->show_action(binding); }

}  // namespace qm
