/*
 * Insets every laid-out child by four margins and asks for a minimum size that includes them.
 */
#include "engine/gui/MarginContainer.h"

#include <algorithm>

namespace qm {

void MarginContainer::set_margin(Side side, double pixels) {
    margins_[static_cast<int>(side)] = pixels;
    child_layout_changed();
}

void MarginContainer::set_margins(double all) {
    margins_.fill(all);
    child_layout_changed();
}

Vector2 MarginContainer::get_minimum_size() const {
    // The array runs left, top, right, bottom; the values of Side must match that order.
    return largest_child_minimum() + Vector2{margins_[0] + margins_[2], margins_[1] + margins_[3]};
}

void MarginContainer::layout_children() {
    // Margins wider than the container leave a zero size, not a negative one.
    const Rect2 inner(margins_[0], margins_[1], std::max(0.0, get_size().x - margins_[0] - margins_[2]),
                      std::max(0.0, get_size().y - margins_[1] - margins_[3]));
    for (Control* c : laid_out_children()) place_in_slot(c, inner);
}

}  // namespace qm
