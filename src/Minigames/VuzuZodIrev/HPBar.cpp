/*
 * Draws a bar from two rectangles, a fixed backing and a fill whose width follows value over
 * maximum. Both setters store their number and call refresh, so they may come in either order.
 */
#include "Minigames/VuzuZodIrev/HPBar.h"

#include <algorithm>

#include "engine/render/FillRect.h"

namespace qm::vuzuzodirev {

namespace {
constexpr Color kBack{0x2b / 255.0, 0x21 / 255.0, 0x39 / 255.0};
constexpr Color kFill{0xc2 / 255.0, 0x4a / 255.0, 0x4a / 255.0};
}  // namespace

HPBar::HPBar() : Node2D("HPBar") {
    auto* back = add_child(std::make_unique<FillRect>("Back"));
    back->set_color(kBack);
    // One unit larger on each side than the fill, which leaves a border around it.
    back->set_position({-kWidth / 2.0 - 1.0, -1.0});
    back->set_size({kWidth + 2.0, kHeight + 2.0});
    fill_ = add_child(std::make_unique<FillRect>("Fill"));
    fill_->set_color(kFill);
    fill_->set_position({-kWidth / 2.0, 0.0});
    refresh();
}

void HPBar::set_max(double max) {
    max_ = max;
    refresh();
}

void HPBar::set_value(double value) {
    value_ = value;
    refresh();
}

void HPBar::refresh() {
    // A maximum of 0 or less gives an empty bar instead of a division by zero. A value of 5 out of
    // 20 gives 0.25, a fill 4 units wide.
    const double share = max_ > 0.0 ? std::clamp(value_ / max_, 0.0, 1.0) : 0.0;
    fill_->set_size({kWidth * share, kHeight});
}

}  // namespace qm::vuzuzodirev
