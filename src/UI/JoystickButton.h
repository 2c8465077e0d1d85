#pragma once
#include <limits>
#include <memory>

#include "engine/core/Node2D.h"

namespace qm {

class Sprite;
class Tween;

// The floating stick of the touch controls: a finger put down within its boundary brings the
// stick under it, dragging moves the knob (held on the boundary circle), and the direction is
// the knob's offset beyond the dead zone. Every distance scales with the stick.
class JoystickButton : public Node2D {
public:
    static constexpr const char* kSheet = "assets/ui/touch_controls.png";
    static constexpr double kFrameSide = 48.0;
    static constexpr int kBaseFrame = 0;
    static constexpr int kKnobFrame = 1;
    static constexpr double kBoundary = 24.0;
    static constexpr double kDeadZone = 5.0;
    static constexpr double kKnobRadius = 10.0;
    static constexpr double kKnobHomeSeconds = 0.3;
    static constexpr Vector2 kNoTouch{std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity()};

    JoystickButton();
    ~JoystickButton() override;

    int ongoing_drag = -1;
    int ongoing_touch = -1;
    bool is_touching = false;
    bool is_dragging = false;
    Vector2 touch_center = kNoTouch;
    Vector2 orig_position{};
    bool has_orig_position = false;
    double boundary = kBoundary;
    double deadzone = kDeadZone;
    Vector2 radius{kKnobRadius, kKnobRadius};

    void _input(InputEvent& event) override;

    Vector2 get_direction() const;
    bool has_touch_center() const;
    // Whether this finger is the stick's.
    bool holds_finger(int finger) const { return finger >= 0 && (finger == ongoing_touch || finger == ongoing_drag); }
    Node2D* get_center_position() const { return center_; }
    Sprite* get_knob() const { return knob_; }

private:
    double scale_x() const;
    Node2D* container() const;
    void press(int index, const Vector2& at);
    void drag(int index, const Vector2& at);
    void release_touch();
    void release_drag();

    Sprite* knob_ = nullptr;
    Node2D* center_ = nullptr;
    std::shared_ptr<Tween> tween_;
};

}  // namespace qm
