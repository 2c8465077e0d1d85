/*
 * Lays out a slate panel with a title, eight text lines and a close button, and fills it from a
 * supply bundle. The labels are made once in the constructor; `show_bundle` rewrites them, so one
 * panel can serve any number of bundles in turn. Closing is left to the owner: the button plays a
 * sound and emits `close`, and the panel does not hide itself.
 */
#include "UI/ChalkBoardMenu.h"

#include "Objects/SupplyBundle.h"
#include "UI/UiDialogueButton.h"
#include "Utils/GameUtils.h"
#include "Utils/SFXPlayerNode.h"
#include "Utils/Singleton.h"
#include "engine/gui/ColorRect.h"
#include "engine/gui/LabelControl.h"
#include "engine/gui/VBoxContainer.h"
#include "engine/text/TranslationServer.h"

namespace qm {

namespace {
constexpr double kInset = 24.0;
constexpr double kSlateInset = 10.0;
constexpr Vector2 kCloseSize{140.0, 36.0};
}  // namespace

ChalkBoardMenu::ChalkBoardMenu() : Panel("ChalkBoardMenu") {
    set_size(kSize);
    set_custom_minimum_size(kSize);
    auto slate = std::make_unique<ColorRect>("Slate");
    slate->set_color(kSlate);
    slate->set_position({kSlateInset, kSlateInset});
    // Leaves a border of 10 on each side, so the slate measures 400 x 360. It is added first and
    // so lies under the text and the button.
    slate->set_size(kSize - Vector2{kSlateInset, kSlateInset} * 2.0);
    slate->set_mouse_filter(MouseFilter::Ignore);
    add_child(std::move(slate));
    auto box = std::make_unique<VBoxContainer>("Lines");
    box->set_position({kInset, kInset});
    // The height stops short of the button: 380 - 48 - 36 leaves 296.
    box->set_size({kSize.x - kInset * 2.0, kSize.y - kInset * 2.0 - kCloseSize.y});
    auto label = [](const std::string& name, int size) {
        auto made = std::make_unique<LabelControl>(name);
        // The text put in here is already finished for display, with colons and counts joined on,
        // so it is not a key to look up.
        made->set_translate(false);
        made->set_font_size(size);
        made->set_font_color(kChalk);
        made->set_align(HorizontalAlignment::Center);
        return made;
    };
    title_ = box->add_child(label("Title", kTitleFontSize));
    for (int i = 0; i < kLines; ++i) lines_[static_cast<size_t>(i)] = box->add_child(label("Line" + std::to_string(i + 1), kLineFontSize));
    add_child(std::move(box));
    auto button = std::make_unique<UiDialogueButton>("Close");
    button->set_text("MENU_CLOSE");
    button->set_position({(kSize.x - kCloseSize.x) / 2.0, kSize.y - kInset - kCloseSize.y});
    button->set_size(kCloseSize);
    close_button_ = add_child(std::move(button));
    close_button_->pressed.connect(this, [this] {
        if (SFXPlayerNode* sfx = singleton<SFXPlayerNode>()) sfx->focus();
        close.emit();
    });
}

void ChalkBoardMenu::show_bundle(const std::string& bundle_id) {
    const SupplyBundle bundle = SupplyBundle::find(bundle_id);
    // A bundle without a name gets an empty title, not a lone colon.
    title_->set_text(bundle.name.empty() ? std::string() : GameUtils::display_name(bundle.name) + ":");
    for (size_t i = 0; i < lines_.size(); ++i) {
        const bool shown = i < bundle.requirements.size();
        lines_[i]->set_visible(shown);
        if (!shown) continue;
        const SupplyBundle::Requirement& r = bundle.requirements[i];
        lines_[i]->set_text(SupplyBundle::item_name(r.id) + " x " + std::to_string(r.count));
    }
}

void ChalkBoardMenu::focus_close() { close_button_->grab_focus(); }

}  // namespace qm
