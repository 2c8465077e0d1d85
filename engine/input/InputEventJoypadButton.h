/*
 * Declares the gamepad button event, which serves both as live input and as a binding.
 */
#pragma once
#include "engine/input/PressInputEventOf.h"

namespace qm {

// A gamepad button pressed or released (JoyButtonIndex numbers).
class InputEventJoypadButton : public PressInputEventOf<InputEventJoypadButton, InputEventType::JoypadButton> {
public:
    InputEventJoypadButton() = default;
    // Without a device the event gets DEVICE_ALL, which lets a binding accept the button from any
    // gamepad.
    InputEventJoypadButton(int button_index, bool pressed, int device = DEVICE_ALL);

    std::string as_text() const override;

    int get_button_index() const { return button_index_; }
    // Takes the number as given; the JOY_BUTTON_COUNT limit is applied in read_fields.
    void set_button_index(int index) { button_index_ = index; }

    bool action_match(const InputEvent& event, bool exact_match, double deadzone, ActionMatch& out) const override;
    bool is_same_binding(const InputEvent& other) const override;
    uint64_t source_key() const override;

protected:
    void write_fields(Value& out) const override;
    bool read_fields(const Value& in) override;

private:
    int button_index_ = 0;
};

}  // namespace qm
