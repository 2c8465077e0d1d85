/*
 * Answers the generators' questions by going to the parent level on each call, so no copy of its
 * data can go stale here. The getters use that parent unchecked and need a LevelGenerator above
 * them, while update_biome does nothing without one.
 */
#include "Level/GeneratorHelpers.h"

#include <cmath>

#include "Level/LandTileMap.h"
#include "Level/LevelGenerator.h"
#include "Level/LevelTileSets.h"
#include "Utils/GameUtils.h"

namespace qm {

GeneratorHelpers::GeneratorHelpers() : Node("GeneratorHelpers") {}

LevelGenerator* GeneratorHelpers::level() const { return dynamic_cast<LevelGenerator*>(get_parent()); }

int GeneratorHelpers::get_level_width() const { return level()->width; }

int GeneratorHelpers::get_level_height() const { return level()->height; }

const IslandNoise& GeneratorHelpers::get_level_noise() const { return level()->noise; }

Biome GeneratorHelpers::get_biome() const { return level()->biome; }

bool GeneratorHelpers::is_temporary_level() const { return level()->is_temporary(); }

void GeneratorHelpers::update_biome() {
    LevelGenerator* lvl = level();
    if (!lvl) return;
    lvl->land_map()->set_tileset(LevelTileSets::land(get_biome()));
    lvl->land_debris_map()->set_tileset(LevelTileSets::debris(get_biome()));
}

Vector2i GeneratorHelpers::loop_cell(int x, int y, int width, int height) {
    // Width 5 maps x = 0 to 4 onto -2, -1, 0, 0, 1, because -0.5 and 0.5 both cut to 0; width 4
    // gives -2 to 1 without a repeat.
    return {static_cast<int>(std::trunc(x - width / 2.0)), static_cast<int>(std::trunc(y - height / 2.0))};
}

Vector2 GeneratorHelpers::cell_centre(const Vector2i& cell) {
    return Vector2(cell.x, cell.y) * GameUtils::TILE_SIZE + GameUtils::HALF_TILE;
}

void GeneratorHelpers::add_cell_with_object(const Vector2i& cell) {
    // Only a cell's first report reaches the list, so it holds no duplicates.
    if (taken_set_.insert(cell).second) taken_.push_back(cell);
}

}  // namespace qm
