#pragma once
#include "engine/core/Vector2.h"

namespace qm {

// The basement room ("Basement"): where the storm's bolts strike while the player is down
// there, out of sight behind its walls.
class LightningTarget {
public:
    virtual ~LightningTarget() = default;
    virtual Vector2 pick_lightning_position() = 0;
};

}  // namespace qm
