/*
 * Declares the drag event, which joins a finger's number and position with the relative movement
 * kept by its motion base.
 */
#pragma once
#include "engine/core/Vector2.h"
#include "engine/input/InputEventFinger.h"
#include "engine/input/MotionInputEventOf.h"

namespace qm {

// A finger on the screen moved.
class InputEventScreenDrag
    : public MotionInputEventOf<InputEventScreenDrag, InputEventType::ScreenDrag, InputEventFinger> {
public:
    InputEventScreenDrag() = default;
    // `position` is where the finger has arrived, `relative` how far it moved.
    InputEventScreenDrag(int index, const Vector2& position, const Vector2& relative);

    std::string as_text() const override;

protected:
    void write_fields(Value& out) const override;
    bool read_fields(const Value& in) override;
};

}  // namespace qm
