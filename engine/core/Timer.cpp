/*
 * Counts a node's wait time down in either the process or the physics update and emits on expiry.
 * A time left of 0 or less means stopped, so starting is just loading the wait time.
 */
#include "engine/core/Timer.h"

#include <cmath>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/TimeSlack.h"

namespace qm {

Timer::Timer(std::string name, double wait_time, bool one_shot)
    : Node(std::move(name)), wait_time_(wait_time), one_shot_(one_shot) {}

void Timer::set_wait_time(double seconds) {
    // Written as a negation so that NaN is refused too.
    if (!(seconds > 0.0)) {
        Log::error("Timer " + get_name() + ": the wait time must be above 0");
        return;
    }
    wait_time_ = seconds;
}

void Timer::start(double seconds) {
    if (seconds > 0.0) wait_time_ = seconds;
    if (!(wait_time_ > 0.0)) {
        Log::error("Timer " + get_name() + ": cannot start with a wait time of 0 or less");
        return;
    }
    time_left_ = wait_time_;
}

void Timer::_ready() {
    if (autostart_) start();
}

void Timer::_process(double delta) {
    if (callback_ == ProcessCallback::Idle) count(delta);
}

void Timer::_physics_process(double delta) {
    if (callback_ == ProcessCallback::Physics) count(delta);
}

void Timer::count(double delta) {
    if (paused_ || time_left_ <= 0.0) return;
    time_left_ -= delta;
    if (time_left_ > kTimeSlack) return;
    if (one_shot_) {
        time_left_ = 0.0;
    } else {
        // One timeout a frame; a frame longer than the wait keeps the rhythm of the
        // following ones instead of firing a burst.
        const double overshoot = -time_left_;
        // With a wait of 1.0, an overshoot of 0.25 or 2.25 both leave 0.75 to go.
        time_left_ = wait_time_ - std::fmod(overshoot > 0.0 ? overshoot : 0.0, wait_time_);
    }
    // Emitted last, so a handler's `start` or `stop` is not overwritten.
    timeout.emit();
}

}  // namespace qm
