/*
 * Clears sand from the level in two passes that share one sorted layer. The first pass strips the
 * house's cells and moves that layer far off. The second can then probe the land without meeting
 * the layer's colliders, and afterwards puts the layer back at the origin. On a temporary level
 * the first pass does nothing, yet the second still runs.
 */
#include "Level/DiggableHelper.h"

#include "Level/CollisionTileChecker.h"
#include "Level/FencesTileMap.h"
#include "Level/GeneratorHelpers.h"
#include "Level/LandTileMap.h"
#include "Level/LevelGenerator.h"
#include "Level/PlayerHouse.h"
#include "engine/render/YSort.h"

namespace qm {

LevelGenerator* DiggableHelper::level() const {
    auto* helpers = dynamic_cast<GeneratorHelpers*>(get_parent());
    return helpers ? helpers->level() : nullptr;
}

void DiggableHelper::remove_diggable() {
    LevelGenerator* lvl = level();
    if (!lvl || lvl->is_temporary()) return;
    FencesTileMap* fences = lvl->fences_map();
    if (const PlayerHouse* house = lvl->house()) {
        for (const Vector2i& cell : house->get_occupied_cells()) {
            lvl->sand_map()->set_cell(cell, TileMap::INVALID_CELL);
            fences->set_cell(cell, TileMap::INVALID_CELL);
        }
        // Ground cells lose only their fences here; their sand stays.
        for (const Vector2i& cell : house->get_ground_cells()) fences->set_cell(cell, TileMap::INVALID_CELL);
    }
    fences->update_bitmask_region();
    lvl->ysort()->set_position(kAwayPosition);
}

void DiggableHelper::remove_diggable_cells() {
    LevelGenerator* lvl = level();
    if (!lvl) return;
    CollisionTileChecker* probe = lvl->collision_checker();
    for (const Vector2i& cell : lvl->land_map()->get_used_cells()) {
        // One probe serves all cells, so it must move before each reading.
        probe->set_position(GeneratorHelpers::cell_centre(cell));
        if (probe->is_colliding()) lvl->sand_map()->set_cell(cell, TileMap::INVALID_CELL);
    }
    lvl->ysort()->set_position({});
}

}  // namespace qm
