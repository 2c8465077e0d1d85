/*
 * Reports overlap with other areas and a push direction away from the first one found, both
 * switched off by the disabled flag.
 */
#include "engine/physics/SoftCollision.h"

namespace qm {

bool SoftCollision::is_colliding() const { return !disabled_ && has_overlapping_areas(); }

Vector2 SoftCollision::get_push_vector() const {
    if (disabled_) return {};
    const Area* first = get_first_overlapping_area();
    if (!first) return {};
    return (get_global_position() - first->get_global_position()).normalized();
}

}  // namespace qm
