/*
 * Keeps value_ within min_ and max_; changes to the bounds or step pass the value through
 * set_value again, which may snap it and emit value_changed.
 */
#include "engine/gui/Range.h"

#include <algorithm>
#include <cmath>

namespace qm {

void Range::set_min(double min) {
    min_ = min;
    max_ = std::max(max_, min_);
    set_value(value_);
}

void Range::set_max(double max) {
    max_ = std::max(max, min_);
    set_value(value_);
}

void Range::set_step(double step) {
    step_ = std::max(0.0, step);
    set_value(value_);
}

void Range::set_value(double value) {
    if (!std::isfinite(value)) return;
    // Steps count from the minimum: with minimum 1 and step 5, 7 becomes 6. Clamping follows, as
    // rounding can overshoot: 10 in 0 to 10 by 4 rounds to 12, then returns to 10.
    if (step_ > 0.0) value = min_ + std::round((value - min_) / step_) * step_;
    value = std::clamp(value, min_, max_);
    if (value == value_) return;
    value_ = value;
    value_changed.emit(value_);
}

void Range::set_value_unsnapped(double value) {
    if (!std::isfinite(value)) return;
    value = std::clamp(value, min_, max_);
    if (value == value_) return;
    value_ = value;
    value_changed.emit(value_);
}

double Range::get_ratio() const { return max_ > min_ ? (value_ - min_) / (max_ - min_) : 0.0; }

void Range::set_ratio(double ratio) { set_value(min_ + std::clamp(ratio, 0.0, 1.0) * (max_ - min_)); }

}  // namespace qm
