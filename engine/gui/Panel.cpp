/*
 * Fills the control's whole rectangle with the box of style_.
 */
#include "engine/gui/Panel.h"

namespace qm {

void Panel::_draw(Canvas& canvas) { stylebox(style_).draw(canvas, Rect2({}, get_size())); }

}  // namespace qm
