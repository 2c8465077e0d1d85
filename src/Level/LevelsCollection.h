#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Level/Biome.h"
#include "engine/core/Node.h"
#include "engine/core/Value.h"

namespace qm {

// The temporary islands a boat trip can reach: 46 presets of seed and size, and a biome drawn
// by weight for each trip.
class LevelsCollection : public Node {
public:
    static constexpr const char* kNodeName = "LevelsCollection";
    // Biome weights of a temporary island.
    static constexpr int kGrassWeight = 1000;
    static constexpr int kDarkGrassWeight = 150;
    static constexpr int kSandWeight = 150;
    static constexpr int kStoneWeight = 200;

    struct Preset {
        int64_t seed = 0;
        int width = 0;
        int height = 0;
    };

    LevelsCollection();

    // Each entry "seed, width, height".
    std::vector<std::string> collection;

    // One preset and a biome: {"seed", "width", "height", "biome"}. The global random
    // generator is reseeded first from `clock_seed`, so the pick does not follow the home
    // island's seed.
    Value pick_reandom();
    // The entry split at its commas, the parts trimmed; the seed whole in 64 bits.
    static Preset parse(const std::string& entry);
    static Biome pick_biome();

    // Where the reseed comes from (the wall clock; tests give their own).
    std::function<uint64_t()> clock_seed;
};

}  // namespace qm
