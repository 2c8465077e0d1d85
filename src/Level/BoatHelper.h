#pragma once
#include <optional>

#include "engine/core/Node.h"
#include "engine/core/Vector2i.h"

namespace qm {

// Chooses where the boat docks on the main isle's southern shore and cleans up after a carved
// landing. The boat comes with its own scene; until then there is no landing and both steps
// keep their places in the pipeline.
class BoatHelper : public Node {
public:
    BoatHelper() : Node("BoatHelper") {}

    // The landing cell, or none without a boat.
    std::optional<Vector2i> place_boat() { return std::nullopt; }
    // Frees the objects standing on land removed for a carved landing.
    void clean_land_objects() {}
    // A temporary island's player starts aboard the boat.
    void take_player_aboard() {}
};

}  // namespace qm
