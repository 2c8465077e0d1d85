#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Node2D.h"

namespace qm {

class CollisionShape;
class PhysicsWorld;

// A body or an area: a 2D node whose CollisionShape children take part in collisions.
//
// Layers and masks are 32-bit sets that may change at any time. The layer says where the
// object is seen; the mask says what it looks for. A moving body stops at what its mask
// selects, an area reports what its mask selects, a query finds what its mask selects; the
// other side's mask plays no part.
class CollisionObject : public Node2D {
public:
    enum class Kind { StaticBody, KinematicBody, Area };

    static constexpr uint32_t DEFAULT_LAYER = 1;
    static constexpr uint32_t DEFAULT_MASK = 1;

    Kind get_kind() const { return kind_; }
    bool is_body() const { return kind_ != Kind::Area; }

    uint32_t get_collision_layer() const { return layer_; }
    void set_collision_layer(uint32_t layer);
    uint32_t get_collision_mask() const { return mask_; }
    void set_collision_mask(uint32_t mask) { mask_ = mask; }
    bool get_collision_layer_bit(int bit) const;
    // A bit outside 0..31 changes nothing and prints a line.
    void set_collision_layer_bit(int bit, bool value);
    bool get_collision_mask_bit(int bit) const;
    void set_collision_mask_bit(int bit, bool value);

    // The shapes the world knows for this object, in child order.
    const std::vector<CollisionShape*>& get_shapes() const { return shapes_; }
    // The world of the tree this object is in, or null outside a tree.
    PhysicsWorld* get_world() const { return world_; }

protected:
    CollisionObject(std::string name, Kind kind);

private:
    friend class PhysicsWorld;

    Kind kind_;
    uint32_t layer_ = DEFAULT_LAYER;
    uint32_t mask_ = DEFAULT_MASK;
    std::vector<CollisionShape*> shapes_;
    PhysicsWorld* world_ = nullptr;
    int slot_ = -1;
};

}  // namespace qm
