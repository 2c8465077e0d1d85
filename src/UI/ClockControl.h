#pragma once
#include <memory>

#include "engine/gui/Control.h"

namespace qm {

class AnimationPlayer;
class Clock;
class Timer;
class Tween;

// The clock that comes up late at night (from 23:00) and pulses until the player sleeps; with
// "always_show_ui" it stays up all the time and only its pulse comes and goes.
class ClockControl : public Control {
public:
    static constexpr double kFadeSeconds = 0.3;
    static constexpr double kStartupSeconds = 1.0;
    static constexpr double kLateHour = 23.0;
    static constexpr double kLateUntil = 1.0;
    static constexpr double kPulseSeconds = 1.0;
    static constexpr double kPulseScale = 1.15;
    static constexpr const char* kPanel = "assets/ui/panel.png";
    static constexpr double kSide = 24.0;

    ClockControl();
    ~ClockControl() override;

    void _ready() override;

    void set_always_show_ui(bool on);
    // The night has grown late: the clock comes up and pulses (the player awake).
    void late();
    // Whether an hour counts as late at start-up.
    static bool is_late_hour(double hour);

    bool is_waiting_for_sleep() const { return waiting_for_sleep_; }
    Clock* get_clock() const { return clock_; }
    AnimationPlayer* get_animation_player() const { return animation_; }
    Timer* get_startup_timer() const { return startup_timer_; }

private:
    void fade(double to, bool hide_when_done);
    void on_player_asleep();

    Clock* clock_ = nullptr;
    AnimationPlayer* animation_ = nullptr;
    Timer* startup_timer_ = nullptr;
    std::shared_ptr<Tween> tween_;
    bool always_show_ui_ = false;
    bool waiting_for_sleep_ = false;
};

}  // namespace qm
