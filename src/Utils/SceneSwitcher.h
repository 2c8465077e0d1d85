#pragma once
#include "engine/core/Node.h"
#include "engine/core/Value.h"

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

    // The way back from a minigame: a minigame leaves its reward pairs here and asks for the
    // island; until the trip comes there is no island snapshot, so the ask changes nothing.
    void restore_level() { ++restore_level_calls; }

    bool minigame = false;
    int save_the_farm_calls = 0;
    Value rewards = Value::array();
    Value level_snapshot;
    int restore_level_calls = 0;
};

}  // namespace qm
