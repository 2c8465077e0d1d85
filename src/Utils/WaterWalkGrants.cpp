/*
 * Counts grants per body in one static table and turns the body's world collision bit off until
 * the last grant is released. Every access goes through entries(), which prunes first, so a
 * pointer from find() holds only until the table next changes.
 */
#include "Utils/WaterWalkGrants.h"

#include <algorithm>

#include "Utils/GameUtils.h"

namespace qm {

std::vector<WaterWalkGrants::Entry>& WaterWalkGrants::entries() {
    static std::vector<Entry> table;
    // Freed bodies drop out, so a new body at a reused address starts from nothing.
    std::erase_if(table, [](const Entry& e) { return !e.body.is_valid(); });
    return table;
}

WaterWalkGrants::Entry* WaterWalkGrants::find(const CollisionObject* body) {
    for (Entry& e : entries()) {
        if (e.body.get() == body) return &e;
    }
    return nullptr;
}

void WaterWalkGrants::grant(CollisionObject* body) {
    if (!body) return;
    Entry* e = find(body);
    if (!e) {
        entries().push_back({WeakRef<CollisionObject>(body), 0});
        e = &entries().back();
    }
    ++e->grants;
    body->set_collision_mask_bit(GameUtils::WORLD_BIT, false);
}

void WaterWalkGrants::release(CollisionObject* body) {
    if (!body) return;
    Entry* e = find(body);
    // A release without a grant, such as one arriving after clear(), leaves the mask alone.
    if (!e) return;
    // With two overlapping bridges the count falls from 2 to 1 and the bit stays off; at 0 it
    // comes back.
    if (--e->grants > 0) return;
    std::erase_if(entries(), [body](const Entry& x) { return x.body.get() == body; });
    body->set_collision_mask_bit(GameUtils::WORLD_BIT, true);
}

int WaterWalkGrants::count(const CollisionObject* body) {
    const Entry* e = find(body);
    return e ? e->grants : 0;
}

void WaterWalkGrants::clear() { entries().clear(); }

}  // namespace qm
