#pragma once
#include "engine/core/Node2D.h"

namespace qm {

// Draws its children in the order of their y position, lowest first, so things further down
// the screen cover those behind them. A YSort child of a YSort is sorted together with its
// parent's children, as one group.
class YSort : public Node2D {
public:
    explicit YSort(std::string name = "YSort") : Node2D(std::move(name)) { set_draw_kind(DrawKind::YSort); }

    bool is_sort_enabled() const { return sort_enabled_; }
    void set_sort_enabled(bool on) { sort_enabled_ = on; }

private:
    bool sort_enabled_ = true;
};

}  // namespace qm
