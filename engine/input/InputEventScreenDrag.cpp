/*
 * Builds finger drag events and converts them to and from stored fields.
 */
#include "engine/input/InputEventScreenDrag.h"

namespace qm {

InputEventScreenDrag::InputEventScreenDrag(int index, const Vector2& position, const Vector2& relative) {
    set_index(index);
    set_position(position);
    set_relative(relative);
}

std::string InputEventScreenDrag::as_text() const {
    return "Drag " + std::to_string(get_index()) + " to " + get_position().to_string();
}

void InputEventScreenDrag::write_fields(Value& out) const {
    write_finger(out);
    write_relative(out);
}

// The lowest index is 0, so the -1 a touch binding may use for any finger is outside the range
// here.
bool InputEventScreenDrag::read_fields(const Value& in) { return read_finger(in, 0) && read_relative(in); }

}  // namespace qm
