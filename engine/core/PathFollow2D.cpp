/*
 * Keeps a node at a stored distance along its parent path, recomputing the position whenever that
 * distance is set.
 */
#include "engine/core/PathFollow2D.h"

#include "engine/core/Path2D.h"

namespace qm {

Path2D* PathFollow2D::path() const { return dynamic_cast<Path2D*>(get_parent()); }

void PathFollow2D::set_offset(double distance) {
    const Path2D* way = path();
    // Without a path as parent the distance is stored unwrapped; `sample` brings it into range
    // later.
    offset_ = way ? way->wrap(distance) : distance;
    refresh();
}

void PathFollow2D::refresh() {
    if (const Path2D* way = path()) set_position(way->sample(offset_));
}

}  // namespace qm
