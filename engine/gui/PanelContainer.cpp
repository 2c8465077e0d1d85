/*
 * Draws a style box and lays its children out inside the box's content area, all in the same slot.
 */
#include "engine/gui/PanelContainer.h"

#include <algorithm>

namespace qm {

PanelContainer::PanelContainer(std::string name) : Container(std::move(name)) { set_mouse_filter(MouseFilter::Stop); }

void PanelContainer::set_style(std::string style) {
    style_ = std::move(style);
    // Another style may have another content margin, which changes both the minimum size and the
    // children's slot.
    child_layout_changed();
}

Vector2 PanelContainer::get_minimum_size() const {
    const StyleBox& box = stylebox(style_);
    const double m = 2 * box.get_content_margin();
    const Vector2 inner = largest_child_minimum() + Vector2{m, m};
    const Vector2 border = box.get_minimum_size();
    // The box's own minimum is a floor, so a panel with small or no children still has room for
    // its border.
    return {std::max(inner.x, border.x), std::max(inner.y, border.y)};
}

void PanelContainer::layout_children() {
    const Rect2 inner = stylebox(style_).content_rect(Rect2({}, get_size()));
    for (Control* c : laid_out_children()) place_in_slot(c, inner);
}

void PanelContainer::_draw(Canvas& canvas) { stylebox(style_).draw(canvas, Rect2({}, get_size())); }

}  // namespace qm
