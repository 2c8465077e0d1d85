#pragma once
#include <vector>

#include "Level/DailyParticipants.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector2i.h"
#include "engine/core/WeakRef.h"
#include "engine/tilemap/TileMap.h"

namespace qm {

class SandTileMap;

// The wet layer over tilled soil: the can, the sprinklers, the companion and the rain darken
// tilled cells, and every night dries them all.
class SandWateredTileMap : public TileMap, public SprinkledMap {
public:
    static constexpr const char* kNodeName = "SandWateredTileMap";
    static constexpr const char* kGroup = "WaterSurface";
    static constexpr int kWet = 0;
    static constexpr int kDry = -1;
    static constexpr double kFirstWateringExp = 0.25;

    SandWateredTileMap();

    // The sand map whose tilled cells may be wet (the level sets it).
    void set_sand_tilemap(SandTileMap* sand);
    SandTileMap* get_sand_tilemap() const { return sand_.get(); }

    bool is_wet(const Vector2i& cell) const { return get_cell(cell) == kWet; }

    // The can's hit: a dry tilled cell pays once, then the whole map's borders are redone.
    void _on_Player_water_ground(const Vector2& cell);
    // Wets every listed tilled cell, then refreshes once (the sprinklers' morning).
    void sprinkle_cells(const std::vector<Vector2i>& cells) override;
    // Wets one tilled cell (the companion).
    void water_cell(const Vector2i& cell);

private:
    bool wet_if_tilled(const Vector2i& cell);

    WeakRef<SandTileMap> sand_;
};

}  // namespace qm
