#include "engine/input/InputEventScreenDrag.h"

#include "engine/input/InputValueFields.h"

namespace qm {

namespace {
constexpr int64_t kMaxFingers = 32;
}

InputEventScreenDrag::InputEventScreenDrag(int index, const Vector2& position, const Vector2& relative)
    : index_(index), position_(position), relative_(relative) {}

std::string InputEventScreenDrag::as_text() const {
    return "Drag " + std::to_string(index_) + " to " + position_.to_string();
}

void InputEventScreenDrag::write_fields(Value& out) const {
    out["index"] = index_;
    out["position"] = InputValueFields::vector_value(position_);
    out["relative"] = InputValueFields::vector_value(relative_);
}

bool InputEventScreenDrag::read_fields(const Value& in) {
    int64_t index = 0;
    if (!InputValueFields::read_int(in, "index", 0, kMaxFingers - 1, index, 0)) return false;
    if (!InputValueFields::read_vector(in, "position", position_)) return false;
    if (!InputValueFields::read_vector(in, "relative", relative_)) return false;
    index_ = static_cast<int>(index);
    return true;
}

}  // namespace qm
