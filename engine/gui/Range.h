#pragma once
#include "engine/gui/Control.h"

namespace qm {

// A value between a minimum and a maximum, kept to whole steps: what sliders and progress
// bars show.
class Range : public Control {
public:
    explicit Range(std::string name = "Range") : Control(std::move(name)) {}

    double get_min() const { return min_; }
    void set_min(double min);
    double get_max() const { return max_; }
    void set_max(double max);
    // 0 lets the value take any real.
    double get_step() const { return step_; }
    void set_step(double step);
    double get_value() const { return value_; }
    // Clamped into the range and rounded to the step; emits `value_changed` when it changes.
    void set_value(double value);
    // The value as given, held within min to max but not put on a step: a stored setting
    // shows as it is (a step of 1 would move 77.8 to 78).
    void set_value_unsnapped(double value);
    // Where the value stands from 0 (minimum) to 1 (maximum).
    double get_ratio() const;
    void set_ratio(double ratio);

    Signal<double> value_changed;

private:
    double min_ = 0.0;
    double max_ = 100.0;
    double step_ = 1.0;
    double value_ = 0.0;
};

}  // namespace qm
