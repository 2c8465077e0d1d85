#pragma once
#include "engine/core/Node.h"
#include "engine/core/Vector2.h"

namespace qm {

class LevelGenerator;

// Takes diggable sand away where nothing may be tilled: under the house, and on every land
// cell whose probe meets something solid next to it (the water at the shore).
class DiggableHelper : public Node {
public:
    // Where the sorted layer (player, house, fences) waits while the shore is probed.
    static constexpr Vector2 kAwayPosition{10000.0, 10000.0};

    DiggableHelper() : Node("DiggableHelper") {}

    // The house's cells lose their sand and fences, and the sorted layer moves away (home
    // islands only).
    void remove_diggable();
    // Every land cell whose side probes meet a collision loses its sand; the sorted layer
    // comes back.
    void remove_diggable_cells();

private:
    LevelGenerator* level() const;
};

}  // namespace qm
