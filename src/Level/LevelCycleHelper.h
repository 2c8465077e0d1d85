#pragma once
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Vector2i.h"

namespace qm {

// The island's daily regrowth: every third day up to two free patches of diggable ground get
// a grass tuft, a small stone or a flower, and on foggy days mushrooms spring up on free
// ground from the top rows down, ten at most. Free ground is untilled sand with no debris,
// nothing standing on it and nothing registered there.
class LevelCycleHelper : public Node {
public:
    enum FoliageTypes { STONE, FLOWER, GRASS };

    // Regrowth comes on the days whose count is a multiple of this.
    static constexpr int kCycleTime = 3;
    static constexpr int kPicks = 2;
    static constexpr int kMaxMushrooms = 10;
    static constexpr int kKinds = 4;
    static constexpr const char* kMushroomId = "F66Pg";
    static const std::vector<std::pair<FoliageTypes, double>> kWeights;
    // The empty id is no mushroom.
    static const std::vector<std::pair<std::string, double>> kMushroomBag;

    LevelCycleHelper() : Node("LevelCycleHelper") {}

    void advance_cycle();

    // The free cells as the step sees them, in the sand map's order.
    std::vector<Vector2i> free_cells() const;
};

}  // namespace qm
