#pragma once
#include <vector>

#include "tools/sound/SoundEntry.h"

namespace qm::sound {

// The island's own sounds: falling trees, rustling bushes, machines and lamps, the basement
// hatch, falling stars, thunder, and the ambience loops of day, night, rain and wind.
class WorldSounds {
public:
    static void add(std::vector<SoundEntry>& into);
};

}  // namespace qm::sound
