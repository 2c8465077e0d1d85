#pragma once
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Vector2i.h"

namespace qm {

class GeneratorHelpers;
class LevelGenerator;

// Chooses where the boat docks: a landing on the main isle's southern shore (the one nearest
// the house on a home island), or, when the main isle has none, one carved on any isle's
// southern shore. Places the boat, clears fences from the landing, and after the debris step
// frees whatever stands on land the carve took away. A landing is a land cell c with land at
// c + (1, 0) and c + (2, 0) and open water on the three cells below them.
class BoatHelper : public Node {
public:
    BoatHelper() : Node("BoatHelper") {}

    // The landing cell; always a cell, even on an island without land (then (0, 0)).
    Vector2i place_boat();
    // Frees, with no drops, the world objects standing on land removed for a carved landing.
    void clean_land_objects();
    // A temporary island's player starts aboard the boat.
    void take_player_aboard();

    // Land cells the carve turned to water.
    const std::vector<Vector2i>& get_removed_land_cells() const { return removed_land_cells_; }

private:
    GeneratorHelpers* helpers() const;
    LevelGenerator* level() const;
    bool is_usable(const Vector2i& cell) const;
    Vector2i carve_landing();
    void make_land(const Vector2i& cell);
    void remove_land(const Vector2i& cell);

    std::vector<Vector2i> removed_land_cells_;
};

}  // namespace qm
