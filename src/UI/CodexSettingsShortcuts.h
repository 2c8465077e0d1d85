#pragma once
#include <array>

#include "engine/gui/VBoxContainer.h"

namespace qm {

class Button;
class PopupControl;
class Timer;

// The shortcuts page of the codex: the settings, the controls screen, back to the title, the
// feedback page and the exit. Each closes the book first (quietly where something opens in its
// place).
class CodexSettingsShortcuts : public VBoxContainer {
public:
    enum Shortcut { SETTINGS = 0, CONTROLS = 1, MENU = 2, FEEDBACK = 3, EXIT = 4 };
    static constexpr int kCount = EXIT + 1;
    static constexpr double kSpacing = 5.0;
    static constexpr double kScaledSpacing = 2.0;
    static constexpr double kSilentFocusSeconds = 0.1;
    static constexpr double kButtonHeight = 46.0;

    // `book` is the popup the shortcuts close.
    explicit CodexSettingsShortcuts(PopupControl* book);

    void _ready() override;
    // The book turned to a tab.
    void on_tab_changed(int index);

    void _on_Settings_pressed();
    void _on_Controls_pressed();
    void _on_Menu_pressed();
    void _on_Feedback_pressed();
    void _on_Exit_pressed();

    Button* button(Shortcut s) const { return buttons_[static_cast<size_t>(s)]; }
    Timer* silent_focus_timer() const { return silent_focus_; }

private:
    void apply_visibility();

    PopupControl* book_ = nullptr;
    VBoxContainer* list_ = nullptr;
    std::array<Button*, kCount> buttons_{};
    Timer* silent_focus_ = nullptr;
};

}  // namespace qm
