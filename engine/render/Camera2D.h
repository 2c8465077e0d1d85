#pragma once
#include "engine/core/Node2D.h"
#include "engine/core/Rect2.h"
#include "engine/core/WeakRef.h"

namespace qm {

// The view onto the world. The camera's position (plus `offset`) is the centre of the screen.
// Zoom is world size over screen size: 0.5 shows half as much world, twice as large; 2 shows
// twice as much. With smoothing the view follows the camera's position at `smoothing_speed`
// per second instead of at once. Limits keep the view inside a world rectangle. One camera of
// a tree is current; without one the world's origin is the top-left corner of the screen.
class Camera2D : public Node2D {
public:
    static constexpr double kDefaultSmoothingSpeed = 5.0;
    static constexpr int kNoLimit = 10000000;

    explicit Camera2D(std::string name = "Camera2D") : Node2D(std::move(name)) {}
    ~Camera2D() override;

    const Vector2& get_zoom() const { return zoom_; }
    // Non-positive parts are ignored.
    void set_zoom(const Vector2& zoom);
    const Vector2& get_offset() const { return offset_; }
    void set_offset(const Vector2& offset) { offset_ = offset; }

    bool is_current() const;
    // Makes this the tree's current camera (at once when inside a tree, else when it enters).
    void make_current();
    void clear_current();
    void set_current(bool on) { on ? make_current() : clear_current(); }
    // The current camera of the tree, or null.
    static Camera2D* get_current(const SceneTree* tree);

    bool is_smoothing_enabled() const { return smoothing_; }
    void set_smoothing_enabled(bool on) { smoothing_ = on; }
    double get_smoothing_speed() const { return smoothing_speed_; }
    void set_smoothing_speed(double speed) { smoothing_speed_ = speed; }
    // Jumps the view to the camera's position, skipping the smoothing once.
    void reset_smoothing();

    // Limit per side in world pixels: 0 left, 1 top, 2 right, 3 bottom.
    enum Side { Left = 0, Top = 1, Right = 2, Bottom = 3 };
    int get_limit(Side side) const { return limits_[side]; }
    void set_limit(Side side, int value) { limits_[side] = value; }

    // The world point at the centre of the view after smoothing and limits.
    Vector2 get_camera_screen_center() const;
    // Where the view aims before smoothing: the position plus the offset, inside the limits.
    Vector2 get_camera_position() const;
    // The world rectangle that shows.
    Rect2 get_visible_world_rect() const;
    // World to canvas units (the visible canvas of ViewportStretch::main()).
    Transform2D get_canvas_transform() const;
    Vector2 world_to_screen(const Vector2& world) const { return get_canvas_transform().xform(world); }
    Vector2 screen_to_world(const Vector2& screen) const { return get_canvas_transform().xform_inv(screen); }
    // A point in window coordinates (what SDL's mouse and touch events give; Input's pointer
    // positions are canvas units already, for screen_to_world) in the world: through the
    // running render server's stretch, or the plain stretch without one.
    Vector2 window_to_world(const Vector2& window_point) const;

    // Subclasses that override these hooks must call them too: they move the smoothed view
    // and keep track of the current camera.
    void _process(double delta) override;
    void _enter_tree() override;
    void _exit_tree() override;

private:
    Vector2 view_size() const;
    Vector2 clamp_to_limits(Vector2 center) const;

    Vector2 zoom_{1.0, 1.0};
    Vector2 offset_{};
    bool smoothing_ = false;
    double smoothing_speed_ = kDefaultSmoothingSpeed;
    int limits_[4] = {-kNoLimit, -kNoLimit, kNoLimit, kNoLimit};
    bool wants_current_ = false;
    bool smoothed_valid_ = false;
    Vector2 smoothed_{};
};

}  // namespace qm
