#pragma once
#include <vector>

#include "tools/sound/SoundEntry.h"

namespace qm::sound {

// The voices of the island's creatures: hens and chicks, cows, bees, the pet's steps, and the
// companion's watering and singing.
class CreatureSounds {
public:
    static void add(std::vector<SoundEntry>& into);
};

}  // namespace qm::sound
