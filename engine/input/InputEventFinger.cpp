/*
 * Reads and writes the finger number and position that touch and drag events share.
 */
#include "engine/input/InputEventFinger.h"

#include "engine/input/InputValueFields.h"

namespace qm {

void InputEventFinger::write_finger(Value& out) const {
    out["index"] = index_;
    out["position"] = InputValueFields::vector_value(position_);
}

bool InputEventFinger::read_finger(const Value& in, int lowest) {
    int64_t index = 0;
    // With `lowest` at -1 the accepted range is -1 to 31; with 0 it is 0 to 31.
    if (!InputValueFields::read_int(in, "index", lowest, kMaxFingers - 1, index, lowest)) return false;
    if (!InputValueFields::read_vector(in, "position", position_)) return false;
    index_ = static_cast<int>(index);
    return true;
}

}  // namespace qm
