/*
 * Matches mouse buttons and wheel notches against bindings by button number and modifiers.
 * Position, double click and turn factor take no part in matching and are not written by
 * write_fields. The source key leaves modifiers out, so a press and its release agree even if Ctrl
 * was let go between them.
 */
#include "engine/input/InputEventMouseButton.h"

#include "engine/input/InputValueFields.h"

namespace qm {

InputEventMouseButton::InputEventMouseButton(int button_index, bool pressed, const Vector2& position)
    : button_index_(button_index) {
    set_pressed(pressed);
    set_position(position);
}

std::string InputEventMouseButton::as_text() const {
    static const char* const kNames[] = {"None",       "Left",        "Right",    "Middle",  "Wheel Up",
                                         "Wheel Down", "Wheel Left", "Wheel Right", "Extra 1", "Extra 2"};
    // Guards the array access: the names are indexed by button number from 0, and a number outside
    // them is printed as digits.
    const bool known = button_index_ >= 0 && button_index_ <= MOUSE_BUTTON_XBUTTON2;
    return "Mouse " + modifiers_text() + (known ? kNames[button_index_] : std::to_string(button_index_));
}

bool InputEventMouseButton::action_match(const InputEvent& event, bool exact_match, double, ActionMatch& out) const {
    const InputEventMouseButton* mb = as_kind(event);
    if (!mb || mb->button_index_ != button_index_ || !modifiers_match(*mb, exact_match)) return false;
    out = ActionMatch::button(mb->is_pressed());
    return true;
}

bool InputEventMouseButton::is_same_binding(const InputEvent& other) const {
    const InputEventMouseButton* mb = as_kind(other);
    // Modifiers must be equal here, so Left and Ctrl+Left are two bindings, although a Ctrl+Left
    // press can match both when the match is not exact.
    return mb && mb->button_index_ == button_index_ && mb->get_modifiers() == get_modifiers();
}

uint64_t InputEventMouseButton::source_key() const {
    return kind_source_key(0, button_index_);
}

std::unique_ptr<InputEvent> InputEventMouseButton::make_release() const {
    auto release = release_copy();
    release->double_click_ = false;
    // Only this button's bit is cleared: with left and right held, releasing left keeps right in
    // the mask.
    release->set_button_mask(get_button_mask() & ~mouse_button_bit(button_index_));
    return release;
}

void InputEventMouseButton::write_fields(Value& out) const {
    out["button_index"] = button_index_;
    write_modifiers(out);
    write_pressed(out);
}

bool InputEventMouseButton::read_fields(const Value& in) {
    int64_t index = 0;
    if (!InputValueFields::read_int(in, "button_index", MOUSE_BUTTON_LEFT, MOUSE_BUTTON_XBUTTON2, index, -1)) return false;
    if (index < 0 || !read_modifiers(in) || !read_pressed(in)) return false;
    button_index_ = static_cast<int>(index);
    return true;
}

}  // namespace qm
