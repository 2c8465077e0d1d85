#pragma once
#include "engine/core/Vector2.h"
#include "engine/core/WeakRef.h"

namespace qm {

class Node;

// What a moving body ran into.
struct KinematicCollision {
    // The body or tile map hit (null once it has been freed).
    WeakRef<Node> collider;
    // Where the mover's surface touched it, in world coordinates.
    Vector2 position{};
    // The hit surface's direction, pointing back toward the mover.
    Vector2 normal{};
    // How far the mover went (including any push out of an overlap), and what was left.
    Vector2 travel{};
    Vector2 remainder{};

    Node* get_collider() const { return collider.get(); }
};

}  // namespace qm
