#pragma once
#include <optional>
#include <vector>

#include "engine/physics/CollisionObject.h"
#include "engine/physics/KinematicCollision.h"

namespace qm {

// A body moved by code: the player, NPCs, animals, fish, enemies. It stops at (or slides
// along) the bodies and tile cells its mask selects, and is pushed out of any it overlaps
// before it moves. Nothing pushes it: other movers stop at it.
class KinematicBody : public CollisionObject {
public:
    static constexpr double DEFAULT_SAFE_MARGIN = 0.08;  // pixels kept between surfaces
    static constexpr int MAX_SLIDES = 4;

    explicit KinematicBody(std::string name = "KinematicBody") : CollisionObject(std::move(name), Kind::KinematicBody) {}

    // Moves by `motion` until something is hit. With `test_only` it only tells what would be hit.
    std::optional<KinematicCollision> move_and_collide(const Vector2& motion, bool test_only = false);
    // Moves with `velocity` (pixels per second) for one physics step, sliding along what it
    // hits, and returns the velocity left once the parts into the hit surfaces are taken away.
    Vector2 move_and_slide(const Vector2& velocity);
    // The same for a step of `delta` seconds.
    Vector2 move_and_slide(const Vector2& velocity, double delta);
    // Whether moving by `motion` would hit something.
    bool test_move(const Vector2& motion);

    // The collisions of the last move_and_slide, in order.
    size_t get_slide_count() const { return slides_.size(); }
    const KinematicCollision* get_slide_collision(size_t index) const {
        return index < slides_.size() ? &slides_[index] : nullptr;
    }
    bool is_on_wall() const { return !slides_.empty(); }

    double get_safe_margin() const { return safe_margin_; }
    void set_safe_margin(double margin) { safe_margin_ = margin < 0.0 ? 0.0 : margin; }

    // Bodies (or tile maps) this one passes through.
    void add_collision_exception_with(const Node* node);
    void remove_collision_exception_with(const Node* node);
    bool has_collision_exception_with(const Node* node) const;
    std::vector<const Node*> get_collision_exceptions() const;

private:
    std::vector<KinematicCollision> slides_;
    std::vector<WeakRef<const Node>> exceptions_;
    double safe_margin_ = DEFAULT_SAFE_MARGIN;
};

}  // namespace qm
