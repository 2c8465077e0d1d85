#pragma once
#include <optional>
#include <string>

#include "Actor/BehaviorTree/Blackboard.h"
#include "engine/core/Rect2.h"

namespace qm {

// The blackboard of a character's trees: where it stands and walks, where it may wander and
// whether the player is close, all read from the character before each tick.
class NPCBlackboard : public bt::Blackboard {
public:
    explicit NPCBlackboard(std::string name = "Blackboard");

    void refresh_from_actor() override;

    std::optional<Rect2> walk_area;
    bool player_near = false;
};

}  // namespace qm
