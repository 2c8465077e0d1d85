#pragma once
#include "engine/input/InputEventMouse.h"
#include "engine/input/InputEventOf.h"

namespace qm {

// The pointer moved. Several moves within one frame arrive as one event whose `relative`
// adds them up.
class InputEventMouseMotion : public InputEventOf<InputEventMouseMotion, InputEventType::MouseMotion, InputEventMouse> {
public:
    std::string as_text() const override;

    const Vector2& get_relative() const { return relative_; }
    void set_relative(const Vector2& relative) { relative_ = relative; }

    bool action_match(const InputEvent&, bool, double, ActionMatch&) const override { return false; }
    bool is_same_binding(const InputEvent& other) const override { return as_kind(other) != nullptr; }

protected:
    void write_fields(Value& out) const override;
    bool read_fields(const Value& in) override;

private:
    Vector2 relative_{};
};

}  // namespace qm
