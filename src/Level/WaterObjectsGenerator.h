#pragma once
#include <optional>

#include "engine/core/Node.h"
#include "engine/core/Vector2i.h"

namespace qm {

// Scatters floating objects (lily pads, logs, buoys) over the ocean away from the boat. The
// water objects come with their own scene; until then the step keeps its place.
class WaterObjectsGenerator : public Node {
public:
    WaterObjectsGenerator() : Node("WaterObjectsGenerator") {}

    void place_water_objects(const std::optional<Vector2i>& /*boat_cell*/) {}
};

}  // namespace qm
