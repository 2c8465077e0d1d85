#include "engine/physics/PhysicsServer.h"

#include "engine/physics/PhysicsWorld.h"

namespace qm {

void PhysicsServer::physics_step(SceneTree& tree, double delta) {
    // A tree without bodies, areas or rays has no world and nothing to step.
    if (PhysicsWorld* world = PhysicsWorld::find(tree)) world->step(delta);
}

}  // namespace qm
