/*
 * Edits only mark the owner as changed; the world rebuilds its hulls at the next sync, however
 * many edits came before.
 */
#include "engine/physics/CollisionShape.h"

#include "engine/physics/CollisionObject.h"
#include "engine/physics/PhysicsWorld.h"

namespace qm {

void CollisionShape::set_shape(const Shape2D& shape) {
    shape_ = shape;
    changed();
}

void CollisionShape::set_disabled(bool disabled) {
    if (disabled == disabled_) return;
    disabled_ = disabled;
    changed();
}

void CollisionShape::changed() {
    if (owner_ && owner_->get_world()) owner_->get_world()->object_changed(*owner_);
}

}  // namespace qm
