#include "engine/core/CanvasItem.h"

namespace qm {

void CanvasItem::set_visible(bool visible) {
    if (visible_ == visible) return;
    visible_ = visible;
    visibility_changed.emit();
}

CanvasItem* CanvasItem::get_parent_item() const {
    const Node* parent = get_parent();
    return parent ? parent->as_canvas_item() : nullptr;
}

bool CanvasItem::is_visible_in_tree() const {
    for (const CanvasItem* c = this; c; c = c->get_parent_item()) {
        if (!c->visible_) return false;
    }
    return true;
}

Color CanvasItem::get_modulate_in_tree() const {
    Color c = modulate_ * self_modulate_;
    for (const CanvasItem* p = get_parent_item(); p; p = p->get_parent_item()) c = p->modulate_ * c;
    return c;
}

int CanvasItem::get_effective_z_index() const {
    int z = z_index_;
    if (!z_relative_) return z;
    for (const CanvasItem* p = get_parent_item(); p; p = p->get_parent_item()) {
        z += p->z_index_;
        if (!p->z_relative_) break;
    }
    return z;
}

Transform2D CanvasItem::get_global_transform() const {
    Transform2D t = get_transform();
    for (const CanvasItem* p = get_parent_item(); p; p = p->get_parent_item()) t = p->get_transform() * t;
    return t;
}

}  // namespace qm
