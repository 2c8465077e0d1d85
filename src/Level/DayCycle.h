#pragma once
#include "engine/core/Node.h"
#include "engine/core/Signal.h"

namespace qm {

// The game clock: the hour of the day (0 to 24) and the count of finished days. This is the
// clock's outward face (its fields, lookups and signals); the day animation with its hourly
// callbacks, the tints, the ambience and the daily step come with the island's day cycle.
class DayCycle : public Node {
public:
    static constexpr const char* kName = "DayCycle";
    // Real seconds per day.
    static constexpr int kDayDurationSec = 750;
    static constexpr double kHoursPerDay = 24.0;
    // The hour shown while the clock is stopped, and where a new day's clock starts.
    static constexpr double kIdleHour = 9.0;
    // Where reset puts the clock.
    static constexpr double kNoonHour = 12.0;
    // Daytime is strictly between these hours.
    static constexpr double kDayStartHour = 4.0;
    static constexpr double kDayEndHour = 20.0;
    // Finished days in a debug build that runs without saving.
    static constexpr int kDebugDaysPassed = 30;

    DayCycle();

    void _ready() override;
    void _process(double delta) override;

    // Finished days; +1 at every day end.
    int days_passed = 0;

    // Starts the clock for a level at kIdleHour (noon in a debug build).
    void startup();
    // The hour; kIdleHour while the clock is stopped.
    double get_day_position() const;
    // Moves the clock to the hour, held within 0 to 24.
    void set_day_position(double hour);
    bool is_daytime() const;
    // Back to the title state: no days, clock stopped.
    void restart();
    // Seeks the clock to noon (a world made from the developer console).
    void reset();

    Signal<> day_cycle_morning;
    Signal<> day_cycle_evening;
    Signal<> day_cycle_late;
    Signal<> day_cycle_finished;
    Signal<> wake_up;
    Signal<> force_nightlight;
    Signal<> cancel_force_nightlight;

private:
    bool running_ = false;
    double hour_ = kIdleHour;
};

}  // namespace qm
