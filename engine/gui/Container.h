#pragma once
#include <vector>

#include "engine/gui/Control.h"

namespace qm {

// A control that places its children itself, by rules of its own (rows, columns, margins),
// whenever its size, their minimum sizes, their visibility or their size flags change. It
// passes the pointer on to what lies behind its empty parts.
class Container : public Control {
public:
    explicit Container(std::string name = "Container");

protected:
    bool sorts_children() const override { return true; }
    void child_layout_changed() override;
    // The shown child controls, in order.
    std::vector<Control*> laid_out_children() const;
    // Puts a child in a slot as its size flags say: filling it, or at its minimum size at the
    // start, centre or end of it.
    static void place_in_slot(Control* child, const Rect2& slot) { fit_child_in_rect(child, rect_in_slot(child, slot)); }
    static Rect2 rect_in_slot(const Control* child, const Rect2& slot);
    // The largest minimum size among the children.
    Vector2 largest_child_minimum() const;
};

}  // namespace qm
