#pragma once
#include <cstdint>
#include <vector>

namespace qm {

class Node;

// What a ray, point or shape query looks for.
struct PhysicsQuery {
    uint32_t collision_mask = 0xFFFFFFFFu;
    bool collide_with_bodies = true;
    bool collide_with_areas = false;
    // Bodies, areas or tile maps to pass over.
    std::vector<const Node*> exclude;
};

}  // namespace qm
