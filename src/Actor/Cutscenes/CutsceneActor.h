#pragma once
#include <string>

#include "engine/core/Vector2.h"

namespace qm {

// A character a cutscene can drive: besides its position, tint and visibility (it is a
// canvas item), it faces a direction and switches its animation state by name. The player
// and the NPCs are such actors.
class CutsceneActor {
public:
    virtual ~CutsceneActor() = default;
    virtual void update_blend_position(const Vector2& direction) = 0;
    virtual void travel_state(const std::string& name) = 0;
};

}  // namespace qm
