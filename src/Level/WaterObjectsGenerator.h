#pragma once
#include "engine/core/Node.h"
#include "engine/core/Vector2i.h"

namespace qm {

// Scatters floating things (lily pads, logs, buoys, crates) over the ocean, about one water
// cell in seven, keeping the boat's cells clear.
class WaterObjectsGenerator : public Node {
public:
    // A water cell gets a floating thing when a draw of 0 to 99 is above this.
    static constexpr uint32_t kChanceAbove = 85;

    WaterObjectsGenerator() : Node("WaterObjectsGenerator") {}

    void place_water_objects(const Vector2i& boat_cell);

    // The eight cells the boat's hull and its landing keep clear: the landing cell, the one
    // below it, and the cells one and two to the right in the row above, its own and below.
    static bool is_boat_cell(const Vector2i& boat_cell, const Vector2i& cell);
};

}  // namespace qm
