/*
 * Describes pointer movement as text and converts its position and relative movement to and from
 * stored fields.
 */
#include "engine/input/InputEventMouseMotion.h"

#include "engine/input/InputValueFields.h"

namespace qm {

std::string InputEventMouseMotion::as_text() const {
    return "Mouse motion to " + get_position().to_string() + " by " + get_relative().to_string();
}

void InputEventMouseMotion::write_fields(Value& out) const {
    out["position"] = InputValueFields::vector_value(get_position());
    write_relative(out);
}

bool InputEventMouseMotion::read_fields(const Value& in) {
    Vector2 position;
    // The local keeps the event's position unchanged unless both reads succeed.
    if (!InputValueFields::read_vector(in, "position", position) || !read_relative(in)) return false;
    set_position(position);
    return true;
}

}  // namespace qm
