#pragma once
#include <memory>

#include "engine/core/Node.h"
#include "engine/core/Vector2.h"

namespace qm {

class CPUParticles2D;
class Node2D;

// Kicks up a puff of dust behind a walking actor ("DustEmitter"): a one-shot burst of "FootDust"
// made the actor's first child, so it draws behind the actor's other parts, and freed a second later.
class DustEmitter : public Node {
public:
    static constexpr const char* kName = "DustEmitter";
    static constexpr const char* kFootDustScene = "FootDust";
    static constexpr double kDustOffsetX = 0.0;
    static constexpr double kDustOffsetY = -1.0;
    static constexpr double kDustDuration = 1.0;
    // Turned so the puff trails sideways when the actor walks left (the caller passes the
    // opposite of the walking direction).
    static constexpr double kRightTurnDegrees = -90.0;
    // The burst.
    static constexpr const char* kDustSheet = "assets/effects/dust.png";
    static constexpr int kDustFrameSize = 8;
    static constexpr int kPuffs = 5;
    static constexpr double kPuffSeconds = 0.45;

    DustEmitter();

    static void register_scene();
    // The burst, not yet emitting.
    static std::unique_ptr<CPUParticles2D> make_foot_dust();

    // A burst behind `actor`; `dir` is the opposite of its walking direction.
    CPUParticles2D* emit_dust(Node2D* actor, const Vector2& dir);
};

}  // namespace qm
