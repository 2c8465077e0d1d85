/*
 * Turns pointer and "ui_accept" input into one press cycle: press_down starts it, press_up ends
 * it, and activate runs at the end that the action mode names. held_ marks an open cycle,
 * whichever input began it. Losing focus, being disabled or a cancelled press closes the cycle
 * without activating.
 */
#include "engine/gui/BaseButton.h"

#include "engine/input/InputEventMouseButton.h"

namespace qm {

BaseButton::BaseButton(std::string name) : Control(std::move(name)) {
    set_focus_mode(FocusMode::All);
    mouse_entered.connect(this, [this] { hovered_ = true; });
    mouse_exited.connect(this, [this] { hovered_ = false; });
    focus_exited.connect(this, [this] {
        // A key press held when the focus moves away ends without a press.
        if (held_) press_up(false);
    });
}

// The held press ends before input_disabled_changed gives up the focus, so the focus_exited
// handler finds held_ already false and button_up is not emitted twice.
void BaseButton::set_disabled(bool disabled) {
    if (disabled == disabled_) return;
    disabled_ = disabled;
    if (disabled_ && held_) press_up(false);
    input_disabled_changed();
}

void BaseButton::set_pressed(bool pressed, bool emit_signal) {
    if (!toggle_mode_ || pressed == pressed_state_) return;
    pressed_state_ = pressed;
    if (emit_signal) toggled.emit(pressed_state_);
}

BaseButton::DrawMode BaseButton::get_draw_mode() const {
    if (disabled_) return DrawMode::Disabled;
    // A pointer press dragged off the button shows it up again, as letting go there will.
    if (held_ && (hovered_ || !held_by_pointer_)) return DrawMode::Pressed;
    if (toggle_mode_ && pressed_state_) return DrawMode::Pressed;
    return hovered_ ? DrawMode::Hover : DrawMode::Normal;
}

void BaseButton::_gui_input(InputEvent& event) {
    if (disabled_) return;
    if (auto* mb = dynamic_cast<InputEventMouseButton*>(&event)) {
        if (mb->get_button_index() != MOUSE_BUTTON_LEFT) return;
        event.set_handled();
        if (mb->is_pressed()) {
            held_by_pointer_ = true;
            press_down();
        } else if (held_) {
            // Where the pointer is let go decides, so dragging off the button and back still
            // counts as a press.
            press_up(has_point(mb->get_position()));
        }
        return;
    }
    if (event.is_action_pressed("ui_accept")) {
        event.set_handled();
        held_by_pointer_ = false;
        press_down();
    } else if (held_ && event.is_action_released("ui_accept")) {
        event.set_handled();
        press_up(true);
    }
}

void BaseButton::_press_cancelled() {
    if (held_) press_up(false);
}

void BaseButton::press_down() {
    // A second input arriving during a press must not emit button_down again.
    if (held_) return;
    held_ = true;
    button_down.emit();
    if (action_mode_ == ActionMode::ButtonPress) activate();
}

void BaseButton::press_up(bool activate_now) {
    // Cleared before the signal, so a listener that disables the button does not end the same
    // press again.
    held_ = false;
    button_up.emit();
    if (activate_now && action_mode_ == ActionMode::ButtonRelease) activate();
}

void BaseButton::activate() {
    // The state flips first, so listeners of `pressed` already read the new one.
    if (toggle_mode_) set_pressed(!pressed_state_);
    pressed.emit();
}

}  // namespace qm
