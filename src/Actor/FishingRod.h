#pragma once
#include "engine/core/Node2D.h"
#include "engine/core/Vector2.h"

namespace qm {

// The player's fishing rod as the player uses it until fishing lands: it refuses every cast
// (the player then plays the failed throw) and hides when pulled in.
class FishingRod : public Node2D {
public:
    FishingRod() : Node2D("FishingRod") { hide(); }

    // Whether a cast from `from` in direction `dir` lands the bobber in open water.
    bool throw_bobber(const Vector2& from, const Vector2& dir);
    void pulled();
};

}  // namespace qm
