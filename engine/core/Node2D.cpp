/*
 * Moves a node to a world position by taking it back through the parent item's global transform.
 */
#include "engine/core/Node2D.h"

namespace qm {

Vector2 Node2D::get_global_position() const { return get_global_transform().origin; }

void Node2D::set_global_position(const Vector2& p) {
    if (CanvasItem* parent = get_parent_item()) {
        set_position(parent->get_global_transform().xform_inv(p));
    } else {
        set_position(p);
    }
}

}  // namespace qm
