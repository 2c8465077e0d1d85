#pragma once

namespace qm {

class SceneTree;

// A platform service that takes part in every frame: input polling, physics, drawing,
// audio. The application calls the hooks of its servers in the order they were added.
class FrameServer {
public:
    virtual ~FrameServer() = default;
    // Before the frame's physics steps: events in.
    virtual void begin_frame(SceneTree& /*tree*/) {}
    // Once per fixed physics step, before the nodes' physics updates.
    virtual void physics_step(SceneTree& /*tree*/, double /*delta*/) {}
    // After the nodes' updates and the end-of-frame work: pictures and sound out.
    virtual void end_frame(SceneTree& /*tree*/) {}
};

}  // namespace qm
