#pragma once
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "Level/Biome.h"
#include "Level/WeightBag.h"
#include "engine/core/Node.h"
#include "engine/core/Signal.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector2i.h"

namespace qm {

class Timer;

// Covers a new island's land with its one well, big stones and, cell by cell, a weighted
// choice by biome among nothing, grass, small stones, flowers, trees, bushes, bamboo and
// cacti. Tall things never stand where the cell probe meets the shore or the house. Bush
// kinds come from a shrinking bag kept for the level's life; tree kinds from TreesGenerator.
class FoliageGenerator : public Node {
public:
    enum FoliageTypes { NONE, STONE, FLOWER, GRASS, TREE, BUSH, BAMBOO, CACTUS };
    using KindWeights = std::vector<std::pair<FoliageTypes, double>>;

    // The pass starts once IdleTimer has run out (seconds).
    static constexpr double kIdleSeconds = 0.1;
    // Noise bands (land is below 0): the well's deep ground, the boulders' and big stones'.
    static constexpr double kWellBelow = -0.35;
    static constexpr double kBoulderAbove = -0.4;
    static constexpr double kBoulderBelow = -0.3;
    static constexpr double kBigStoneAbove = -0.5;
    static constexpr double kBigStoneBelow = -0.2;
    // The big-stone chance per hundred by biome.
    static constexpr int kBigStoneChanceStone = 60;
    static constexpr int kBigStoneChanceDarkGrass = 0;
    static constexpr int kBigStoneChance = 20;
    // The well stands at least the island's width times this many pixels from the house.
    static constexpr double kWellDistanceShare = 16.0 / 4.0;
    // The well sits one pixel below its cell's centre.
    static constexpr double kWellDrop = 1.0;
    // Boulders are Stone8 and Stone9, big stones Stone5 to Stone7; small scenes come in fours.
    static constexpr int kFirstBoulder = 8;
    static constexpr int kBoulderKinds = 2;
    static constexpr int kFirstBigStone = 5;
    static constexpr int kBigStoneKinds = 3;
    static constexpr int kSmallKinds = 4;

    // The kind weights of each biome.
    static KindWeights weights_for(Biome biome);

    FoliageGenerator();

    void _ready() override;

    // Completes (emits `completed`) once IdleTimer has run out and the pass is done.
    void place_foliage();
    // A bush kind from the bag (its weight lowered); empty only when the database has none.
    std::string pick_bush();

    bool well_placed = false;
    WeightBag bushes_weights_bag;
    KindWeights foliage_weights_bag;

    Signal<> completed;

private:
    void run_pass();

    Timer* idle_timer_ = nullptr;
};

}  // namespace qm
