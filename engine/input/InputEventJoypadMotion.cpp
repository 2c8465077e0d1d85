/*
 * Turns a stick or trigger position into action strength for a binding that names one direction of
 * an axis. The binding supplies axis, device and sign, the incoming event the value, and the
 * caller the dead zone. Opposite directions are distinct bindings but share a source key, which is
 * built from device and axis alone.
 */
#include "engine/input/InputEventJoypadMotion.h"

#include <algorithm>

#include "engine/input/InputValueFields.h"

namespace qm {

InputEventJoypadMotion::InputEventJoypadMotion(int axis, double axis_value, int device)
    : axis_(axis), axis_value_(axis_value) {
    set_device(device);
}

std::string InputEventJoypadMotion::as_text() const {
    return "Joypad Axis " + std::to_string(axis_) + (axis_value_ < 0.0 ? " -" : " +");
}

bool InputEventJoypadMotion::action_match(const InputEvent& event, bool, double deadzone, ActionMatch& out) const {
    const InputEventJoypadMotion* jm = as_kind(event);
    if (!jm || jm->axis_ != axis_) return false;
    if (get_device() != DEVICE_ALL && jm->get_device() != get_device()) return false;
    // Any motion of the axis matches, so a stick flicked straight to the other side still
    // lets go of this direction.
    const double direction = axis_value_ < 0.0 ? -1.0 : 1.0;
    // Multiplying by the sign makes movement toward the binding positive, and the clamp turns the
    // other side into 0: -0.6 gives 0.6 for a negative binding and 0 for a positive one.
    const double raw = std::clamp(jm->axis_value_ * direction, 0.0, 1.0);
    out.raw_strength = raw;
    // Without the raw > 0 test, a centred stick would count as pressed when the dead zone is 0.
    out.pressed = raw > 0.0 && raw >= deadzone;
    if (!out.pressed) {
        out.strength = 0.0;
    } else if (deadzone >= 1.0) {
        // The formula below would divide by zero at a dead zone of 1.
        out.strength = 1.0;
    } else {
        // Rescales so that strength grows from 0 at the dead zone's edge: with 0.2, a raw 0.6
        // gives 0.4 / 0.8 = 0.5.
        out.strength = std::clamp((raw - deadzone) / (1.0 - deadzone), 0.0, 1.0);
    }
    return true;
}

bool InputEventJoypadMotion::is_same_binding(const InputEvent& other) const {
    const InputEventJoypadMotion* jm = as_kind(other);
    return jm && jm->axis_ == axis_ && jm->get_device() == get_device() && (jm->axis_value_ < 0.0) == (axis_value_ < 0.0);
}

uint64_t InputEventJoypadMotion::source_key() const {
    return kind_source_key(get_device(), axis_);
}

std::unique_ptr<InputEvent> InputEventJoypadMotion::make_release() const {
    auto release = std::make_unique<InputEventJoypadMotion>(*this);
    // At 0 is_holding is false, and a binding of either direction reports unpressed.
    release->axis_value_ = 0.0;
    release->set_handled(false);
    return release;
}

void InputEventJoypadMotion::write_fields(Value& out) const {
    out["axis"] = axis_;
    out["axis_value"] = axis_value_;
}

bool InputEventJoypadMotion::read_fields(const Value& in) {
    int64_t axis = 0;
    if (!InputValueFields::read_int(in, "axis", 0, JOY_AXIS_COUNT - 1, axis, -1) || axis < 0) return false;
    if (!InputValueFields::read_real(in, "axis_value", -1.0, 1.0, axis_value_, 0.0)) return false;
    axis_ = static_cast<int>(axis);
    return true;
}

}  // namespace qm
