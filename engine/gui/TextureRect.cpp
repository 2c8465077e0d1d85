/*
 * Places one picture in the control's rectangle. The stretch mode picks a destination rectangle,
 * and a single draw call at the end uses it; tiling a whole texture draws and returns early.
 */
#include "engine/gui/TextureRect.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Canvas.h"

namespace qm {

TextureRect::TextureRect(std::string name) : Control(std::move(name)) { set_mouse_filter(MouseFilter::Pass); }

void TextureRect::set_texture(TextureRegion texture) {
    texture_ = std::move(texture);
    update_minimum_size();
}

void TextureRect::set_ignore_texture_size(bool on) {
    ignore_texture_size_ = on;
    update_minimum_size();
}

Vector2 TextureRect::get_minimum_size() const { return ignore_texture_size_ ? Vector2{} : texture_.size(); }

void TextureRect::_draw(Canvas& canvas) {
    if (!texture_.is_valid()) return;
    const Vector2 size = get_size();
    const Vector2 pic = texture_.size();
    Rect2 dest({}, size);
    switch (stretch_) {
        case Stretch::Tile:
            // Repeating works on a whole texture; a frame of a larger one is stretched over the
            // rectangle.
            if (texture_.region == Rect2({}, texture_.texture->get_size())) {
                canvas.draw_texture_rect(*texture_.texture, dest, true);
                return;
            }
            break;
        case Stretch::Keep: dest = Rect2({}, pic); break;
        // Floored to whole pixels: 32 in 101 starts at 34, not 34.5.
        case Stretch::KeepCentered: dest = Rect2(((size - pic) * 0.5).floor(), pic); break;
        case Stretch::KeepAspect:
        case Stretch::KeepAspectCentered: {
            // The tighter axis decides: 50x50 in 200x100 scales by 2, not 4. An empty picture gets
            // 0 instead of a division by zero.
            const double scale = (pic.x > 0 && pic.y > 0) ? std::min(size.x / pic.x, size.y / pic.y) : 0.0;
            const Vector2 fit = pic * scale;
            dest = Rect2(stretch_ == Stretch::KeepAspectCentered ? ((size - fit) * 0.5).floor() : Vector2{}, fit);
            break;
        }
        case Stretch::Scale: break;
    }
    canvas.draw_texture_rect_region(*texture_.texture, dest, texture_.region, {}, flip_h_, flip_v_);
}

}  // namespace qm
