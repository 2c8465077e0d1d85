/*
 * Declares a small two-rectangle bar that keeps a maximum and a value and redraws on each change.
 */
#pragma once
#include "engine/core/Node2D.h"

namespace qm {
class FillRect;
}

namespace qm::vuzuzodirev {

// The thin health bar over a big slime.
class HPBar : public Node2D {
public:
    static constexpr double kWidth = 16.0;
    static constexpr double kHeight = 2.0;

    HPBar();

    void set_max(double max);
    void set_value(double value);
    double get_max() const { return max_; }
    double get_value() const { return value_; }

private:
    void refresh();

    FillRect* fill_ = nullptr;
    // Starting with both numbers at 1 shows a full bar until a setter is called.
    double max_ = 1.0;
    double value_ = 1.0;
};

}  // namespace qm::vuzuzodirev
