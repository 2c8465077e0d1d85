#pragma once
#include <utility>
#include <vector>

#include "engine/core/Node.h"

namespace qm {

// Paints debris (pebbles, twigs, tufts) over free diggable ground and puts grass and flowers
// along the land's edge, where neither fences nor generated objects stand.
class LandDebrisGenerator : public Node {
public:
    enum FoliageTypes { NONE, FLOWER, GRASS };

    // A free sand cell gets debris when a draw of 0 to 9 is above this (4 in 10).
    static constexpr uint32_t kDebrisAbove = 5;
    static constexpr uint32_t kDebrisKinds = 6;
    // The edge's kinds: nothing, grass (Grass1 or Grass3) or one of the four flowers.
    static const std::vector<std::pair<FoliageTypes, double>> kEdgeWeights;
    static constexpr int kEdgeGrass[] = {1, 3};
    static constexpr int kFlowerKinds = 4;

    LandDebrisGenerator() : Node("LandDebrisGenerator") {}

    void place_land_debris();
};

}  // namespace qm
