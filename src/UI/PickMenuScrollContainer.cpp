/*
 * Turns mouse events into scrolling: a press inside the container starts a drag, motion moves the
 * content with the pointer, and the release may start a tween that carries the scroll on.
 * watch_input drives all of it and records a time and a position for each step of the drag. At the
 * release flick_for reads those two lists to work out how long and how far the flick goes.
 */
#include "UI/PickMenuScrollContainer.h"

#include <algorithm>

#include "engine/core/OsServices.h"
#include "engine/core/Tween.h"
#include "engine/input/InputEventMouseButton.h"
#include "engine/input/InputEventMouseMotion.h"
#include "engine/input/InputRouter.h"

namespace qm {

PickMenuScrollContainer::PickMenuScrollContainer(std::string name) : ScrollContainer(std::move(name)) {}

// Measures the travel from the oldest sample inside the window to the release. With samples at 0,
// 50, 120 and 180 ms and a release at 200, the walk stops at the 120 ms sample. A travel of 200
// pixels from there gives 0.2 seconds and a scroll change of -600; from 300 pixels up the time
// stays at 0.3. The window is added to the sample's time because now_ms minus the window would
// wrap, being unsigned, when now_ms is under 100.
PickMenuScrollContainer::Flick PickMenuScrollContainer::flick_for(const std::vector<uint64_t>& times,
                                                                  const std::vector<Vector2>& positions,
                                                                  uint64_t now_ms, const Vector2& release) {
    Flick flick;
    if (times.empty() || times.size() != positions.size()) return flick;
    // Walk back from the newest sample while the samples are no older than the window.
    size_t start = times.size() - 1;
    while (start > 0 && times[start - 1] + kFlickWindowMs >= now_ms) --start;
    if (times[start] + kFlickWindowMs < now_ms) return flick;
    const Vector2 travel = release - positions[start];
    flick.seconds = std::min(kMaxFlickSeconds, travel.length() / kFlickPixelsPerSecond);
    flick.scroll_change = travel * (-flick.seconds * kFlickTravelFactor);
    return flick;
}

void PickMenuScrollContainer::set_scroll_offsets(const Vector2& offsets) {
    set_h_scroll(offsets.x);
    set_v_scroll(offsets.y);
}

void PickMenuScrollContainer::_ready() {
    InputRouter::add_watcher([this](const InputEvent& event) { watch_input(event); }, this);
}

void PickMenuScrollContainer::watch_input(const InputEvent& event) {
    if (!is_shown()) return;
    const uint64_t now = OsServices::get().get_ticks_msec();
    if (const auto* button = dynamic_cast<const InputEventMouseButton*>(&event)) {
        const Vector2 at = button->get_position();
        if (button->is_pressed()) {
            if (!get_screen_rect().has_point(at)) return;
            // A flick still running would go on writing the offsets and fight the new drag.
            if (flick_) flick_->kill();
            swiping = true;
            swipe_start = scroll_offsets();
            swipe_mouse_start = at;
            swipe_mouse_times = {now};
            swipe_mouse_positions = {at};
            return;
        }
        if (!swiping) return;
        swipe_mouse_times.push_back(now);
        swipe_mouse_positions.push_back(at);
        // The release is itself the newest sample, so a pointer that rested for more than the
        // window before letting go has no travel, and no flick starts.
        const Flick flick = flick_for(swipe_mouse_times, swipe_mouse_positions, now, at);
        if (flick.seconds > 0.0) {
            flick_ = Tween::create(this);
            flick_->set_pause_mode(TweenPauseMode::Process);
            flick_->tween_method<Vector2>([this](const Vector2& v) { set_scroll_offsets(v); }, scroll_offsets(),
                                          scroll_offsets() + flick.scroll_change, flick.seconds)
                .set_trans(TransitionType::Linear);
        }
        swiping = false;
        return;
    }
    if (const auto* motion = dynamic_cast<const InputEventMouseMotion*>(&event)) {
        if (!swiping) return;
        const Vector2 at = motion->get_position();
        // Counted from the start of the drag, not from the last event: starting at offset 100, a
        // pointer 30 pixels further down gives 70.
        set_scroll_offsets(swipe_start - (at - swipe_mouse_start));
        swipe_mouse_times.push_back(now);
        swipe_mouse_positions.push_back(at);
    }
}

}  // namespace qm
