#pragma once
#include "engine/core/Vector2.h"
#include "engine/input/InputEventFinger.h"
#include "engine/input/PressInputEventOf.h"

namespace qm {

// A finger put on or lifted from the screen. As a binding, index -1 stands for any finger.
class InputEventScreenTouch
    : public PressInputEventOf<InputEventScreenTouch, InputEventType::ScreenTouch, InputEventFinger> {
public:
    InputEventScreenTouch() = default;
    InputEventScreenTouch(int index, bool pressed, const Vector2& position);

    std::string as_text() const override;

    bool action_match(const InputEvent& event, bool exact_match, double deadzone, ActionMatch& out) const override;
    bool is_same_binding(const InputEvent& other) const override;
    uint64_t source_key() const override;

protected:
    void write_fields(Value& out) const override;
    bool read_fields(const Value& in) override;
};

}  // namespace qm
