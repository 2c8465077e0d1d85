#pragma once
#include "engine/core/Node2D.h"
#include "engine/core/Vector2.h"

namespace qm {

// The on-screen stick and buttons as the player reads them until the touch controls land:
// no direction, no button held.
class Joystick : public Node2D {
public:
    Joystick() : Node2D("Joystick") {}

    Vector2 get_direction() const { return {}; }
    bool is_interact_held() const { return false; }
    bool is_run_held() const { return false; }
};

}  // namespace qm
