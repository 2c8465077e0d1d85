/*
 * Recomputes the ray on demand: the node's mask, switches and exclusions become a PhysicsQuery,
 * the tree's PhysicsWorld answers it, and the hit is stored. The getters read that stored hit, so
 * it can lag behind the scene until the next update.
 */
#include "engine/physics/RayCast.h"

#include <algorithm>

#include "engine/physics/CollisionBits.h"
#include "engine/physics/PhysicsQuery.h"
#include "engine/physics/PhysicsWorld.h"

namespace qm {

RayCast::RayCast(std::string name) : Node2D(std::move(name)) {
    // The call is made for its effect: the world must exist for its steps to reach this ray.
    tree_entered.connect(this, [this] { PhysicsWorld::of(*get_tree()); });
}

bool RayCast::get_collision_mask_bit(int bit) const { return CollisionBits::get(mask_, bit); }

void RayCast::set_collision_mask_bit(int bit, bool value) {
    mask_ = CollisionBits::set(mask_, bit, value, "set_collision_mask_bit");
}

void RayCast::add_exception(const Node* node) {
    if (!node) return;
    if (std::none_of(exceptions_.begin(), exceptions_.end(), [node](const auto& e) { return e.get() == node; })) {
        exceptions_.emplace_back(node);
    }
}

void RayCast::remove_exception(const Node* node) {
    // Entries whose node was freed are swept out too.
    std::erase_if(exceptions_, [node](const WeakRef<const Node>& e) { return !e || e.get() == node; });
}

void RayCast::force_raycast_update() {
    // Cleared before any early return, so a miss or a ray outside the tree never keeps an old hit.
    collider_.reset();
    point_ = normal_ = Vector2{};
    SceneTree* tree = get_tree();
    if (!tree) return;
    PhysicsQuery query;
    query.collision_mask = mask_;
    query.collide_with_bodies = with_bodies_;
    query.collide_with_areas = with_areas_;
    if (exclude_parent_ && get_parent()) query.exclude.push_back(get_parent());
    for (const auto& e : exceptions_) {
        if (const Node* n = e.get()) query.exclude.push_back(n);
    }
    const Transform2D xform = get_global_transform();
    // Scale and rotation apply to the target: with origin (10, 0) and scale 2, a cast_to of (0,
    // 50) ends at (10, 100).
    const std::optional<RayIntersection> hit =
        PhysicsWorld::of(*tree).intersect_ray(xform.origin, xform.xform(cast_to_), query, hit_from_inside_);
    if (!hit) return;
    collider_ = WeakRef<Node>(hit->collider);
    point_ = hit->position;
    normal_ = hit->normal;
}

}  // namespace qm
