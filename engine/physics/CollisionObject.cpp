#include "engine/physics/CollisionObject.h"

#include "engine/physics/CollisionBits.h"
#include "engine/physics/PhysicsWorld.h"

namespace qm {

CollisionObject::CollisionObject(std::string name, Kind kind) : Node2D(std::move(name)), kind_(kind) {
    // The first object to enter a tree brings that tree's world into being; from then on the
    // world follows every node that enters or leaves.
    tree_entered.connect(this, [this] { PhysicsWorld::of(*get_tree()); });
}

bool CollisionObject::get_collision_layer_bit(int bit) const { return CollisionBits::get(layer_, bit); }

void CollisionObject::set_collision_layer(uint32_t layer) {
    if (layer == layer_) return;
    layer_ = layer;
    // The world files objects by layer, so that queries skip what their mask leaves out.
    if (world_) world_->object_changed(*this);
}

void CollisionObject::set_collision_layer_bit(int bit, bool value) {
    set_collision_layer(CollisionBits::set(layer_, bit, value, "set_collision_layer_bit"));
}

bool CollisionObject::get_collision_mask_bit(int bit) const { return CollisionBits::get(mask_, bit); }

void CollisionObject::set_collision_mask_bit(int bit, bool value) {
    mask_ = CollisionBits::set(mask_, bit, value, "set_collision_mask_bit");
}

}  // namespace qm
