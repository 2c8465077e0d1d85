/*
 * Marks tilled cells as wet, always asking the sand map first, so without one nothing gets wet.
 * The can, the sprinklers and the single-cell call share this rule, but only the can pays
 * experience and costs stamina. They also differ in how much of the map's borders they refresh.
 */
#include "Level/SandWateredTileMap.h"

#include "Level/FarmWork.h"
#include "Level/LevelTileSets.h"
#include "Level/SandTileMap.h"
#include "Utils/GameUtils.h"

namespace qm {

SandWateredTileMap::SandWateredTileMap() : TileMap(kNodeName) {
    add_to_group(kGroup);
    set_tileset(LevelTileSets::sand_watered());
    set_collision_layer(0);
}

void SandWateredTileMap::set_sand_tilemap(SandTileMap* sand) { sand_ = sand; }

// Leaves the borders stale; the caller refreshes them, and the result tells it whether a tile was
// set.
bool SandWateredTileMap::wet_if_tilled(const Vector2i& cell) {
    const SandTileMap* sand = sand_.get();
    if (!sand || !sand->is_tilled(cell)) return false;
    set_cell(cell, kWet);
    return true;
}

void SandWateredTileMap::_on_Player_water_ground(const Vector2& hit) {
    const Vector2i cell = farm_work::to_cell(hit);
    const SandTileMap* sand = sand_.get();
    if (!sand || !sand->is_tilled(cell)) return;
    // Must be tested before the cell is set below, or no watering would ever pay.
    if (!is_wet(cell)) {
        farm_work::add_farming_exp(kFirstWateringExp);
        farm_work::spend_stamina(GameUtils::WATERING_STAMINA_COST);
    }
    set_cell(cell, kWet);
    update_bitmask_region();
}

void SandWateredTileMap::sprinkle_cells(const std::vector<Vector2i>& cells) {
    for (const Vector2i& cell : cells) wet_if_tilled(cell);
    update_bitmask_region();
}

void SandWateredTileMap::water_cell(const Vector2i& cell) {
    if (wet_if_tilled(cell)) update_bitmask_area(cell);
}

}  // namespace qm
