#pragma once
#include "engine/core/SceneTree.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"

namespace qm::test {

// One frame of `delta` as the application runs it: events in, a physics step, the process
// update and the end of the frame.
inline void app_frame(SceneTree& tree, double delta) {
    Input& in = Input::get();
    in.begin_frame();
    in.flush_events(&tree);
    in.begin_physics_step();
    PhysicsWorld::of(tree).step(delta);
    tree.physics_frame(delta);
    in.begin_process();
    tree.process_frame(delta);
    tree.end_frame();
}

}  // namespace qm::test
