/*
 * Centres each laid-out child at whole-pixel positions; a child larger than the container sticks
 * out on both sides.
 */
#include "engine/gui/CenterContainer.h"

#include <cmath>

namespace qm {

void CenterContainer::layout_children() {
    for (Control* c : laid_out_children()) {
        const Vector2 m = c->get_combined_minimum_size();
        const Vector2 at = ((get_size() - m) * 0.5).floor();
        fit_child_in_rect(c, Rect2(at, m));
    }
}

}  // namespace qm
