#include "engine/input/InputEventMouseMotion.h"

#include "engine/input/InputValueFields.h"

namespace qm {

std::string InputEventMouseMotion::as_text() const {
    return "Mouse motion to " + get_position().to_string() + " by " + relative_.to_string();
}

void InputEventMouseMotion::write_fields(Value& out) const {
    out["position"] = InputValueFields::vector_value(get_position());
    out["relative"] = InputValueFields::vector_value(relative_);
}

bool InputEventMouseMotion::read_fields(const Value& in) {
    Vector2 position;
    if (!InputValueFields::read_vector(in, "position", position)) return false;
    if (!InputValueFields::read_vector(in, "relative", relative_)) return false;
    set_position(position);
    return true;
}

}  // namespace qm
