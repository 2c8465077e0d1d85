/*
 * Works out what a canvas item takes from its ancestors by walking up through parents that are
 * canvas items. A plain node in between ends that walk, so tint, z and transform start afresh
 * below it. The global transform is cached, and version numbers passed down the chain show when it
 * is stale.
 */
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
    // The first ancestor that is not relative is still added, then ends the sum: z 1 under a
    // relative 2 under an absolute 10 gives 13.
    for (const CanvasItem* p = get_parent_item(); p; p = p->get_parent_item()) {
        z += p->z_index_;
        if (!p->z_relative_) break;
    }
    return z;
}

const Transform2D& CanvasItem::kept_global_transform() const {
    static uint64_t last_version = 0;
    const CanvasItem* parent = get_parent_item();
    // Refreshes the parent first, as its version is read on the next line and must be current.
    const Transform2D* parent_global = parent ? &parent->kept_global_transform() : nullptr;
    const uint64_t parent_version = parent ? parent->global_version_ : 0;
    if (global_known_ && local_reported_ && parent == global_parent_ && parent_version == global_parent_version_) {
        return global_;
    }
    const Transform2D global = parent_global ? *parent_global * get_transform() : get_transform();
    // An unchanged result keeps the version, so the descendants keep theirs too.
    if (!global_known_ || !(global == global_)) {
        global_ = global;
        // Counts from 1, which leaves version 0 to mean no parent.
        global_version_ = ++last_version;
    }
    global_known_ = true;
    global_parent_ = parent;
    global_parent_version_ = parent_version;
    return global_;
}

}  // namespace qm
