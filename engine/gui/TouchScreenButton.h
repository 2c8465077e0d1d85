#pragma once
#include <string>

#include "engine/core/Node2D.h"
#include "engine/core/Signal.h"
#include "engine/gui/TextureRegion.h"

namespace qm {

// An on-screen button for touch screens that any finger can hold while other fingers hold
// other buttons (a stick, a run button, a tap on the world): each button keeps the finger that
// pressed it until that finger lifts. Its area is a circle or a rectangle in its own
// coordinates, so it grows and shrinks with its scale; it draws its normal or pressed picture.
// Pressing may also press an input action, as a device would. A held button that is hidden or
// stops processing (paused) lets go, its release sent.
class TouchScreenButton : public Node2D {
public:
    enum class Shape { Circle, Rectangle };

    explicit TouchScreenButton(std::string name = "TouchScreenButton");
    ~TouchScreenButton() override;

    // A circle of `radius` around `centre`, or the rectangle from (0, 0) to `size`.
    void set_circle(const Vector2& centre, double radius);
    void set_rectangle(const Vector2& size);
    Shape get_shape() const { return shape_; }
    // The picture's size and the shape's: the rectangle, or the circle's bounding square.
    Vector2 get_area_size() const;

    void set_normal_texture(TextureRegion texture);
    void set_pressed_texture(TextureRegion texture);
    // The action pressed while the button is held (none when empty).
    void set_action(std::string action) { action_ = std::move(action); }
    const std::string& get_action() const { return action_; }

    // Whether a screen point (in the layer's coordinates) lies on the button.
    bool has_point(const Vector2& screen_point) const;
    bool is_pressed() const { return finger_ >= 0; }
    int get_finger() const { return finger_; }
    // Lets go of the finger (nothing when not held).
    void release();

    void _ready() override;
    void _input(InputEvent& event) override;
    void _exit_tree() override;
    void _draw(Canvas& canvas) override;

    Signal<> pressed;
    Signal<> released;

private:
    void check_still_held();

    Shape shape_ = Shape::Rectangle;
    Vector2 size_{};
    Vector2 centre_{};
    double radius_ = 0.0;
    TextureRegion normal_;
    TextureRegion pressed_texture_;
    std::string action_;
    int finger_ = -1;
};

}  // namespace qm
