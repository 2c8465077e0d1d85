#pragma once
#include "engine/core/WeakRef.h"
#include "engine/physics/Area.h"

namespace qm {
class Stats;
}

namespace qm::vuzuzodirev {

// The circle around the arena player that draws materials in; a material hands itself over
// here.
class PlayerPickupArea : public Area {
public:
    explicit PlayerPickupArea(std::string name = "PickupArea") : Area(std::move(name)) {}

    WeakRef<Stats> stats;

    // Adds count to the player's experience.
    void pickup_material(double count);
    // Adds count to the player's health, never above its maximum.
    void pickup_health(double count);
};

}  // namespace qm::vuzuzodirev
