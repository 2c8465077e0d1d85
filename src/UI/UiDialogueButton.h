#pragma once
#include "engine/gui/Button.h"

namespace qm {

// A text button of dialogue choices and menus that sounds its focus and its press.
class UiDialogueButton : public Button {
public:
    explicit UiDialogueButton(std::string name = "UiDialogueButton");
};

}  // namespace qm
