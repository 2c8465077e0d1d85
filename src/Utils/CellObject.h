#pragma once
#include <vector>

#include "engine/core/Vector2.h"
#include "engine/core/Vector2i.h"

namespace qm {

// What the cell registry reads of a world object standing on the grid. A node without it
// counts as plain: not important, one cell, no shift, and it cannot be destroyed by the
// registry.
class CellObject {
public:
    virtual ~CellObject() = default;
    // Keeps its cell against others.
    virtual bool is_important() const = 0;
    // Further cells it covers, as offsets from its own cell.
    virtual const std::vector<Vector2i>& get_extended() const = 0;
    // Pixels added to its position to find its own cell.
    virtual Vector2 get_shifted() const = 0;
    // Removes the object with its destruction animation.
    virtual void force_destruct() = 0;
};

}  // namespace qm
