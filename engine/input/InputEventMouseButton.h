/*
 * Declares the event for mouse clicks and wheel notches, which also serves as a binding. It adds a
 * button number, a double-click flag and a turn factor to the position, held buttons and modifiers
 * of its base.
 */
#pragma once
#include "engine/input/InputEventMouse.h"
#include "engine/input/PressInputEventOf.h"

namespace qm {

// A mouse button pressed or released; the wheel sends a press and a release per notch, with
// `factor` telling how far it turned.
class InputEventMouseButton
    : public PressInputEventOf<InputEventMouseButton, InputEventType::MouseButton, InputEventMouse> {
public:
    InputEventMouseButton() = default;
    // A binding can leave the position out, since action_match does not look at it.
    InputEventMouseButton(int button_index, bool pressed, const Vector2& position = {});

    std::string as_text() const override;

    int get_button_index() const { return button_index_; }
    void set_button_index(int index) { button_index_ = index; }
    bool is_double_click() const { return double_click_; }
    void set_double_click(bool on) { double_click_ = on; }
    double get_factor() const { return factor_; }
    void set_factor(double factor) { factor_ = factor; }

    bool action_match(const InputEvent& event, bool exact_match, double deadzone, ActionMatch& out) const override;
    bool is_same_binding(const InputEvent& other) const override;
    uint64_t source_key() const override;
    // The copy's button mask no longer holds this button, and its double-click flag is off.
    std::unique_ptr<InputEvent> make_release() const override;

protected:
    void write_fields(Value& out) const override;
    bool read_fields(const Value& in) override;

private:
    int button_index_ = MOUSE_BUTTON_NONE;
    bool double_click_ = false;
    // Stays at 1.0 unless set, and has no effect on action_match.
    double factor_ = 1.0;
};

}  // namespace qm
