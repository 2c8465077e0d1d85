#pragma once
#include "engine/input/InputEvent.h"

namespace qm {

// A gamepad button pressed or released (JoyButtonIndex numbers).
class InputEventJoypadButton : public InputEvent {
public:
    InputEventJoypadButton() = default;
    InputEventJoypadButton(int button_index, bool pressed, int device = DEVICE_ALL);

    InputEventType get_type() const override { return InputEventType::JoypadButton; }
    std::unique_ptr<InputEvent> clone() const override { return std::make_unique<InputEventJoypadButton>(*this); }
    std::string as_text() const override;

    int get_button_index() const { return button_index_; }
    void set_button_index(int index) { button_index_ = index; }
    bool is_pressed() const override { return pressed_; }
    void set_pressed(bool pressed) { pressed_ = pressed; }

    bool action_match(const InputEvent& event, bool exact_match, double deadzone, ActionMatch& out) const override;
    bool is_same_binding(const InputEvent& other) const override;
    uint64_t source_key() const override;
    std::unique_ptr<InputEvent> make_release() const override;

protected:
    void write_fields(Value& out) const override;
    bool read_fields(const Value& in) override;

private:
    int button_index_ = 0;
    bool pressed_ = false;
};

}  // namespace qm
