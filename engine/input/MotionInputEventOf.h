#pragma once
#include "engine/core/Value.h"
#include "engine/core/Vector2.h"
#include "engine/input/InputEventOf.h"
#include "engine/input/InputValueFields.h"

namespace qm {

// A kind of event that moves something (the pointer, a finger) and holds nothing: it never
// presses an action, and as a binding it stands for any motion of its kind.
template <class Derived, InputEventType kType, class Base>
class MotionInputEventOf : public InputEventOf<Derived, kType, Base> {
public:
    // How far it moved since the last event of its kind.
    const Vector2& get_relative() const { return relative_; }
    void set_relative(const Vector2& relative) { relative_ = relative; }

    bool action_match(const InputEvent&, bool, double, ActionMatch&) const override { return false; }
    bool is_same_binding(const InputEvent& other) const override { return this->as_kind(other) != nullptr; }

protected:
    void write_relative(Value& out) const { out["relative"] = InputValueFields::vector_value(relative_); }
    bool read_relative(const Value& in) { return InputValueFields::read_vector(in, "relative", relative_); }

private:
    Vector2 relative_{};
};

}  // namespace qm
