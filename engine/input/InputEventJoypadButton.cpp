/*
 * Matches gamepad button events against bindings and converts them to and from stored fields. A
 * binding is identified by its button number and device. The pressed state of the incoming event,
 * not that of the binding, decides the result.
 */
#include "engine/input/InputEventJoypadButton.h"

#include "engine/input/InputValueFields.h"

namespace qm {

InputEventJoypadButton::InputEventJoypadButton(int button_index, bool pressed, int device)
    : button_index_(button_index) {
    set_pressed(pressed);
    set_device(device);
}

std::string InputEventJoypadButton::as_text() const { return "Joypad Button " + std::to_string(button_index_); }

bool InputEventJoypadButton::action_match(const InputEvent& event, bool, double, ActionMatch& out) const {
    const InputEventJoypadButton* jb = as_kind(event);
    if (!jb || jb->button_index_ != button_index_) return false;
    // A DEVICE_ALL binding takes the button from any gamepad; one for device 1 ignores device 0.
    if (get_device() != DEVICE_ALL && jb->get_device() != get_device()) return false;
    out = ActionMatch::button(jb->is_pressed());
    return true;
}

bool InputEventJoypadButton::is_same_binding(const InputEvent& other) const {
    const InputEventJoypadButton* jb = as_kind(other);
    // Devices must be equal here: DEVICE_ALL stands for itself, not for any gamepad.
    return jb && jb->button_index_ == button_index_ && jb->get_device() == get_device();
}

uint64_t InputEventJoypadButton::source_key() const {
    return kind_source_key(get_device(), button_index_);
}

void InputEventJoypadButton::write_fields(Value& out) const {
    out["button_index"] = button_index_;
    write_pressed(out);
}

bool InputEventJoypadButton::read_fields(const Value& in) {
    int64_t index = 0;
    if (!InputValueFields::read_int(in, "button_index", 0, JOY_BUTTON_COUNT - 1, index, -1)) return false;
    // The -1 passed above lies outside the valid range, so an index of -1 is refused here.
    if (index < 0 || !read_pressed(in)) return false;
    button_index_ = static_cast<int>(index);
    return true;
}

}  // namespace qm
