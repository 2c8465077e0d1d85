#include "engine/input/InputEventJoypadButton.h"

#include "engine/input/InputValueFields.h"

namespace qm {

InputEventJoypadButton::InputEventJoypadButton(int button_index, bool pressed, int device)
    : button_index_(button_index), pressed_(pressed) {
    set_device(device);
}

std::string InputEventJoypadButton::as_text() const { return "Joypad Button " + std::to_string(button_index_); }

bool InputEventJoypadButton::action_match(const InputEvent& event, bool, double, ActionMatch& out) const {
    if (event.get_type() != InputEventType::JoypadButton) return false;
    const auto& jb = static_cast<const InputEventJoypadButton&>(event);
    if (jb.button_index_ != button_index_) return false;
    if (get_device() != DEVICE_ALL && jb.get_device() != get_device()) return false;
    out = ActionMatch::button(jb.pressed_);
    return true;
}

bool InputEventJoypadButton::is_same_binding(const InputEvent& other) const {
    if (other.get_type() != InputEventType::JoypadButton) return false;
    const auto& jb = static_cast<const InputEventJoypadButton&>(other);
    return jb.button_index_ == button_index_ && jb.get_device() == get_device();
}

uint64_t InputEventJoypadButton::source_key() const {
    return make_source_key(InputEventType::JoypadButton, get_device(), button_index_);
}

std::unique_ptr<InputEvent> InputEventJoypadButton::make_release() const {
    auto release = std::make_unique<InputEventJoypadButton>(*this);
    release->pressed_ = false;
    release->set_handled(false);
    return release;
}

void InputEventJoypadButton::write_fields(Value& out) const {
    out["button_index"] = button_index_;
    out["pressed"] = pressed_;
}

bool InputEventJoypadButton::read_fields(const Value& in) {
    int64_t index = 0;
    if (!InputValueFields::read_int(in, "button_index", 0, JOY_BUTTON_COUNT - 1, index, -1)) return false;
    if (index < 0 || !InputValueFields::read_bool(in, "pressed", pressed_, false)) return false;
    button_index_ = static_cast<int>(index);
    return true;
}

}  // namespace qm
