#pragma once

namespace qm {

// The ground an island is made of; saved as its number.
enum class Biome : int {
    GRASS = 0,
    DARK_GRASS = 1,
    SAND = 2,
    STONE = 3,
};

}  // namespace qm
