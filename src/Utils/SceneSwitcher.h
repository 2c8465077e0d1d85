#pragma once
#include "engine/core/Node.h"

namespace qm {

// The trip into the arcade minigames and back. Until the minigames come, starting one only
// marks that a minigame was asked for and counts the asks.
class SceneSwitcher : public Node {
public:
    static constexpr const char* kName = "SceneSwitcher";

    SceneSwitcher() : Node(kName) {}

    // The arcade cabinet's minigame.
    void save_the_farm() {
        minigame = true;
        ++save_the_farm_calls;
    }

    bool minigame = false;
    int save_the_farm_calls = 0;
};

}  // namespace qm
