#include "engine/input/InputEventScreenDrag.h"

#include "engine/input/InputValueFields.h"

namespace qm {

InputEventScreenDrag::InputEventScreenDrag(int index, const Vector2& position, const Vector2& relative)
    : relative_(relative) {
    set_index(index);
    set_position(position);
}

std::string InputEventScreenDrag::as_text() const {
    return "Drag " + std::to_string(get_index()) + " to " + get_position().to_string();
}

void InputEventScreenDrag::write_fields(Value& out) const {
    write_finger(out);
    out["relative"] = InputValueFields::vector_value(relative_);
}

bool InputEventScreenDrag::read_fields(const Value& in) {
    return read_finger(in, 0) && InputValueFields::read_vector(in, "relative", relative_);
}

}  // namespace qm
