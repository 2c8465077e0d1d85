#pragma once
#include <cstdint>

#include "Utils/GameUtils.h"

namespace qm {

// What the house's areas look for: every walking body (the player, the pet, the companion),
// not the world's walls and water. Whether a body counts is each area's own choice.
struct FixtureAreas {
    static constexpr uint32_t kWalkersMask = ~(1u << GameUtils::WORLD_BIT);
};

}  // namespace qm
