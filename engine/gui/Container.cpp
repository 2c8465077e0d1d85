/*
 * Holds the steps that container layouts share: picking the children that take part, measuring
 * them and fitting each one into a slot, one axis at a time. A change in a child sorts the
 * children here and then passes the new minimum size upward.
 */
#include "engine/gui/Container.h"

#include <algorithm>
#include <cmath>

namespace qm {

namespace {
// Where a child of `min` extent sits in a slot along one axis.
void place_axis(int flags, double slot_pos, double slot_size, double min, double& pos, double& size) {
    // Fill wins over the shrink flags, and a child too big for the slot keeps its minimum and
    // overflows.
    if (flags & SIZE_FILL) {
        pos = slot_pos;
        size = std::max(slot_size, min);
        return;
    }
    size = min;
    if (flags & SIZE_SHRINK_CENTER) {
        // In a slot at 10 that is 50 long, a child of 21 goes to 10 + floor(14.5) = 24.
        pos = slot_pos + std::floor((slot_size - min) / 2);
    } else if (flags & SIZE_SHRINK_END) {
        pos = slot_pos + slot_size - min;
    } else {
        pos = slot_pos;
    }
}
}  // namespace

Container::Container(std::string name) : Control(std::move(name)) { set_mouse_filter(MouseFilter::Pass); }

void Container::child_layout_changed() {
    // Sorts even if this container's own size will not change, as the children may still have to
    // share it differently.
    queue_sort();
    update_minimum_size();
}

std::vector<Control*> Container::laid_out_children() const {
    std::vector<Control*> out;
    for (size_t i = 0; i < get_child_count(); ++i) {
        auto* c = Control::of(get_child(i));
        // Children that are not controls come out of Control::of as null and are turned down here.
        if (is_laid_out(c)) out.push_back(c);
    }
    return out;
}

Rect2 Container::rect_in_slot(const Control* child, const Rect2& slot) {
    const Vector2 min = child->get_combined_minimum_size();
    Rect2 r;
    place_axis(child->get_h_size_flags(), slot.position.x, slot.size.x, min.x, r.position.x, r.size.x);
    place_axis(child->get_v_size_flags(), slot.position.y, slot.size.y, min.y, r.position.y, r.size.y);
    return r;
}

Vector2 Container::largest_child_minimum() const {
    Vector2 out;
    for (const Control* c : laid_out_children()) {
        const Vector2 m = c->get_combined_minimum_size();
        out = {std::max(out.x, m.x), std::max(out.y, m.y)};
    }
    return out;
}

}  // namespace qm
