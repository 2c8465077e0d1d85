#pragma once
#include "engine/core/Signal.h"
#include "engine/gui/Control.h"

namespace qm {

class Button;
class Control;
class LangSelect;

// The first run's language choice: the language switch, an OK button and a line that names the
// keys (hidden on a phone or tablet without a gamepad).
class LanguagePicker : public Control {
public:
    static constexpr const char* kSceneName = "src/UI/LanguagePicker";
    static constexpr Vector2 kPanelSize{560.0, 300.0};
    static constexpr int kTitleFontSize = 32;
    // Held while the screen is up, so the pause key that confirms it opens no settings window.
    static constexpr const char* kMenuGate = "LanguagePicker";

    static void register_scene();

    LanguagePicker();

    void _ready() override;
    void _exit_tree() override;
    void _unhandled_input(InputEvent& event) override;

    void _on_OkButton_pressed();

    LangSelect* lang_select() const { return select_; }
    Button* ok_button() const { return ok_; }
    Control* secondary_box() const { return secondary_; }

    // The language is confirmed; the screen frees itself.
    Signal<> picked;

private:
    LangSelect* select_ = nullptr;
    Button* ok_ = nullptr;
    Control* secondary_ = nullptr;
};

}  // namespace qm
