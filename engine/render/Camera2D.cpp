/*
 * Works out which part of the world shows and the transform that puts it on the canvas. A map
 * shared by all cameras holds the current one per tree, and entering, leaving and destruction keep
 * it up to date. _process moves the smoothed centre, while the view rectangle and the canvas
 * transform both read it through get_camera_screen_center(), so they agree with each other.
 */
#include "engine/render/Camera2D.h"

#include <algorithm>
#include <unordered_map>

#include "engine/core/SceneTree.h"
#include "engine/render/RenderServer.h"
#include "engine/render/ViewportStretch.h"

namespace qm {

namespace {
// The current camera of each live tree.
std::unordered_map<const SceneTree*, WeakRef<Camera2D>>& current_cameras() {
    static std::unordered_map<const SceneTree*, WeakRef<Camera2D>> cameras;
    return cameras;
}
}  // namespace

Camera2D::~Camera2D() {
    // Searches every tree's entry by address, so no entry for this camera outlives it.
    for (auto it = current_cameras().begin(); it != current_cameras().end();) {
        if (it->second.address() == this) {
            it = current_cameras().erase(it);
        } else {
            ++it;
        }
    }
}

void Camera2D::set_zoom(const Vector2& zoom) {
    // Each axis is checked alone, so {0, 2} changes only y. Zoom stays positive, which
    // get_canvas_transform needs to divide by it.
    if (zoom.x > 0.0) zoom_.x = zoom.x;
    if (zoom.y > 0.0) zoom_.y = zoom.y;
}

bool Camera2D::is_current() const {
    if (!is_inside_tree()) return wants_current_;
    return get_current(get_tree()) == this;
}

void Camera2D::make_current() {
    wants_current_ = true;
    if (is_inside_tree()) current_cameras()[get_tree()] = WeakRef<Camera2D>(this);
}

void Camera2D::clear_current() {
    wants_current_ = false;
    if (is_inside_tree() && get_current(get_tree()) == this) current_cameras().erase(get_tree());
}

Camera2D* Camera2D::get_current(const SceneTree* tree) {
    auto it = current_cameras().find(tree);
    if (it == current_cameras().end()) return nullptr;
    Camera2D* camera = it->second.get();
    // An entry counts only while its camera is still in the tree that was asked about.
    if (!camera || camera->get_tree() != tree) return nullptr;
    return camera;
}

void Camera2D::_enter_tree() {
    if (wants_current_) make_current();
    // The next _process jumps to the camera instead of gliding from where it was before.
    smoothed_valid_ = false;
}

void Camera2D::_exit_tree() {
    // Leaving the tree gives up the view but keeps the wish to be current on return.
    auto it = current_cameras().find(get_tree());
    if (it != current_cameras().end() && it->second.address() == this) current_cameras().erase(it);
}

void Camera2D::reset_smoothing() {
    smoothed_ = get_camera_position();
    smoothed_valid_ = true;
}

Vector2 Camera2D::view_size() const { return ViewportStretch::main().get_visible_size() * zoom_; }

Vector2 Camera2D::clamp_to_limits(Vector2 center) const {
    const Vector2 half = view_size() * 0.5;
    // Left and top first: a view wider than the limits keeps them at its left and top.
    if (center.x + half.x > limits_[Right]) center.x = limits_[Right] - half.x;
    // With limits 0 to 100 and a half width of 80, the right side gives a centre of 20, then the
    // left side moves it to 80: the view shows 0 to 160.
    if (center.x - half.x < limits_[Left]) center.x = limits_[Left] + half.x;
    if (center.y + half.y > limits_[Bottom]) center.y = limits_[Bottom] - half.y;
    if (center.y - half.y < limits_[Top]) center.y = limits_[Top] + half.y;
    return center;
}

Vector2 Camera2D::get_camera_position() const { return clamp_to_limits(get_global_position() + offset_); }

Vector2 Camera2D::get_camera_screen_center() const {
    if (!smoothing_ || !smoothed_valid_) return get_camera_position();
    // Clamped again because the limits or the zoom may have changed since the smoothed point was
    // stored.
    return clamp_to_limits(smoothed_);
}

void Camera2D::_process(double delta) {
    if (!smoothing_ || !smoothed_valid_) {
        reset_smoothing();
        return;
    }
    // The cap prevents overshooting on long frames. Speed 5 with a delta of 0.1 covers half the
    // remaining distance.
    const double weight = std::min(1.0, smoothing_speed_ * delta);
    smoothed_ = smoothed_.lerp(get_camera_position(), weight);
}

Rect2 Camera2D::get_visible_world_rect() const {
    const Vector2 size = view_size();
    return {get_camera_screen_center() - size * 0.5, size};
}

Transform2D Camera2D::get_canvas_transform() const {
    const Vector2 scale{1.0 / zoom_.x, 1.0 / zoom_.y};
    // Chosen so the view centre lands mid-canvas: with width 640, zoom 2 and centre 100, the
    // origin is 320 - 50 = 270, and 100 * 0.5 + 270 = 320.
    const Vector2 origin = ViewportStretch::main().get_visible_size() * 0.5 - get_camera_screen_center() * scale;
    return {{scale.x, 0.0}, {0.0, scale.y}, origin};
}

Vector2 Camera2D::window_to_world(const Vector2& window_point) const {
    const RenderServer* server = RenderServer::instance();
    const Vector2 canvas =
        server ? server->window_to_canvas(window_point) : ViewportStretch::main().output_to_canvas(window_point);
    return screen_to_world(canvas);
}

}  // namespace qm
