#pragma once
#include "engine/input/InputEventMouse.h"
#include "engine/input/MotionInputEventOf.h"

namespace qm {

// The pointer moved. Several moves within one frame arrive as one event whose `relative`
// adds them up.
class InputEventMouseMotion
    : public MotionInputEventOf<InputEventMouseMotion, InputEventType::MouseMotion, InputEventMouse> {
public:
    std::string as_text() const override;

protected:
    void write_fields(Value& out) const override;
    bool read_fields(const Value& in) override;
};

}  // namespace qm
