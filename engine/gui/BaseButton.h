#pragma once
#include "engine/gui/Control.h"

namespace qm {

// What all buttons share: pressed by the left button or touch (on release over the button,
// or at once when the action mode says so), by "ui_accept" while focused; `button_down` and
// `button_up` frame every press, and while one is held `is_held` is true (holding a cell to
// keep eating). In toggle mode each press flips `is_pressed` and emits `toggled`. A disabled
// button takes no input and no focus.
class BaseButton : public Control {
public:
    enum class ActionMode { ButtonRelease, ButtonPress };
    enum class DrawMode { Normal, Hover, Pressed, Disabled };

    explicit BaseButton(std::string name = "BaseButton");

    bool is_disabled() const { return disabled_; }
    void set_disabled(bool disabled);
    bool is_input_disabled() const override { return disabled_; }
    bool is_toggle_mode() const { return toggle_mode_; }
    void set_toggle_mode(bool on) { toggle_mode_ = on; }
    // The toggle state (toggle mode only).
    bool is_pressed() const { return pressed_state_; }
    // Emits `toggled` when the state changes, unless told not to.
    void set_pressed(bool pressed, bool emit_signal = true);
    ActionMode get_action_mode() const { return action_mode_; }
    void set_action_mode(ActionMode mode) { action_mode_ = mode; }
    // A press is down on the button now.
    bool is_held() const { return held_; }
    bool is_hovered() const { return hovered_; }
    DrawMode get_draw_mode() const;

    void _gui_input(InputEvent& event) override;
    void _press_cancelled() override;

    Signal<> pressed;
    Signal<> button_down;
    Signal<> button_up;
    Signal<bool> toggled;

private:
    void press_down();
    // Lets go of the press; `activate` when it ends as a press of the button.
    void press_up(bool activate);
    void activate();

    bool disabled_ = false;
    bool toggle_mode_ = false;
    bool pressed_state_ = false;
    ActionMode action_mode_ = ActionMode::ButtonRelease;
    bool held_ = false;
    bool held_by_pointer_ = false;
    bool hovered_ = false;
};

}  // namespace qm
