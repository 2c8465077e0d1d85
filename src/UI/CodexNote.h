#pragma once
#include <string>

#include "engine/gui/MarginContainer.h"

namespace qm {

class LabelControl;
class TextureButton;
class TextureRect;
class Timer;

// A note of the codex: a line of the story on one of four papers. Under it lies a hidden
// switch: the sixth push in a row, held, turns the developer console on.
class CodexNote : public MarginContainer {
public:
    static constexpr const char* kSheet = "assets/ui/codex/notes.png";
    static constexpr Vector2 kFrame{64.0, 24.0};
    static constexpr int kStyles = 4;
    static constexpr int kPushesBeforeHold = 5;
    static constexpr double kLongPressSeconds = 1.0;
    static constexpr double kPadding = 14.0;
    // Room for a paper's stripe down its left edge.
    static constexpr double kEdge = 12.0;
    static constexpr const char* kNotice = "Debug console is enabled";

    CodexNote(std::string text_key, int style);

    int style = 0;
    int pressed_counter = 0;

    LabelControl* label() const { return label_; }
    TextureButton* button() const { return button_; }
    Timer* long_press_timer() const { return long_press_; }

private:
    void on_button_down();
    void on_button_up();
    void on_long_press();

    TextureRect* paper_ = nullptr;
    LabelControl* label_ = nullptr;
    TextureButton* button_ = nullptr;
    Timer* long_press_ = nullptr;
};

}  // namespace qm
