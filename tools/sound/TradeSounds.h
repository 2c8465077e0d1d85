#pragma once
#include <vector>

#include "tools/sound/SoundEntry.h"

namespace qm::sound {

// The sounds of trade: the travelling merchant's cash register.
class TradeSounds {
public:
    static void add(std::vector<SoundEntry>& into);
};

}  // namespace qm::sound
