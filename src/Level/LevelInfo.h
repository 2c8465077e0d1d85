#pragma once
#include "Level/Biome.h"

namespace qm {

// What the rest of the game asks of the live level root (the first node of the group
// "LevelGenerator") without knowing the level itself: the level scene implements it.
class LevelInfo {
public:
    virtual ~LevelInfo() = default;
    // The loading screen is up.
    virtual bool is_loading() const = 0;
    // A temporary island of a boat trip rather than the home island.
    virtual bool is_temporary() const = 0;
    virtual Biome get_biome() const = 0;
};

}  // namespace qm
