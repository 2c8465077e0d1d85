#pragma once
#include "engine/core/Vector2.h"
#include "engine/input/InputEvent.h"

namespace qm {

// A touch event: which finger (numbered from 0 in the order they touched; a lifted finger's
// number is reused) and where it is, in base-area coordinates.
class InputEventFinger : public InputEvent {
public:
    // Fingers tracked at once; a stored event numbering one beyond is refused.
    static constexpr int kMaxFingers = 32;

    int get_index() const { return index_; }
    void set_index(int index) { index_ = index; }
    const Vector2& get_position() const { return position_; }
    void set_position(const Vector2& position) { position_ = position; }

protected:
    InputEventFinger() = default;

    // "index" from `lowest` (-1 lets a binding stand for any finger) and "position".
    void write_finger(Value& out) const;
    bool read_finger(const Value& in, int lowest);

private:
    int index_ = 0;
    Vector2 position_{};
};

}  // namespace qm
