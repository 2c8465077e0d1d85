#pragma once
#include <array>

#include "engine/gui/Container.h"

namespace qm {

// Every child fills the container less a margin on each side.
class MarginContainer : public Container {
public:
    explicit MarginContainer(std::string name = "MarginContainer") : Container(std::move(name)) {}

    double get_margin(Side side) const { return margins_[static_cast<int>(side)]; }
    void set_margin(Side side, double pixels);
    void set_margins(double all);

    Vector2 get_minimum_size() const override;

protected:
    void layout_children() override;

private:
    std::array<double, 4> margins_{0, 0, 0, 0};
};

}  // namespace qm
