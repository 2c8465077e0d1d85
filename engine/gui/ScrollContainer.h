#pragma once
#include <memory>

#include "engine/core/Easing.h"
#include "engine/gui/Container.h"

namespace qm {

class Panel;
class Tween;

// A window onto a larger child: the child is at least as large as the window, is moved by the
// scroll, and is cut to the window when drawn. The scroll is set at once, tweened to a target,
// moved by the wheel, or dragged by the pointer or a finger anywhere over the child (a press on
// a button inside that turns into a drag scrolls instead of pressing), carrying on after the
// release and slowing down (a flick). With `follow_focus` a focused control inside is scrolled
// into view, its focus ring too.
class ScrollContainer : public Container {
public:
    // Pixels one wheel notch scrolls.
    static constexpr double kWheelStep = 32.0;
    // A flick loses this share of its speed per second.
    static constexpr double kFlickFriction = 0.95;
    // Below this speed (pixels per second) a flick stops.
    static constexpr double kFlickStopSpeed = 20.0;
    // The shortest time between two pointer moves that the flick speed assumes.
    static constexpr double kMinMoveSeconds = 1.0 / 60.0;
    // How much of the pointer's last moves the flick speed remembers per move.
    static constexpr double kVelocitySmoothing = 0.5;

    // Room left between the content and the vertical bar when the content is kept clear of it.
    static constexpr double kBarGap = 10.0;

    // The window always clips its content.
    explicit ScrollContainer(std::string name = "ScrollContainer");

    double get_v_scroll() const { return scroll_.y; }
    void set_v_scroll(double value);
    double get_h_scroll() const { return scroll_.x; }
    void set_h_scroll(double value);
    // The largest scroll each way (the child's size less the window's).
    Vector2 get_max_scroll() const;
    // Moves the scroll to `target` over `seconds` along the curve given.
    void scroll_to(const Vector2& target, double seconds, TransitionType trans = TransitionType::Quad,
                   EaseType ease = EaseType::InOut);
    bool is_h_scroll_enabled() const { return h_enabled_; }
    void set_h_scroll_enabled(bool on);
    bool is_v_scroll_enabled() const { return v_enabled_; }
    void set_v_scroll_enabled(bool on);
    // The vertical bar lies over the content's right edge; kept clear, the content is laid
    // narrower by the bar and kBarGap, so a page of wrapped text never runs under it.
    bool is_content_clear_of_bar() const { return clear_of_bar_; }
    void set_content_clear_of_bar(bool on);
    bool is_following_focus() const { return follow_focus_; }
    void set_follow_focus(bool on) { follow_focus_ = on; }
    // Scrolls the least distance that brings a control inside into view, with `margin` pixels
    // round it (following the focus keeps room for the focus ring).
    void ensure_control_visible(const Control* control, double margin = 0.0);
    // The pointer is dragging the scroll now, or a flick is still moving it.
    bool is_drag_scrolling() const { return dragging_ || flick_.length() > 0.0; }

    Vector2 get_minimum_size() const override;
    void _gui_input(InputEvent& event) override;
    bool _wants_pointer_drag(const Vector2& screen_motion) const override;
    void _take_pointer(const Vector2& local) override;
    // The release never came (it happened outside the window): the drag ends where it is,
    // without a flick, so later moves over the window do not scroll it.
    void _press_cancelled() override;
    void _process(double delta) override;

    Signal<> scroll_started;
    Signal<> scroll_ended;

protected:
    void layout_children() override;

private:
    Control* content() const;
    void set_scroll(const Vector2& scroll);
    void stop_motion();
    // The grabber shows where the window is along the content.
    void place_grabber();
    // The width the content leaves free for the bar.
    double bar_room() const;

    Vector2 scroll_{};
    bool h_enabled_ = false;
    bool v_enabled_ = true;
    bool follow_focus_ = false;
    bool clear_of_bar_ = false;
    bool dragging_ = false;
    Vector2 drag_last_{};
    Vector2 velocity_{};
    Vector2 flick_{};
    uint64_t drag_last_ms_ = 0;
    std::shared_ptr<Tween> tween_;
    Panel* grabber_ = nullptr;
};

}  // namespace qm
