/*
 * Shows one child through a clipped window and moves it by an offset held in scroll_. Wheel, drag,
 * flick, tween and focus following all end in set_scroll, which clamps the offset, shifts the
 * child and puts the grabber where it belongs. A drag runs from _take_pointer through motion
 * events in _gui_input to the release, and the speed gathered on the way becomes a flick that
 * _process plays out. Each new source of movement calls stop_motion first, so two of them do not
 * pull at the offset together.
 */
#include "engine/gui/ScrollContainer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Tween.h"
#include "engine/gui/Gui.h"
#include "engine/gui/Panel.h"
#include "engine/input/InputEventMouseButton.h"
#include "engine/input/InputEventMouseMotion.h"

namespace qm {

ScrollContainer::ScrollContainer(std::string name) : Container(std::move(name)) {
    set_mouse_filter(MouseFilter::Stop);
    set_clip_contents(true);
    auto grabber = std::make_unique<Panel>("Grabber");
    grabber->set_style("scroll_grabber");
    grabber->set_mouse_filter(MouseFilter::Ignore);
    grabber->set_z_index(1);  // above the content, which is added after it
    // The child list owns the grabber; this plain pointer is kept so that content() can tell it
    // from the real content.
    grabber_ = add_child(std::move(grabber));
    Gui::get().focus_changed.connect(this, [this](Control* focused) {
        // The flag is read at each focus change, so set_follow_focus needs no reconnecting.
        if (follow_focus_ && focused && is_ancestor_of(focused)) ensure_control_visible(focused, kFocusRingReach);
    });
}

// The first laid-out child besides the grabber is the content; later ones are not placed by this
// container. Null while there is none, which callers check.
Control* ScrollContainer::content() const {
    for (Control* c : laid_out_children()) {
        if (c != grabber_) return c;
    }
    return nullptr;
}

Vector2 ScrollContainer::get_minimum_size() const {
    // Along a scrolling axis the window can be as small as wanted.
    const Control* c = content();
    const Vector2 child = c ? c->get_combined_minimum_size() : Vector2{};
    // With sideways scrolling off, the bar's room is added so that the content still gets its own
    // minimum width after layout_children takes that room away.
    return {h_enabled_ ? 0.0 : child.x + bar_room(), v_enabled_ ? 0.0 : child.y};
}

Vector2 ScrollContainer::get_max_scroll() const {
    const Control* c = content();
    if (!c) return {};
    // Content 500 high in a window 200 high can scroll by 300; content smaller than the window
    // gives 0, not a negative limit that would upset the clamp.
    return {std::max(0.0, c->get_size().x - get_size().x), std::max(0.0, c->get_size().y - get_size().y)};
}

void ScrollContainer::set_scroll(const Vector2& scroll) {
    const Vector2 max = get_max_scroll();
    const Vector2 s{h_enabled_ ? std::clamp(scroll.x, 0.0, max.x) : 0.0, v_enabled_ ? std::clamp(scroll.y, 0.0, max.y) : 0.0};
    // An unchanged offset skips placing the child and grabber too, so a change of size alone needs
    // the reset done in layout_children.
    if (s == scroll_) return;
    scroll_ = s.round();
    if (Control* c = content()) fit_child_in_rect(c, Rect2(-scroll_, c->get_size()));
    place_grabber();
}

void ScrollContainer::set_v_scroll(double value) { set_scroll({scroll_.x, value}); }
void ScrollContainer::set_h_scroll(double value) { set_scroll({value, scroll_.y}); }

void ScrollContainer::set_h_scroll_enabled(bool on) {
    h_enabled_ = on;
    child_layout_changed();
}

void ScrollContainer::set_content_clear_of_bar(bool on) {
    clear_of_bar_ = on;
    child_layout_changed();
}

double ScrollContainer::bar_room() const {
    return clear_of_bar_ && v_enabled_ ? theme_constant("scroll_bar_width") + kBarGap : 0.0;
}

void ScrollContainer::set_v_scroll_enabled(bool on) {
    v_enabled_ = on;
    child_layout_changed();
}

void ScrollContainer::layout_children() {
    Control* c = content();
    if (!c) {
        place_grabber();
        return;
    }
    const Vector2 min = c->get_combined_minimum_size();
    const double width = get_size().x - bar_room();
    const Vector2 size{h_enabled_ ? std::max(min.x, width) : width,
                       v_enabled_ ? std::max(min.y, get_size().y) : get_size().y};
    // The child is sized before set_scroll runs, because the scroll limits are worked out from its
    // size.
    fit_child_in_rect(c, Rect2(-scroll_, size));
    const Vector2 kept = scroll_;
    // No clamped offset is negative, so this value gets past the equality check in set_scroll and
    // forces the child and grabber to be placed.
    scroll_ = {-1, -1};  // placed again within the new limits
    set_scroll(kept);
}

// Ends a running tween and a flick, but leaves a drag's state alone.
void ScrollContainer::stop_motion() {
    if (tween_) tween_->kill();
    tween_.reset();
    flick_ = {};
}

void ScrollContainer::scroll_to(const Vector2& target, double seconds, TransitionType trans, EaseType ease) {
    stop_motion();
    if (seconds <= 0.0 || !is_inside_tree()) {
        set_scroll(target);
        return;
    }
    tween_ = Tween::create(this);
    // Every step goes through set_scroll, so a target beyond the content simply holds at the
    // limit.
    tween_->tween_method<Vector2>([this](const Vector2& v) { set_scroll(v); }, scroll_, target, seconds)
        .set_trans(trans)
        .set_ease(ease);
}

void ScrollContainer::ensure_control_visible(const Control* control, double margin) {
    if (!control || !is_ancestor_of(control)) return;
    // The control's rectangle in the window's coordinates.
    const Transform2D to_window = get_global_transform().affine_inverse() * control->get_global_transform();
    // Going through the window's inverse transform cancels any scale or offset shared with its
    // parents, so the rectangle compares directly with get_size().
    const Rect2 r = bounding_box(to_window, Rect2({}, control->get_size())).grow(margin);
    Vector2 target = scroll_;
    const Vector2 size = get_size();
    // In a window 100 high, a control from 90 to 120 moves the scroll by 20. One from 30 to 180 is
    // too tall to fit, so the smaller value, 30, brings its top to the window's top instead of
    // pushing it out of view.
    if (r.position.y < 0) target.y += r.position.y;
    else if (r.end().y > size.y) target.y += std::min(r.end().y - size.y, r.position.y);
    if (r.position.x < 0) target.x += r.position.x;
    else if (r.end().x > size.x) target.x += std::min(r.end().x - size.x, r.position.x);
    stop_motion();
    set_scroll(target);
}

// A motion of {3, -10} counts as vertical, and is wanted only if that axis is enabled and has
// something to scroll. Equal parts count for both axes.
bool ScrollContainer::_wants_pointer_drag(const Vector2& motion) const {
    const Vector2 max = get_max_scroll();
    const bool along_v = v_enabled_ && max.y > 0 && std::abs(motion.y) >= std::abs(motion.x);
    const bool along_h = h_enabled_ && max.x > 0 && std::abs(motion.x) >= std::abs(motion.y);
    return along_v || along_h;
}

void ScrollContainer::_take_pointer(const Vector2& local) {
    stop_motion();
    dragging_ = true;
    // The first motion event is measured from this point and time; values left from an earlier
    // drag would make the content jump.
    drag_last_ = local;
    drag_last_ms_ = SDL_GetTicks64();
    velocity_ = {};
    scroll_started.emit();
}

void ScrollContainer::_press_cancelled() {
    // Without a drag there was no matching scroll_started, so nothing is emitted.
    if (!dragging_) return;
    dragging_ = false;
    velocity_ = {};
    scroll_ended.emit();
}

void ScrollContainer::_gui_input(InputEvent& event) {
    if (auto* mb = dynamic_cast<InputEventMouseButton*>(&event)) {
        const int b = mb->get_button_index();
        if (mb->is_pressed() && (b == MOUSE_BUTTON_WHEEL_UP || b == MOUSE_BUTTON_WHEEL_DOWN)) {
            stop_motion();
            // Wheel up lowers the offset: a factor of 2 gives a step of -64 pixels.
            const double step = kWheelStep * mb->get_factor() * (b == MOUSE_BUTTON_WHEEL_UP ? -1 : 1);
            // With vertical scrolling off, the same wheel moves the content sideways.
            if (v_enabled_) set_v_scroll(scroll_.y + step);
            else set_h_scroll(scroll_.x + step);
            event.set_handled();
            return;
        }
        if (b == MOUSE_BUTTON_LEFT && !mb->is_pressed() && dragging_) {
            dragging_ = false;
            flick_ = velocity_;
            // A slow release ends the scroll here; a faster one leaves scroll_ended to _process,
            // when the flick has died down.
            if (flick_.length() < kFlickStopSpeed) {
                flick_ = {};
                scroll_ended.emit();
            }
            event.set_handled();
        }
        return;
    }
    if (auto* mm = dynamic_cast<InputEventMouseMotion*>(&event); mm && dragging_) {
        const Vector2 delta = mm->get_position() - drag_last_;
        drag_last_ = mm->get_position();
        const uint64_t now = SDL_GetTicks64();
        // Moves arrive at most once a frame.
        const double dt = std::max(kMinMoveSeconds, static_cast<double>(now - drag_last_ms_) / 1000.0);
        drag_last_ms_ = now;
        // The content follows the finger: moving it up scrolls down.
        set_scroll(scroll_ - delta);
        // Averaging evens out jerky moves: from rest, two moves at 600 pixels per second give 300,
        // then 450. The lower limit on dt also prevents a division by zero when two moves share a
        // millisecond.
        velocity_ = velocity_.lerp(-delta / dt, kVelocitySmoothing);
        event.set_handled();
    }
}

void ScrollContainer::_process(double delta) {
    Container::_process(delta);
    if (flick_ == Vector2{}) return;
    const Vector2 before = scroll_;
    set_scroll(scroll_ + flick_ * delta);
    // The power makes the slowdown independent of the frame rate: a speed of 1000 is down to 50
    // after one second, however many frames that took.
    flick_ *= std::pow(1.0 - kFlickFriction, delta);
    // Stopped by friction or by the end of the content.
    if (flick_.length() < kFlickStopSpeed || scroll_ == before) {
        flick_ = {};
        scroll_ended.emit();
    }
}

void ScrollContainer::place_grabber() {
    const Control* c = content();
    const Vector2 size = get_size();
    const bool shown = v_enabled_ && c && c->get_size().y > size.y;
    grabber_->set_visible(shown);
    if (!shown) return;
    const double bar = theme_constant("scroll_bar_width");
    // The grabber's share of the window matches the window's share of the content: 100 high over
    // 400 gives 25, but never less than the bar's width.
    const double h = std::floor(std::max(bar, size.y * size.y / c->get_size().y));
    // Halfway down that example, at 150 of 300, the grabber sits at 37. The divisor is kept at 1
    // or more for an overflow of less than a pixel.
    const double y = std::floor((size.y - h) * (scroll_.y / std::max(1.0, get_max_scroll().y)));
    fit_child_in_rect(grabber_, Rect2(size.x - bar, y, bar, h));
}

}  // namespace qm
