#pragma once
#include "engine/gui/VBoxContainer.h"

namespace qm {

class Button;
class LabelControl;
class PopupControl;

// The rescue block of the codex: lost or stuck, the player calls the rescue service, which
// brings them home for a fee.
class CodexRescueService : public VBoxContainer {
public:
    static constexpr double kButtonHeight = 46.0;
    static constexpr const char* kTextKey = "CODEX_RESCUE_TEXT";

    explicit CodexRescueService(PopupControl* book);

    // The fee in the language in use.
    void refresh();
    void _on_RescueButton_pressed();

    Button* button() const { return button_; }

private:
    PopupControl* book_ = nullptr;
    Button* button_ = nullptr;
    LabelControl* text_ = nullptr;
};

}  // namespace qm
