/*
 * Keeps the label of Button and the toggle state of BaseButton, but measures, places and draws a
 * check box picture with the text to its right. The picture is looked up anew each time from the
 * toggle state and the theme in effect, so nothing about it is stored here.
 */
#include "engine/gui/CheckButton.h"

#include <algorithm>
#include <cmath>

namespace qm {

CheckButton::CheckButton(std::string name) : Button(std::move(name)) {
    set_toggle_mode(true);
    get_label()->set_align(HorizontalAlignment::Left);
}

const TextureRegion& CheckButton::box_picture() const {
    return get_effective_theme().get_texture(is_pressed() ? "checkbox_on" : "checkbox_off");
}

Vector2 CheckButton::get_minimum_size() const {
    const Vector2 box = box_picture().size();
    const Vector2 text = get_label()->get_combined_minimum_size();
    // Without a text the gap goes too, so a lone box asks for no empty strip beside it.
    const double gap = get_text().empty() ? 0.0 : theme_constant("check_separation");
    // A 16 x 16 box, a gap of 4 and a 50 x 12 text ask for 70 x 16.
    return {box.x + gap + text.x, std::max(box.y, text.y)};
}

void CheckButton::layout_children() {
    const double left = box_picture().size().x + theme_constant("check_separation");
    // A row narrower than the box and gap would give a negative width, so it stops at 0.
    fit_child_in_rect(get_label(), Rect2(left, 0, std::max(0.0, get_size().x - left), get_size().y));
}

void CheckButton::_draw(Canvas& canvas) {
    // Under the pointer (or held) the whole row lights up, box and text, as it is all one target.
    const DrawMode mode = get_draw_mode();
    if (mode == DrawMode::Hover || (mode == DrawMode::Pressed && is_held())) {
        canvas.draw_rect(Rect2({}, get_size()), theme_color("item_hover"));
    }
    const TextureRegion& box = box_picture();
    if (box.is_valid()) {
        // Floored to stay on whole pixels: a 16 high box in a 21 high row sits at 2, not 2.5.
        const Vector2 at{0, std::floor((get_size().y - box.size().y) / 2)};
        const Color tint = is_disabled() ? theme_color("disabled_tint") : Color{};
        canvas.draw_texture_rect_region(*box.texture, Rect2(at, box.size()), box.region, tint);
    }
    get_label()->set_font_color(theme_color(is_disabled() ? "font_color_muted" : "font_color"));
    draw_focus(canvas);
}

}  // namespace qm
