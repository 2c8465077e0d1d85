#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Node2D.h"
#include "engine/core/WeakRef.h"

namespace qm {

// A probe along a straight line from this node to `cast_to` (in its own coordinates). While
// enabled it is recomputed at every physics step, before the nodes' physics updates;
// force_raycast_update() recomputes it at once, enabled or not, with the world as it is now.
// A ray starting inside a shape hits it at its start (with a zero normal) unless
// `hit_from_inside` is off.
class RayCast : public Node2D {
public:
    static constexpr double DEFAULT_LENGTH = 50.0;
    static constexpr uint32_t DEFAULT_MASK = 1;

    explicit RayCast(std::string name = "RayCast");

    bool is_enabled() const { return enabled_; }
    void set_enabled(bool enabled) { enabled_ = enabled; }
    const Vector2& get_cast_to() const { return cast_to_; }
    void set_cast_to(const Vector2& to) { cast_to_ = to; }
    uint32_t get_collision_mask() const { return mask_; }
    void set_collision_mask(uint32_t mask) { mask_ = mask; }
    bool get_collision_mask_bit(int bit) const;
    void set_collision_mask_bit(int bit, bool value);
    bool is_collide_with_bodies_enabled() const { return with_bodies_; }
    void set_collide_with_bodies(bool on) { with_bodies_ = on; }
    bool is_collide_with_areas_enabled() const { return with_areas_; }
    void set_collide_with_areas(bool on) { with_areas_ = on; }
    // Whether the parent (the body carrying the probe) is passed over. On by default.
    bool get_exclude_parent_body() const { return exclude_parent_; }
    void set_exclude_parent_body(bool on) { exclude_parent_ = on; }
    bool is_hit_from_inside_enabled() const { return hit_from_inside_; }
    void set_hit_from_inside(bool on) { hit_from_inside_ = on; }

    void add_exception(const Node* node);
    void remove_exception(const Node* node);
    void clear_exceptions() { exceptions_.clear(); }

    void force_raycast_update();

    bool is_colliding() const { return collider_.get() != nullptr; }
    // The body, area or tile map hit at the last update (null when none, or freed since).
    Node* get_collider() const { return collider_.get(); }
    const Vector2& get_collision_point() const { return point_; }
    const Vector2& get_collision_normal() const { return normal_; }

private:
    Vector2 cast_to_{0.0, DEFAULT_LENGTH};
    uint32_t mask_ = DEFAULT_MASK;
    bool enabled_ = false;
    bool with_bodies_ = true;
    bool with_areas_ = false;
    bool exclude_parent_ = true;
    bool hit_from_inside_ = true;
    std::vector<WeakRef<const Node>> exceptions_;
    WeakRef<Node> collider_;
    Vector2 point_{};
    Vector2 normal_{};
};

}  // namespace qm
