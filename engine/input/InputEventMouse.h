#pragma once
#include "engine/core/Vector2.h"
#include "engine/input/InputEventWithModifiers.h"

namespace qm {

// A mouse event: where the pointer is (base-area coordinates) and which buttons are held.
class InputEventMouse : public InputEventWithModifiers {
public:
    const Vector2& get_position() const { return position_; }
    void set_position(const Vector2& position) { position_ = position; }
    // Bits of mouse_button_bit(button).
    int get_button_mask() const { return button_mask_; }
    void set_button_mask(int mask) { button_mask_ = mask; }

private:
    Vector2 position_{};
    int button_mask_ = 0;
};

}  // namespace qm
