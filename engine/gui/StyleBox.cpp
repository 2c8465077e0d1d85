/*
 * Paints the background box of a control and works out the space it takes. Whether a texture is
 * set decides the form: draw then stretches a nine-slice picture, and otherwise builds the box
 * from plain rectangles. The content margin does not affect the drawing, only content_rect and the
 * minimum size.
 */
#include "engine/gui/StyleBox.h"

#include <algorithm>

namespace qm {

StyleBox StyleBox::flat(const Color& fill, const Color& outline, const Color& light, const Color& shade,
                        double content_margin) {
    StyleBox box;
    box.fill_ = fill;
    box.outline_ = outline;
    box.light_ = light;
    box.shade_ = shade;
    box.content_margin_ = content_margin;
    return box;
}

StyleBox StyleBox::textured(std::shared_ptr<Texture> texture, const Rect2& region, const NinePatchMargins& margins,
                            double content_margin) {
    StyleBox box;
    box.texture_ = std::move(texture);
    box.region_ = region;
    box.margins_ = margins;
    box.content_margin_ = content_margin;
    return box;
}

void StyleBox::draw(Canvas& canvas, const Rect2& rect, const Color& modulate) const {
    if (rect.size.x <= 0.0 || rect.size.y <= 0.0) return;
    if (texture_) {
        canvas.draw_nine_patch(*texture_, rect, region_, margins_, true, modulate);
        return;
    }
    const double x = rect.position.x, y = rect.position.y, w = rect.size.x, h = rect.size.y;
    canvas.draw_rect({x + 1, y + 1, w - 2, h - 2}, fill_ * modulate);
    // The edge rows go over the fill, just inside the outline: in a box 10 high they are rows 1
    // and 8. Very small boxes skip them.
    if (w > 4 && h > 4) {
        canvas.draw_rect({x + 1, y + 1, w - 2, 1}, light_ * modulate);
        canvas.draw_rect({x + 1, y + h - 2, w - 2, 1}, shade_ * modulate);
    }
    // The outline leaves the four corner pixels open, the way the skin's boxes are drawn.
    const Color line = outline_ * modulate;
    canvas.draw_rect({x + 1, y, w - 2, 1}, line);
    canvas.draw_rect({x + 1, y + h - 1, w - 2, 1}, line);
    canvas.draw_rect({x, y + 1, 1, h - 2}, line);
    canvas.draw_rect({x + w - 1, y + 1, 1, h - 2}, line);
}

Rect2 StyleBox::content_rect(const Rect2& rect) const {
    const double m = content_margin_;
    // A box narrower than both margins gives a width of 0, not a negative one.
    return {rect.position + Vector2{m, m}, {std::max(0.0, rect.size.x - 2 * m), std::max(0.0, rect.size.y - 2 * m)}};
}

Vector2 StyleBox::get_minimum_size() const {
    const double m = 2 * content_margin_;
    // The border slices must fit as well: a margin of 4 with slices of 6 on each side needs 12,
    // not 8.
    if (texture_) return {std::max(m, margins_.left + margins_.right), std::max(m, margins_.top + margins_.bottom)};
    return {m, m};
}

}  // namespace qm
