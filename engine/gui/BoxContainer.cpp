/*
 * Measures and places children along one axis, vertical_ choosing between x and y. The minimum
 * size is the sum of the children's minimums and gaps along the box and the largest of them across
 * it. Layout starts from the same minimums and shares out what the real size leaves over. A new
 * separation alters the minimum and so goes through child_layout_changed, while a new alignment
 * needs only a sort.
 */
#include "engine/gui/BoxContainer.h"

#include <algorithm>
#include <cmath>

namespace qm {

BoxContainer::BoxContainer(bool vertical, std::string name) : Container(std::move(name)), vertical_(vertical) {}

void BoxContainer::set_alignment(Alignment alignment) {
    alignment_ = alignment;
    queue_sort();
}

void BoxContainer::set_separation(double pixels) {
    separation_ = pixels;
    child_layout_changed();
}

double BoxContainer::get_separation() const { return separation_ >= 0.0 ? separation_ : theme_constant("separation"); }

Vector2 BoxContainer::get_minimum_size() const {
    const std::vector<Control*> kids = laid_out_children();
    double along = 0.0, across = 0.0;
    for (const Control* c : kids) {
        const Vector2 m = c->get_combined_minimum_size();
        along += vertical_ ? m.y : m.x;
        across = std::max(across, vertical_ ? m.x : m.y);
    }
    // The check also keeps the unsigned size() - 1 from wrapping round when there are no children.
    if (!kids.empty()) along += get_separation() * static_cast<double>(kids.size() - 1);
    return vertical_ ? Vector2{across, along} : Vector2{along, across};
}

void BoxContainer::layout_children() {
    const std::vector<Control*> kids = laid_out_children();
    if (kids.empty()) return;
    const double sep = get_separation();
    const double length = vertical_ ? get_size().y : get_size().x;
    const double across = vertical_ ? get_size().x : get_size().y;
    // Children of 20, 30 and 10 with a separation of 4 use 68, which leaves 32 free in a length of
    // 100.
    double used = sep * static_cast<double>(kids.size() - 1);
    double ratios = 0.0;
    for (const Control* c : kids) {
        const Vector2 m = c->get_combined_minimum_size();
        used += vertical_ ? m.y : m.x;
        const int flags = vertical_ ? c->get_v_size_flags() : c->get_h_size_flags();
        if (flags & SIZE_EXPAND) ratios += c->get_stretch_ratio();
    }
    // When the box is too short nothing is free, and the children keep their minimums and run past
    // its end.
    const double free_room = std::max(0.0, length - used);
    double pos = 0.0;
    if (ratios <= 0.0) {
        if (alignment_ == Alignment::Center) pos = std::floor(free_room / 2);
        if (alignment_ == Alignment::End) pos = free_room;
    }
    for (Control* c : kids) {
        const Vector2 m = c->get_combined_minimum_size();
        const int flags = vertical_ ? c->get_v_size_flags() : c->get_h_size_flags();
        double extent = vertical_ ? m.y : m.x;
        // With 32 free and ratios of 1 and 2 the shares are 10 and 21. Flooring keeps added room
        // in whole pixels, and the odd pixel stays unused at the end.
        if (ratios > 0.0 && (flags & SIZE_EXPAND)) extent += std::floor(free_room * c->get_stretch_ratio() / ratios);
        const Rect2 slot = vertical_ ? Rect2(0, pos, across, extent) : Rect2(pos, 0, extent, across);
        // Along the box the slot is the child's whole; its flags decide only how it sits across.
        Rect2 r = rect_in_slot(c, slot);
        if (vertical_) {
            r.position.y = pos;
            r.size.y = extent;
        } else {
            r.position.x = pos;
            r.size.x = extent;
        }
        fit_child_in_rect(c, r);
        pos += extent + sep;
    }
}

}  // namespace qm
