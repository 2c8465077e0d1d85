/*
 * Builds a panel with a yes-or-no question, wraps it in a popup set to free itself on hiding, and
 * registers that popup as a scene. In _ready() each button is wired to emit its answer and then
 * close, with the close button counting as no. Whoever opens it sets the question and listens for
 * the answer.
 */
#include "UI/ConfirmationPopupMenu.h"

#include "UI/PopupControl.h"
#include "UI/PopupMenu.h"
#include "Utils/SFXPlayerNode.h"
#include "Utils/Singleton.h"
#include "engine/core/SceneRegistry.h"
#include "engine/gui/Button.h"
#include "engine/gui/LabelControl.h"

namespace qm {

void ConfirmationPopupMenu::register_scene() {
    SceneRegistry::add(kSceneName, [] { return std::unique_ptr<Node>(make_popup().release()); });
}

std::unique_ptr<PopupControl> ConfirmationPopupMenu::make_popup() {
    auto popup = std::make_unique<PopupControl>("ConfirmationPopup");
    popup->free_on_hide = true;
    popup->set_menu(std::make_unique<ConfirmationPopupMenu>());
    popup->content_node = "Menu";
    return popup;
}

ConfirmationPopupMenu::ConfirmationPopupMenu() : Panel("ConfirmationPopupMenu") {
    set_size({kWidth, kHeight});
    set_custom_minimum_size({kWidth, kHeight});
    title_ = add_child(std::make_unique<LabelControl>("Title"));
    title_->set_translate(false);  // the caller passes the question translated
    title_->set_autowrap(true);
    title_->set_align(HorizontalAlignment::Center);
    title_->set_valign(VerticalAlignment::Center);
    title_->set_font_size(kTitleFontSize);
    title_->set_position({kPadding, kPadding});
    title_->set_size({kWidth - 2.0 * kPadding, kTitleHeight});

    const double buttons_y = kHeight - kPadding - kButtonHeight;
    // Half the width left over by both buttons and their gap, which centres the pair.
    const double first_x = (kWidth - 2.0 * kButtonWidth - kButtonGap) / 2.0;
    yes_button_ = add_child(std::make_unique<Button>("YesButton"));
    yes_button_->set_text(kYesKey);
    yes_button_->set_position({first_x, buttons_y});
    yes_button_->set_size({kButtonWidth, kButtonHeight});
    no_button_ = add_child(std::make_unique<Button>("NoButton"));
    no_button_->set_text(kNoKey);
    no_button_->set_position({first_x + kButtonWidth + kButtonGap, buttons_y});
    no_button_->set_size({kButtonWidth, kButtonHeight});
    close_button_ = add_child(PopupMenu::make_close_button(kWidth));

    // The two buttons name each other as neighbours, so left and right move between them.
    yes_button_->set_focus_neighbor(Side::Right, no_button_);
    no_button_->set_focus_neighbor(Side::Left, yes_button_);
}

// Finds the popup only as the direct parent; anywhere else the result is null, which both users
// check.
PopupControl* ConfirmationPopupMenu::popup() const { return dynamic_cast<PopupControl*>(get_parent()); }

// The answer is captured by reference, so the signal passed in must live as long as the
// connection.
void ConfirmationPopupMenu::wire(Button* button, Signal<>& answer) {
    button->button_down.connect(this, [] {
        if (SFXPlayerNode* sfx = singleton<SFXPlayerNode>()) sfx->click();
    });
    button->pressed.connect(this, [this, &answer] {
        // The answer goes out before close, since closing can end with the popup freed.
        answer.emit();
        close.emit();
    });
    // The sound hangs on focus leaving a button, so the first grab on opening is silent, and so is
    // focus lost once the popup is no longer active.
    button->focus_exited.connect(this, [this] {
        PopupControl* owner = popup();
        if (!owner || !owner->is_active()) return;
        if (SFXPlayerNode* sfx = singleton<SFXPlayerNode>()) sfx->focus();
    });
}

void ConfirmationPopupMenu::_ready() {
    Panel::_ready();
    wire(yes_button_, yes);
    wire(no_button_, no);
    wire(close_button_, no);
    if (PopupControl* owner = popup()) {
        // The buttons come into view only after `shown`: the focus goes to Yes once they show.
        owner->shown.connect(this, [this] {
            if (SceneTree* tree = get_tree()) tree->call_deferred(this, [this] { yes_button_->grab_focus(); });
        });
    }
}

}  // namespace qm
