/*
 * Fills the canvas's visible rectangle or a box from the local origin.
 */
#include "engine/render/FillRect.h"

#include "engine/render/Canvas.h"

namespace qm {

void FillRect::_draw(Canvas& canvas) {
    canvas.draw_rect(cover_view_ ? canvas.get_visible_rect() : Rect2({}, size_), color_);
}

}  // namespace qm
