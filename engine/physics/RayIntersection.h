#pragma once
#include "engine/core/Vector2.h"

namespace qm {

class Node;

// The nearest thing a ray met.
struct RayIntersection {
    // The body, area or tile map hit; its groups tell what it is.
    Node* collider = nullptr;
    Vector2 position{};
    // The surface's outward direction there; zero when the ray started inside.
    Vector2 normal{};
};

}  // namespace qm
