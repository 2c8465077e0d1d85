/*
 * Turns a frame number or cell into a part of the texture and draws it on the canvas. The setters
 * keep frame_ inside the grid, get_source_rect cuts the cell out of the texture or region,
 * get_rect places a rectangle of the same size at the node, and _draw combines the two. A material
 * takes precedence over the sway.
 */
#include "engine/render/Sprite.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/SceneTree.h"
#include "engine/render/Canvas.h"

namespace qm {

void Sprite::set_texture(std::shared_ptr<Texture> texture) {
    if (texture == texture_) return;
    texture_ = std::move(texture);
    texture_changed.emit();
}

void Sprite::set_hframes(int n) {
    hframes_ = std::max(1, n);
    // A smaller sheet pulls the index back into range: going from 4 x 1 to 2 x 1 at frame 3 leaves
    // frame 1.
    frame_ = std::min(frame_, get_frame_count() - 1);
}

void Sprite::set_vframes(int n) {
    vframes_ = std::max(1, n);
    frame_ = std::min(frame_, get_frame_count() - 1);
}

void Sprite::set_frame(int frame) {
    if (frame < 0 || frame >= get_frame_count()) {
        Log::error("Sprite " + get_name() + ": frame " + std::to_string(frame) + " is outside its sheet of " +
                   std::to_string(get_frame_count()));
        return;
    }
    if (frame == frame_) return;
    frame_ = frame;
    frame_changed.emit();
}

void Sprite::set_frame_coords(Vector2i coords) {
    // Each axis is checked on its own because the flat index would wrap: in a 4 x 2 sheet, (5, 0)
    // would pass as frame 5, which is cell (1, 1).
    if (coords.x < 0 || coords.y < 0 || coords.x >= hframes_ || coords.y >= vframes_) {
        Log::error("Sprite " + get_name() + ": frame " + coords.to_string() + " is outside its sheet");
        return;
    }
    set_frame(coords.y * hframes_ + coords.x);
}

void Sprite::set_sway(double shift, double bend) {
    sway_shift_ = shift;
    sway_bend_ = std::clamp(bend, 0.0, 1.0);
}

Rect2 Sprite::get_source_rect() const {
    if (!texture_) return {};
    const Rect2 base = region_enabled_ ? region_ : Rect2({}, texture_->get_size());
    // Flooring keeps cell sizes whole: 100 pixels in 3 columns gives 33 each, and the last pixel
    // column is not shown.
    const double fw = std::floor(base.size.x / hframes_);
    const double fh = std::floor(base.size.y / vframes_);
    const Vector2i c = get_frame_coords();
    return {base.position.x + c.x * fw, base.position.y + c.y * fh, fw, fh};
}

Rect2 Sprite::get_rect() const {
    const Vector2 size = get_source_rect().size;
    Vector2 pos = offset_;
    if (centered_) pos -= (size * 0.5).floor();
    return {pos, size};
}

void Sprite::_draw(Canvas& canvas) {
    if (!texture_) return;
    const Rect2 src = get_source_rect();
    // A cell floors to nothing when the sheet has more columns or rows than pixels.
    if (src.size.x <= 0 || src.size.y <= 0) return;
    const Rect2 dst = get_rect();
    if (material_) {
        ShaderVertex vertex;
        vertex.height = dst.size.y;
        vertex.time = get_tree() ? get_tree()->get_elapsed() : 0.0;
        const ShaderMaterial& material = *material_;
        canvas.draw_texture_strip(
            *texture_, dst, src, material.get_rows(),
            [&](const Vector2& corner, double v) {
                // Height and time hold for the whole strip; position, v and y are refilled for
                // each corner.
                vertex.position = corner;
                vertex.v = v;
                vertex.y = v * vertex.height;
                return material.displace(vertex);
            },
            {}, flip_h_, flip_v_);
    } else if (sway_shift_ == 0.0) {
        canvas.draw_texture_rect_region(*texture_, dst, src, {}, flip_h_, flip_v_);
    } else {
        canvas.draw_texture_sheared(*texture_, dst, src, sway_shift_, {}, flip_h_, flip_v_, sway_bend_);
    }
}

}  // namespace qm
