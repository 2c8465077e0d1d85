#pragma once
#include <string>

#include "engine/input/PressInputEventOf.h"

namespace qm {

// A named action pressed or released without a device: the on-screen buttons and game code
// inject these, and they reach handlers and polling exactly as device input does.
class InputEventAction : public PressInputEventOf<InputEventAction, InputEventType::Action> {
public:
    InputEventAction() = default;
    InputEventAction(std::string action, bool pressed, double strength = 1.0);

    std::string as_text() const override;

    const std::string& get_action() const { return action_; }
    void set_action(std::string action) { action_ = std::move(action); }
    double get_strength() const { return strength_; }
    void set_strength(double strength);

    // An action event matches the action of its name; bound into another action, it makes
    // that action follow this one.
    bool action_match(const InputEvent& event, bool exact_match, double deadzone, ActionMatch& out) const override;
    bool is_same_binding(const InputEvent& other) const override;
    uint64_t source_key() const override;

protected:
    void write_fields(Value& out) const override;
    bool read_fields(const Value& in) override;

private:
    std::string action_;
    double strength_ = 1.0;
};

}  // namespace qm
