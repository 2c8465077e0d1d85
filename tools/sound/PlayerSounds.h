#pragma once
#include <vector>

#include "tools/sound/SoundEntry.h"

namespace qm::sound {

// The player's own little sounds: the voices of the emote bubbles and the coin counter's
// clinks.
class PlayerSounds {
public:
    static void add(std::vector<SoundEntry>& into);
};

}  // namespace qm::sound
