#pragma once
#include "engine/core/Node.h"

namespace qm {

// The main scene: the root of the title flow and owner of the one live level.
class Game : public Node {
public:
    static constexpr const char* kSceneName = "src/Game";
    Game() : Node("Game") { add_to_group("Game"); }
};

}  // namespace qm
