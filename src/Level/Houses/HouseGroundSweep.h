#pragma once
#include <string>
#include <vector>

#include "engine/core/Vector2.h"
#include "engine/core/Vector2i.h"

namespace qm {

class Node;
class PlayerHouse;
class SceneTree;

// Clears the ground a house style now stands on: water under its plan becomes land, fences
// and water life there go, the boat and the well step aside, sand and wild plants leave the
// building, and what the player had built or planted there comes back in one box in front of
// the house.
class HouseGroundSweep {
public:
    // The box of swept items stands this far from the house's position.
    static constexpr Vector2 kBoxOffset{8.0, 12.0};
    static constexpr int kNewLandTile = 0;
    static constexpr int kOceanBehindTile = 0;
    static constexpr int kNoTile = -1;

    explicit HouseGroundSweep(SceneTree& tree) : tree_(tree) {}

    // Sweeps around the house and gives back the occupied cells, the moved well's included.
    std::vector<Vector2i> run(PlayerHouse& house);

    // What the last run put in the box (placement ids, then farm ids); empty when no box came.
    const std::vector<std::string>& get_swept_items() const { return swept_; }

private:
    Node* first(const char* group) const;
    // Takes an object off the grid at once, announcing `destroyed` first (never the well).
    static void remove_now(Node* object);
    void place_box(PlayerHouse& house);

    SceneTree& tree_;
    std::vector<std::string> swept_;
};

}  // namespace qm
