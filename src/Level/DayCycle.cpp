#include "Level/DayCycle.h"

#include <cmath>

#include "engine/core/MathUtils.h"
#include "engine/core/ProjectSettings.h"

namespace qm {

DayCycle::DayCycle() : Node(kName) {}

void DayCycle::_ready() {
    if (ProjectSettings::is_debug_build() && ProjectSettings::get_bool("custom/debug/save_disabled")) {
        days_passed = kDebugDaysPassed;
    }
}

void DayCycle::_process(double delta) {
    if (!running_) return;
    hour_ = std::fmod(hour_ + delta * kHoursPerDay / kDayDurationSec, kHoursPerDay);
}

void DayCycle::startup() {
    running_ = true;
    // A debug build starts its days at noon.
    hour_ = ProjectSettings::is_debug_build() ? kNoonHour : kIdleHour;
}

double DayCycle::get_day_position() const { return running_ ? hour_ : kIdleHour; }

void DayCycle::set_day_position(double hour) { hour_ = math::clamp(hour, 0.0, kHoursPerDay); }

bool DayCycle::is_daytime() const {
    const double hour = get_day_position();
    return hour > kDayStartHour && hour < kDayEndHour;
}

void DayCycle::reset() { hour_ = kNoonHour; }

void DayCycle::restart() {
    days_passed = 0;
    running_ = false;
    hour_ = kIdleHour;
}

}  // namespace qm
