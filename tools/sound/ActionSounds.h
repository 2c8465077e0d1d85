#pragma once
#include <vector>

#include "tools/sound/SoundEntry.h"

namespace qm::sound {

// What the player's hands and feet make: tool swings and hits, digging, watering, placing,
// doors, footsteps on each ground, fishing and the small sounds the player carries.
class ActionSounds {
public:
    static void add(std::vector<SoundEntry>& into);
};

}  // namespace qm::sound
