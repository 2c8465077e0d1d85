#pragma once
#include "engine/tilemap/TileMap.h"

namespace qm {

// The house's floor, drawn row by row among the things that stand on it: each row sorts at its
// top edge, so whatever stands in a row (the player, the bed, the table lamp) is drawn over it.
class HouseFloorTileMap : public TileMap {
public:
    HouseFloorTileMap() : TileMap("FloorTileMap") { set_cell_y_sort(true); }

    double get_row_sort_y(int row) const override { return row * get_cell_size().y - kBeforeTheRow; }

private:
    static constexpr double kBeforeTheRow = 0.5;
};

}  // namespace qm
