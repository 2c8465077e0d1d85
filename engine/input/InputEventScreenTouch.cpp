#include "engine/input/InputEventScreenTouch.h"

#include "engine/input/InputValueFields.h"

namespace qm {

namespace {
constexpr int64_t kMaxFingers = 32;
}

InputEventScreenTouch::InputEventScreenTouch(int index, bool pressed, const Vector2& position)
    : index_(index), position_(position), pressed_(pressed) {}

std::string InputEventScreenTouch::as_text() const {
    return std::string(pressed_ ? "Touch " : "Touch released ") + std::to_string(index_) + " at " + position_.to_string();
}

bool InputEventScreenTouch::action_match(const InputEvent& event, bool, double, ActionMatch& out) const {
    if (event.get_type() != InputEventType::ScreenTouch) return false;
    const auto& st = static_cast<const InputEventScreenTouch&>(event);
    if (index_ >= 0 && st.index_ != index_) return false;
    out = ActionMatch::button(st.pressed_);
    return true;
}

bool InputEventScreenTouch::is_same_binding(const InputEvent& other) const {
    return other.get_type() == InputEventType::ScreenTouch &&
           static_cast<const InputEventScreenTouch&>(other).index_ == index_;
}

uint64_t InputEventScreenTouch::source_key() const { return make_source_key(InputEventType::ScreenTouch, 0, index_); }

std::unique_ptr<InputEvent> InputEventScreenTouch::make_release() const {
    auto release = std::make_unique<InputEventScreenTouch>(*this);
    release->pressed_ = false;
    release->set_handled(false);
    return release;
}

void InputEventScreenTouch::write_fields(Value& out) const {
    out["index"] = index_;
    out["position"] = InputValueFields::vector_value(position_);
    out["pressed"] = pressed_;
}

bool InputEventScreenTouch::read_fields(const Value& in) {
    int64_t index = 0;
    if (!InputValueFields::read_int(in, "index", -1, kMaxFingers - 1, index, -1)) return false;
    if (!InputValueFields::read_vector(in, "position", position_)) return false;
    if (!InputValueFields::read_bool(in, "pressed", pressed_, false)) return false;
    index_ = static_cast<int>(index);
    return true;
}

}  // namespace qm
