/*
 * Matches finger touches against bindings by finger number and converts them to and from stored
 * fields; position plays no part in matching.
 */
#include "engine/input/InputEventScreenTouch.h"

namespace qm {

InputEventScreenTouch::InputEventScreenTouch(int index, bool pressed, const Vector2& position) {
    set_index(index);
    set_pressed(pressed);
    set_position(position);
}

std::string InputEventScreenTouch::as_text() const {
    return std::string(is_pressed() ? "Touch " : "Touch released ") + std::to_string(get_index()) + " at " +
           get_position().to_string();
}

bool InputEventScreenTouch::action_match(const InputEvent& event, bool, double, ActionMatch& out) const {
    const InputEventScreenTouch* st = as_kind(event);
    // The test is on the binding's own index: -1 accepts a touch by any finger, while 2 accepts
    // only finger 2.
    if (!st || (get_index() >= 0 && st->get_index() != get_index())) return false;
    out = ActionMatch::button(st->is_pressed());
    return true;
}

bool InputEventScreenTouch::is_same_binding(const InputEvent& other) const {
    const InputEventScreenTouch* st = as_kind(other);
    // Here -1 equals only -1, so an any-finger binding does not count as the same as one for
    // finger 2.
    return st && st->get_index() == get_index();
}

uint64_t InputEventScreenTouch::source_key() const { return kind_source_key(0, get_index()); }

void InputEventScreenTouch::write_fields(Value& out) const {
    write_finger(out);
    write_pressed(out);
}

bool InputEventScreenTouch::read_fields(const Value& in) { return read_finger(in, -1) && read_pressed(in); }

}  // namespace qm
