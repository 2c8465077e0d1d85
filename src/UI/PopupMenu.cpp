/*
 * Gives a popup its content box, whose close button does no more than emit `close`; the popup that
 * holds the panel does the hiding.
 */
#include "UI/PopupMenu.h"

#include "Utils/SFXPlayerNode.h"
#include "Utils/Singleton.h"
#include "engine/gui/Button.h"
#include "engine/gui/LabelControl.h"

namespace qm {

namespace {

void play_focus() {
    if (SFXPlayerNode* sfx = singleton<SFXPlayerNode>()) sfx->focus();
}

}  // namespace

std::unique_ptr<Button> PopupMenu::make_close_button(double panel_width) {
    auto button = std::make_unique<Button>("CloseButton");
    button->set_text(kCloseText);
    button->get_label()->set_translate(false);
    // A panel 400 wide puts the button at x = 362, its right edge 10 from the border.
    button->set_position({panel_width - kCloseInset - kCloseSize, kCloseInset});
    button->set_size({kCloseSize, kCloseSize});
    return button;
}

PopupMenu::PopupMenu(const Vector2& size, std::string name) : Panel(std::move(name)) {
    set_size(size);
    // As a minimum too, so PopupControl::set_menu never makes the panel smaller.
    set_custom_minimum_size(size);
    close_button_ = add_child(make_close_button(size.x));
    close_button_->focus_entered.connect(this, [] { play_focus(); });
    close_button_->button_down.connect(this, [] { play_focus(); });
    close_button_->pressed.connect(this, [this] { close.emit(); });
}

}  // namespace qm
