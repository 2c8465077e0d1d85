/*
 * Answers come from the overlap lists PhysicsWorld fills at its step, so a move made since then
 * does not show in them yet.
 */
#include "engine/physics/Area.h"

#include <algorithm>

#include "engine/physics/PhysicsWorld.h"

namespace qm {

void Area::set_monitoring(bool on) {
    if (on == monitoring_) return;
    monitoring_ = on;
    // The flag is already off here, so a handler of the exit signals sent by this call sees the
    // area as not monitoring.
    if (!on && get_world()) get_world()->forget_overlaps(*this, true);
}

std::vector<Node*> Area::get_overlapping_bodies() const {
    std::vector<Node*> out;
    out.reserve(bodies_.size());
    for (const Overlap& o : bodies_) out.push_back(o.node);
    return out;
}

std::vector<Area*> Area::get_overlapping_areas() const {
    std::vector<Area*> out;
    out.reserve(areas_.size());
    for (const Overlap& o : areas_) out.push_back(static_cast<Area*>(o.node));
    return out;
}

bool Area::overlaps_body(const Node* body) const {
    return std::any_of(bodies_.begin(), bodies_.end(), [body](const Overlap& o) { return o.node == body; });
}

bool Area::overlaps_area(const Area* area) const {
    return std::any_of(areas_.begin(), areas_.end(), [area](const Overlap& o) { return o.node == area; });
}

}  // namespace qm
