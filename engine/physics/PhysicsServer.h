#pragma once
#include "engine/core/FrameServer.h"

namespace qm {

// Runs the collision world of the tree once every fixed physics step, before the nodes'
// physics updates: rays are recomputed and the areas send what came in and went out.
class PhysicsServer : public FrameServer {
public:
    void physics_step(SceneTree& tree, double delta) override;
};

}  // namespace qm
