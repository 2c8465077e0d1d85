/*
 * Turns screen touches into a held button, with the holding finger's index as its whole pressed
 * state. A touch inside the area takes the finger, presses the action and emits the signal.
 * Lifting that finger, leaving the tree, or being hidden or stopped all end in release(), which
 * undoes the press once.
 */
#include "engine/gui/TouchScreenButton.h"

#include "engine/core/SceneTree.h"
#include "engine/input/Input.h"
#include "engine/input/InputEventScreenTouch.h"
#include "engine/render/Canvas.h"

namespace qm {

TouchScreenButton::TouchScreenButton(std::string name) : Node2D(std::move(name)) {}

TouchScreenButton::~TouchScreenButton() = default;

void TouchScreenButton::set_circle(const Vector2& centre, double radius) {
    shape_ = Shape::Circle;
    centre_ = centre;
    radius_ = radius;
}

void TouchScreenButton::set_rectangle(const Vector2& size) {
    shape_ = Shape::Rectangle;
    size_ = size;
}

Vector2 TouchScreenButton::get_area_size() const {
    return shape_ == Shape::Circle ? Vector2{radius_ * 2.0, radius_ * 2.0} : size_;
}

void TouchScreenButton::set_normal_texture(TextureRegion texture) { normal_ = std::move(texture); }

void TouchScreenButton::set_pressed_texture(TextureRegion texture) { pressed_texture_ = std::move(texture); }

bool TouchScreenButton::has_point(const Vector2& screen_point) const {
    // Tested in the button's own coordinates, so its position and scale are already accounted for.
    const Vector2 local = to_local(screen_point);
    if (shape_ == Shape::Circle) return local.distance_to(centre_) <= radius_;
    return local.x >= 0.0 && local.y >= 0.0 && local.x <= size_.x && local.y <= size_.y;
}

void TouchScreenButton::_ready() {
    // Every frame, paused or not: a hidden or stopped button does not stay held.
    if (SceneTree* tree = get_tree()) tree->process_frame_signal.connect(this, [this] { check_still_held(); });
}

void TouchScreenButton::check_still_held() {
    if (is_pressed() && (!is_visible_in_tree() || !can_process())) release();
}

void TouchScreenButton::_input(InputEvent& event) {
    const auto* touch = dynamic_cast<const InputEventScreenTouch*>(&event);
    if (!touch) return;
    if (touch->is_pressed()) {
        // A second finger on a held button is ignored and cannot take it over.
        if (is_pressed() || !is_visible_in_tree() || !has_point(touch->get_position())) return;
        // Stored before the signal, so handlers already see the button as pressed.
        finger_ = touch->get_index();
        if (!action_.empty()) Input::get().action_press(action_);
        pressed.emit();
        return;
    }
    if (touch->get_index() == finger_) release();
}

void TouchScreenButton::release() {
    if (!is_pressed()) return;
    // Cleared before the signal, so a handler that calls release() again finds nothing to do.
    finger_ = -1;
    if (!action_.empty()) Input::get().action_release(action_);
    released.emit();
}

void TouchScreenButton::_exit_tree() { release(); }

void TouchScreenButton::_draw(Canvas& canvas) {
    // Without a pressed picture the normal one stays while held.
    const TextureRegion& shown = is_pressed() && pressed_texture_.is_valid() ? pressed_texture_ : normal_;
    if (!shown.is_valid()) return;
    const Vector2 at = shape_ == Shape::Circle ? centre_ - Vector2{radius_, radius_} : Vector2{};
    canvas.draw_texture_rect_region(*shown.texture, Rect2(at, get_area_size()), shown.region);
}

}  // namespace qm
