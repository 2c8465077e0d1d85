/*
 * Fills the control's whole rectangle, in its own coordinates, with one colour.
 */
#include "engine/gui/ColorRect.h"

#include "engine/render/Canvas.h"

namespace qm {

void ColorRect::_draw(Canvas& canvas) { canvas.draw_rect(Rect2({}, get_size()), color_); }

}  // namespace qm
