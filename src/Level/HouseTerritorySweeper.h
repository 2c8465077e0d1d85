#pragma once
#include <string>
#include <vector>

#include "engine/core/Vector2i.h"

namespace qm {

// Whoever keeps things the player built on the ground: a new house style clears its plan of
// them, and what they were made of goes in the box left in front of the house.
class HouseTerritorySweeper {
public:
    virtual ~HouseTerritorySweeper() = default;
    // Takes away the constructions and paths on the cells and gives back their item ids, in the
    // order removed, with those of the fences the player placed there: these leave the builder's
    // own list, and the house clears the fences map itself.
    virtual std::vector<std::string> sweep_house_territory(const std::vector<Vector2i>& cells) = 0;
};

}  // namespace qm
