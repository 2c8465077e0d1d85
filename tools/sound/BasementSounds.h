#pragma once
#include <vector>

#include "tools/sound/SoundEntry.h"

namespace qm::sound {

// The basement restoration's sounds: the carpet rolled back off the trapdoor and the
// machine's seeds dropping out of its chute.
class BasementSounds {
public:
    static void add(std::vector<SoundEntry>& into);
};

}  // namespace qm::sound
