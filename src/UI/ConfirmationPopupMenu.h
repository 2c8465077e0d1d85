#pragma once
#include <memory>
#include <string>

#include "UI/PopupAnswers.h"
#include "engine/gui/Panel.h"

namespace qm {

class Button;
class LabelControl;
class PopupControl;

// The panel of the yes/no question box (the scene "src/UI/ConfirmationPopup"): the question,
// Yes, No and a close button. Yes answers yes, No and close answer no, and each then closes.
class ConfirmationPopupMenu : public Panel, public PopupAnswers {
public:
    static constexpr const char* kSceneName = "src/UI/ConfirmationPopup";
    static constexpr const char* kYesKey = "MENU_YES";
    static constexpr const char* kNoKey = "MENU_NO";
    // The panel and its parts, in screen pixels.
    static constexpr double kWidth = 440.0;
    static constexpr double kHeight = 190.0;
    static constexpr double kPadding = 28.0;
    static constexpr double kTitleHeight = 84.0;
    static constexpr int kTitleFontSize = 20;
    static constexpr double kButtonWidth = 132.0;
    static constexpr double kButtonHeight = 36.0;
    static constexpr double kButtonGap = 28.0;

    // The confirmation popup: frees itself once closed, since every question makes a new one.
    static void register_scene();
    static std::unique_ptr<PopupControl> make_popup();

    ConfirmationPopupMenu();

    void _ready() override;

    LabelControl* get_title() const { return title_; }
    Button* get_yes_button() const { return yes_button_; }
    Button* get_no_button() const { return no_button_; }
    Button* get_close_button() const { return close_button_; }

private:
    PopupControl* popup() const;
    void wire(Button* button, Signal<>& answer);

    LabelControl* title_ = nullptr;
    Button* yes_button_ = nullptr;
    Button* no_button_ = nullptr;
    Button* close_button_ = nullptr;
};

}  // namespace qm
