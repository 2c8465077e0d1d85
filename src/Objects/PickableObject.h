#pragma once
#include <string>

#include "engine/core/Node2D.h"

namespace qm {

// An item lying on the ground, waiting to be picked up. For now it only carries what a drop
// gives it (what and how many, how it fell, how long it refuses to be picked up); pickup,
// magnetism and its save record come with the pickups themselves.
class PickableObject : public Node2D {
public:
    static constexpr const char* kSceneName = "src/Objects/PickableObject";

    PickableObject() : Node2D("PickableObject") {}

    // Registers the scene under kSceneName (its records are saved with the level).
    static void register_scene();

    std::string item_id;
    int count = 1;
    // Dropped from above (a fall straight down) rather than thrown sideways.
    bool dropped_vertical = false;
    // Seconds after the drop during which the player cannot pick it up.
    double pickup_disabled_time = 0.0;
};

}  // namespace qm
