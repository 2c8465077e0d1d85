#pragma once
#include "engine/core/Node.h"

namespace qm {

// Paints debris (pebbles, twigs, tufts) over free diggable ground. The grass and flowers it
// also puts on the shore come with the world objects.
class LandDebrisGenerator : public Node {
public:
    // A free sand cell gets debris when a draw of 0 to 9 is above this (4 in 10).
    static constexpr uint32_t kDebrisAbove = 5;
    static constexpr uint32_t kDebrisKinds = 6;

    LandDebrisGenerator() : Node("LandDebrisGenerator") {}

    void place_land_debris();
};

}  // namespace qm
