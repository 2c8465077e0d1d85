/*
 * Draws a button from one picture per state, stretched over the button's whole rectangle, with the
 * focus mark on top. The normal picture stands in for missing state pictures and alone sets the
 * minimum size.
 */
#include "engine/gui/TextureButton.h"

namespace qm {

void TextureButton::set_normal_texture(TextureRegion t) {
    normal_ = std::move(t);
    update_minimum_size();
}

void TextureButton::set_ignore_texture_size(bool on) {
    ignore_texture_size_ = on;
    update_minimum_size();
}

const TextureRegion& TextureButton::get_current_texture() const {
    const TextureRegion* pick = &normal_;
    switch (get_draw_mode()) {
        case DrawMode::Pressed: pick = &pressed_; break;
        case DrawMode::Hover: pick = &hover_; break;
        case DrawMode::Disabled: pick = &disabled_; break;
        case DrawMode::Normal: break;
    }
    // The reference returned is to a member, so it holds only as long as the button does.
    return pick->is_valid() ? *pick : normal_;
}

// The other states' pictures are not measured, so hovering or pressing cannot change the layout.
Vector2 TextureButton::get_minimum_size() const { return ignore_texture_size_ ? Vector2{} : normal_.size(); }

void TextureButton::_draw(Canvas& canvas) {
    const Rect2 rect({}, get_size());
    // Without even a normal picture nothing is drawn here, but the focus mark still is.
    if (const TextureRegion& t = get_current_texture(); t.is_valid()) canvas.draw_texture_rect_region(*t.texture, rect, t.region);
    if (!has_focus()) return;
    // Without a focused picture of its own the button shows the skin's focus ring.
    if (focused_.is_valid()) {
        canvas.draw_texture_rect_region(*focused_.texture, rect, focused_.region);
    } else {
        draw_focus(canvas);
    }
}

}  // namespace qm
