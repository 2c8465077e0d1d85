#pragma once
#include <array>

#include "engine/core/Node2D.h"

namespace qm {

class Line2D;
class RayCast;

// A probe of one cell: eight rays from its position toward the sides and the corners,
// recomputed on demand so a whole island can be probed within one frame.
class CollisionTileChecker : public Node2D {
public:
    // Long enough from a cell's centre to meet the collision at the edge of a neighbouring cell.
    static constexpr double kSideLength = 12.0;
    static constexpr double kDiagonalLength = 10.0;
    static constexpr uint32_t kMask = 1;  // the world bit

    explicit CollisionTileChecker(std::string name = "CollisionTileChecker");

    void _ready() override;

    // Up, Right, Down and Left recomputed now; true when any of them hits.
    bool is_colliding();
    // The same for UpRight, UpLeft, DownRight and DownLeft.
    bool is_diag_colliding();

private:
    struct Probe {
        RayCast* ray = nullptr;
        Line2D* line = nullptr;  // shown with the debug switch
    };
    bool any_hit(const std::array<Probe, 4>& probes);

    std::array<Probe, 4> sides_{};
    std::array<Probe, 4> diagonals_{};
    bool debug_ = false;
};

}  // namespace qm
