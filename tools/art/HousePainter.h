#pragma once
#include <vector>

#include "tools/art/Palette.h"
#include "tools/art/Sheet.h"

namespace qm::art {

// The player's house as tile sets, one per style (the default wooden cottage and the
// "Vorelle" seaside style every new home island gets): floor, back and front walls with
// windows and doors, and a nine-part roof, for the house scenes' floor, walls, front-walls and
// roof tile maps; and the basement room under it. Tile numbers are in docs/art.md.
class HousePainter {
public:
    explicit HousePainter(const Palette& palette) : palette_(palette) {}

    std::vector<Sheet> paint_all() const;

    // The tiles of a house style, in tile order.
    enum Tile {
        FLOOR, FLOOR_ALT, BACK_WALL, BACK_WINDOW, BACK_LEFT, BACK_RIGHT, RUG,
        FRONT_LEFT, FRONT_WALL, FRONT_WINDOW, FRONT_RIGHT, DOOR, DOOR_OPEN, FLOWER_BOX,
        ROOF_NW, ROOF_N, ROOF_NE, ROOF_W, ROOF_MIDDLE, ROOF_E, ROOF_SW,
        ROOF_S, ROOF_SE, CHIMNEY, DORMER, PLANK_PATH, STEP, DOORMAT,
        TILE_COUNT
    };

    // The basement room's tiles, in tile order.
    enum BasementTile {
        CELLAR_FLOOR, CELLAR_FLOOR_ALT, CELLAR_WALL, CELLAR_WALL_LAMP, CELLAR_WALL_LEFT, CELLAR_WALL_RIGHT, STAIRS_UP,
        SHELF, BARREL, CRATES, CELLAR_RUG, WALL_TOP, SIDE_WALL_LEFT, SIDE_WALL_RIGHT, PILLAR, COBWEB,
        BASEMENT_TILE_COUNT
    };

private:
    struct Style;
    Sheet paint_basement() const;
    Sheet paint_style(const char* path, const Style& style) const;
    const Palette& palette_;
};

}  // namespace qm::art
