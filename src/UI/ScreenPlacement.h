#pragma once
#include "engine/core/Vector2.h"
#include "engine/gui/Control.h"

namespace qm {

// Places a control of a fixed size on the screen by a point of the screen in fractions
// (anchor, (0.5, 0.5) the middle) and its own centre's offset from that point, so it stays
// put however the window is shaped.
class ScreenPlacement {
public:
    static void place(Control& control, const Vector2& size, const Vector2& anchor = {0.5, 0.5},
                      const Vector2& offset = {}) {
        control.set_anchor(Side::Left, anchor.x);
        control.set_anchor(Side::Right, anchor.x);
        control.set_anchor(Side::Top, anchor.y);
        control.set_anchor(Side::Bottom, anchor.y);
        control.set_offset(Side::Left, offset.x - size.x / 2.0);
        control.set_offset(Side::Right, offset.x + size.x / 2.0);
        control.set_offset(Side::Top, offset.y - size.y / 2.0);
        control.set_offset(Side::Bottom, offset.y + size.y / 2.0);
    }
};

}  // namespace qm
