/*
 * Turns pointer and key input into a value held by Range, and draws the knob from the ratio that
 * Range reports. A left press sets grabbed_, which lets later motion move the value until a
 * release clears it. Pointer placement and drawing both treat the width less one knob as the
 * knob's travel, so a change to one must be matched in the other.
 */
#include "engine/gui/HSlider.h"

#include <algorithm>
#include <cmath>

#include "engine/input/InputEventMouseButton.h"
#include "engine/input/InputEventMouseMotion.h"

namespace qm {

HSlider::HSlider(std::string name) : Range(std::move(name)) { set_focus_mode(FocusMode::All); }

Vector2 HSlider::knob_size() const {
    const TextureRegion& knob = get_effective_theme().get_texture("slider_knob");
    return knob.is_valid() ? knob.size() : Vector2{8, 12};
}

Vector2 HSlider::get_minimum_size() const {
    const Vector2 knob = knob_size();
    return {knob.x * 4, std::max(knob.y, theme_constant("slider_height"))};
}

void HSlider::follow_pointer(double x) {
    const double knob = knob_size().x;
    // The pointer aims at the knob's centre: with a width of 108 and a knob 8 wide, x = 54 gives
    // (54 - 4) / 100 = 0.5. The lower bound of 1 avoids dividing by zero when the slider is no
    // wider than its knob.
    const double travel = std::max(1.0, get_size().x - knob);
    set_ratio((x - knob / 2) / travel);
}

void HSlider::_gui_input(InputEvent& event) {
    if (!editable_) return;
    if (auto* mb = dynamic_cast<InputEventMouseButton*>(&event)) {
        if (mb->get_button_index() != MOUSE_BUTTON_LEFT) return;
        event.set_handled();
        grabbed_ = mb->is_pressed();
        if (grabbed_) follow_pointer(mb->get_position().x);
        return;
    }
    if (auto* mm = dynamic_cast<InputEventMouseMotion*>(&event)) {
        // Motion without a grab stays unhandled, so hovering changes nothing.
        if (!grabbed_) return;
        event.set_handled();
        follow_pointer(mm->get_position().x);
        return;
    }
    const double range = get_max() - get_min();
    // Over a range of 0 to 100, a step of 1 moves by 5 and a step of 10 moves by 10.
    const double step = std::max(get_step(), range * kKeyShare);
    if (event.is_action_pressed("ui_left", true)) {
        set_value(get_value() - step);
        event.set_handled();
    } else if (event.is_action_pressed("ui_right", true)) {
        set_value(get_value() + step);
        event.set_handled();
    }
}

void HSlider::_draw(Canvas& canvas) {
    const Vector2 size = get_size();
    const Vector2 knob = knob_size();
    const double track_h = std::max(4.0, std::floor(knob.y / 2));
    const Rect2 track(0, std::floor((size.y - track_h) / 2), size.x, track_h);
    stylebox("slider_track").draw(canvas, track);
    const double x = std::floor(get_ratio() * std::max(0.0, size.x - knob.x));
    const Rect2 knob_rect(x, std::floor((size.y - knob.y) / 2), knob.x, knob.y);
    const TextureRegion& picture = get_effective_theme().get_texture("slider_knob");
    const Color tint = editable_ ? Color{} : theme_color("disabled_tint");
    if (picture.is_valid()) canvas.draw_texture_rect_region(*picture.texture, knob_rect, picture.region, tint);
    draw_focus(canvas);
}

}  // namespace qm
