#pragma once
#include <array>

#include "engine/core/Node2D.h"

namespace qm {

class TouchScreenButton;

// The eight-way pad of the touch controls: its direction is the sum of the arrows held.
class DPad : public Node2D {
public:
    static constexpr std::array<const char*, 8> kButtonNames{"Up",   "UpRight",  "Right", "RightDown",
                                                             "Down", "DownLeft", "Left",  "LeftUp"};
    static constexpr std::array<Vector2, 8> kSteps{Vector2{0, -1}, Vector2{1, -1}, Vector2{1, 0},  Vector2{1, 1},
                                                   Vector2{0, 1},  Vector2{-1, 1}, Vector2{-1, 0}, Vector2{-1, -1}};
    static constexpr const char* kArrows = "assets/ui/touch_dpad.png";
    static constexpr double kArrowSide = 24.0;

    DPad();

    Vector2 direction{};
    bool is_touching = false;

    void _ready() override;

    // The raw sum of the held arrows' steps (not made unit length).
    Vector2 get_direction() const { return direction; }
    bool holds_finger(int finger) const;
    TouchScreenButton* get_button(int index) const { return buttons_[static_cast<size_t>(index)]; }

private:
    void recompute();

    std::array<TouchScreenButton*, 8> buttons_{};
};

}  // namespace qm
