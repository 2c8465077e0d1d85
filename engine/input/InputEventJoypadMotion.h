#pragma once
#include "engine/input/InputEventOf.h"

namespace qm {

// A gamepad stick or trigger moved. As a binding, the sign of `axis_value` names the direction
// (-1: left or up, +1: right or down); the action's dead zone decides when it counts as pressed.
class InputEventJoypadMotion : public InputEventOf<InputEventJoypadMotion, InputEventType::JoypadMotion> {
public:
    InputEventJoypadMotion() = default;
    InputEventJoypadMotion(int axis, double axis_value, int device = DEVICE_ALL);

    std::string as_text() const override;

    int get_axis() const { return axis_; }
    void set_axis(int axis) { axis_ = axis; }
    double get_axis_value() const { return axis_value_; }
    void set_axis_value(double value) { axis_value_ = value; }

    bool is_holding() const override { return axis_value_ != 0.0; }

    bool action_match(const InputEvent& event, bool exact_match, double deadzone, ActionMatch& out) const override;
    bool is_same_binding(const InputEvent& other) const override;
    uint64_t source_key() const override;
    std::unique_ptr<InputEvent> make_release() const override;

protected:
    void write_fields(Value& out) const override;
    bool read_fields(const Value& in) override;

private:
    int axis_ = 0;
    double axis_value_ = 0.0;
};

}  // namespace qm
