#pragma once
#include "engine/physics/CollisionObject.h"

namespace qm {

// A body that never moves by itself: walls, houses, fences, world objects. Moving it by its
// transform is fine; moving bodies and queries see it where it is.
class StaticBody : public CollisionObject {
public:
    explicit StaticBody(std::string name = "StaticBody") : CollisionObject(std::move(name), Kind::StaticBody) {}
};

}  // namespace qm
