#pragma once
#include <vector>

#include "tools/sound/SoundEntry.h"

namespace qm::sound {

// The cues of menus, notices and rewards: clicks, focus blips, popups, pages, jingles.
class InterfaceSounds {
public:
    static void add(std::vector<SoundEntry>& into);
};

}  // namespace qm::sound
