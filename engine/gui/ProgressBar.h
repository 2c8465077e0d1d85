#pragma once
#include "engine/gui/Range.h"

namespace qm {

// A bar filled from the left by the value's share of its range, optionally with the
// percentage written on it.
class ProgressBar : public Range {
public:
    explicit ProgressBar(std::string name = "ProgressBar");

    bool is_percent_visible() const { return percent_visible_; }
    void set_percent_visible(bool on);

    Vector2 get_minimum_size() const override;
    void _draw(Canvas& canvas) override;

private:
    bool percent_visible_ = false;
};

}  // namespace qm
