/*
 * Turns a wanted motion into moves made by PhysicsWorld::move_body, and slides by repeating them
 * with what is left after each hit. Outside a tree there is no world to ask, so the motion is
 * applied in full. Exceptions are held as weak references, so a freed node drops out of the
 * answers by itself.
 */
#include "engine/physics/KinematicBody.h"

#include <algorithm>

#include "engine/physics/PhysicsWorld.h"

namespace qm {

namespace {
// The vector less its part going into a surface with normal `n` (a part going away stays).
Vector2 without_part_into(const Vector2& v, const Vector2& n) {
    // With v = (3, 4) and n = (0, -1), into is -4 and the result is (3, 0).
    const double into = v.dot(n);
    return into < 0.0 ? v - n * into : v;
}
}  // namespace

std::optional<KinematicCollision> KinematicBody::move_and_collide(const Vector2& motion, bool test_only) {
    if (PhysicsWorld* world = get_world()) return world->move_body(*this, motion, test_only);
    // Outside a tree there is nothing to hit.
    if (!test_only) set_position(get_position() + motion);
    return std::nullopt;
}

Vector2 KinematicBody::move_and_slide(const Vector2& velocity) {
    return move_and_slide(velocity, get_world() ? get_world()->get_step_delta() : PhysicsWorld::DEFAULT_STEP);
}

Vector2 KinematicBody::move_and_slide(const Vector2& velocity, double delta) {
    slides_.clear();
    Vector2 motion = velocity * delta;
    Vector2 remaining = velocity;
    for (int i = 0; i < MAX_SLIDES; ++i) {
        std::optional<KinematicCollision> hit = move_and_collide(motion);
        if (!hit) break;
        const Vector2 n = hit->normal;
        // The motion goes on from the remainder, as the travelled part is spent; the velocity only
        // loses its part into the surface.
        motion = without_part_into(hit->remainder, n);
        remaining = without_part_into(remaining, n);
        slides_.push_back(std::move(*hit));
        // Less than a millionth of a pixel is left, not worth another query.
        if (motion.length_squared() < 1e-12) break;
    }
    return remaining;
}

bool KinematicBody::test_move(const Vector2& motion) { return move_and_collide(motion, true).has_value(); }

void KinematicBody::add_collision_exception_with(const Node* node) {
    if (node && !has_collision_exception_with(node)) exceptions_.emplace_back(node);
}

void KinematicBody::remove_collision_exception_with(const Node* node) {
    // Dead references go out in the same pass.
    std::erase_if(exceptions_, [node](const WeakRef<const Node>& e) { return !e || e.get() == node; });
}

bool KinematicBody::has_collision_exception_with(const Node* node) const {
    return node && std::any_of(exceptions_.begin(), exceptions_.end(),
                               [node](const WeakRef<const Node>& e) { return e.get() == node; });
}

std::vector<const Node*> KinematicBody::get_collision_exceptions() const {
    std::vector<const Node*> out;
    for (const auto& e : exceptions_) {
        if (const Node* n = e.get()) out.push_back(n);
    }
    return out;
}

}  // namespace qm
