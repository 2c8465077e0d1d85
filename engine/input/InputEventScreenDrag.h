#pragma once
#include "engine/core/Vector2.h"
#include "engine/input/InputEventFinger.h"
#include "engine/input/InputEventOf.h"

namespace qm {

// A finger on the screen moved.
class InputEventScreenDrag : public InputEventOf<InputEventScreenDrag, InputEventType::ScreenDrag, InputEventFinger> {
public:
    InputEventScreenDrag() = default;
    InputEventScreenDrag(int index, const Vector2& position, const Vector2& relative);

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
