#pragma once
#include <vector>

#include "tools/sound/SoundEntry.h"

namespace qm::sound {

// The arcade minigames' own sounds: the egg catcher's ticks, catches and misses, and the
// arena's clock, enemies and weapons.
class MinigameSounds {
public:
    static void add(std::vector<SoundEntry>& into);
};

}  // namespace qm::sound
