/*
 * Draws a texture as a nine-slice panel, using the region only when both its sides are positive.
 */
#include "engine/render/NinePatch.h"

namespace qm {

void NinePatch::_draw(Canvas& canvas) {
    if (!texture_) return;
    const Rect2 src = region_.size.x > 0 && region_.size.y > 0 ? region_ : Rect2({}, texture_->get_size());
    canvas.draw_nine_patch(*texture_, {{}, size_}, src, margins_, draw_center_);
}

}  // namespace qm
