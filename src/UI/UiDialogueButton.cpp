/*
 * Connects the sounds once, in the constructor; the click comes as the button goes down, not on
 * release.
 */
#include "UI/UiDialogueButton.h"

#include "UI/UiCues.h"

namespace qm {

UiDialogueButton::UiDialogueButton(std::string name) : Button(std::move(name)) {
    set_focus_mode(FocusMode::All);
    focus_entered.connect(this, [] { UiCues::play("focus"); });
    button_down.connect(this, [] { UiCues::play("click"); });
}

}  // namespace qm
