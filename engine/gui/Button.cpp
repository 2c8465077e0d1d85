/*
 * Draws a style box chosen by the button's state and leaves the text to a child label, which also
 * stores it. Measuring and layout use the "button_normal" box in every state, so neither the
 * button nor its text shifts on hover or press.
 */
#include "engine/gui/Button.h"

#include <algorithm>

namespace qm {

Button::Button(std::string name) : BaseButton(std::move(name)) {
    auto label = std::make_unique<LabelControl>("Label");
    label->set_align(HorizontalAlignment::Center);
    label->set_valign(VerticalAlignment::Center);
    label_ = add_child(std::move(label));
}

// A new text can need placing again even when the button's own size stays the same, so the sort is
// not left to a resize.
void Button::child_layout_changed() {
    queue_sort();
    update_minimum_size();
}

const std::string& Button::get_text() const { return label_->get_text(); }

void Button::set_text(std::string text) { label_->set_text(std::move(text)); }

const StyleBox& Button::state_box() const {
    switch (get_draw_mode()) {
        case DrawMode::Hover: return stylebox("button_hover");
        case DrawMode::Pressed: return stylebox("button_pressed");
        case DrawMode::Disabled: return stylebox("button_disabled");
        case DrawMode::Normal: break;
    }
    return stylebox("button_normal");
}

Vector2 Button::get_minimum_size() const {
    const StyleBox& box = stylebox("button_normal");
    const double m = 2 * box.get_content_margin();
    // A 40 x 12 text with a margin of 6 asks for 52 x 24, unless the box itself needs more.
    const Vector2 text = label_->get_combined_minimum_size() + Vector2{m, m};
    const Vector2 border = box.get_minimum_size();
    return {std::max(text.x, border.x), std::max(text.y, border.y)};
}

void Button::layout_children() {
    fit_child_in_rect(label_, stylebox("button_normal").content_rect(Rect2({}, get_size())));
}

void Button::_draw(Canvas& canvas) {
    state_box().draw(canvas, Rect2({}, get_size()));
    // Set on each draw, so the label follows changes of theme and disabled state.
    label_->set_font_color(theme_color(is_disabled() ? "font_color_disabled" : "font_color"));
    draw_focus(canvas);
}

}  // namespace qm
