#pragma once
#include <vector>

#include "engine/core/WeakRef.h"
#include "engine/physics/CollisionObject.h"

namespace qm {

// A walker standing on a boat deck or a bridge stops colliding with the world's water edge.
// Several such places can overlap (two bridges crossing, a bridge beside the boat), so every
// place grants once per body and the world bit comes back only with the last release.
class WaterWalkGrants {
public:
    static void grant(CollisionObject* body);
    static void release(CollisionObject* body);
    static int count(const CollisionObject* body);
    // Forgets every grant (a level being torn down), without touching the bodies.
    static void clear();

private:
    struct Entry {
        WeakRef<CollisionObject> body;
        int grants = 0;
    };
    static std::vector<Entry>& entries();
    static Entry* find(const CollisionObject* body);
};

}  // namespace qm
