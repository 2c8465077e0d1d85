#pragma once
#include <vector>

#include "engine/core/Signal.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector2i.h"
#include "engine/tilemap/TileMap.h"

namespace qm {

class Random;

// The sand of the island: where the hoe may dig (diggable sand) and what it has tilled. A
// stroke on diggable sand tills it, now and then turning up clay, with a burst of sand.
class SandTileMap : public TileMap {
public:
    static constexpr const char* kNodeName = "SandTileMap";
    static constexpr const char* kGroup = "SandSurface";
    static constexpr int kNoSand = -1;
    static constexpr int kTilled = 0;
    static constexpr int kDiggable = 1;
    // Percent of tilled cells that turn up clay.
    static constexpr int clay_base_chance = 10;
    static constexpr double kTillExp = 0.25;
    // Clay lands this far around the cell's centre, each way.
    static constexpr double kClaySpread = 8.0;

    SandTileMap();

    // The generator of the clay draws; the global one when null.
    Random* random = nullptr;

    bool is_tilled(const Vector2i& cell) const { return get_cell(cell) == kTilled; }
    bool is_diggable(const Vector2i& cell) const { return get_cell(cell) == kDiggable; }

    void _on_Player_hoe_ground(const Vector2& cell);
    // The cell holds no sand any more (a tree or bush grew there).
    void remove_sand(const Vector2i& cell);

    // A cell was tilled.
    Signal<Vector2i> hoe_cell;
};

}  // namespace qm
