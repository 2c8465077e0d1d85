#pragma once
#include "engine/gui/Control.h"

namespace qm {
class BaseButton;
class LabelControl;
}  // namespace qm

namespace qm::vuzuzodirev {

// The bar of on-screen buttons: the menu (the settings), and in a debug build the time
// scale, a pause and a health boost for trying the waves out.
class GlobalControls : public Control {
public:
    static constexpr double kMinScale = 0.25;
    static constexpr double kMaxScale = 5.0;
    static constexpr double kButtonSide = 56.0;
    enum Icon { MENU = 0, SPEED_DOWN, PAUSE, SPEED_UP, HEALTH };
    static constexpr double kHealthBoost = 100.0;

    GlobalControls();

    void _ready() override;

    double get_time_scale() const { return time_scale_; }
    void set_time_scale(double scale);

    void _on_CodexButton_pressed();
    void _on_SpeedDown_pressed();
    void _on_Pause_pressed();
    void _on_SpeedUp_pressed();
    void _on_HP_pressed();

    BaseButton* codex_button() const { return codex_; }
    Control* debug_controls() const { return debug_; }
    LabelControl* scale_label() const { return scale_label_; }

private:
    void show_scale();

    BaseButton* codex_ = nullptr;
    Control* debug_ = nullptr;
    LabelControl* scale_label_ = nullptr;
    double time_scale_ = 1.0;
};

}  // namespace qm::vuzuzodirev
