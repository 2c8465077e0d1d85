#include "Level/LandDebrisGenerator.h"

#include "Level/GeneratorHelpers.h"
#include "Level/LevelGenerator.h"
#include "engine/core/Random.h"
#include "engine/tilemap/TileMap.h"

namespace qm {

void LandDebrisGenerator::place_land_debris() {
    auto* helpers = dynamic_cast<GeneratorHelpers*>(get_parent());
    LevelGenerator* lvl = helpers ? helpers->level() : nullptr;
    if (!lvl) return;
    Random& random = Random::global();
    TileMap* debris = lvl->land_debris_map();
    for (const Vector2i& cell : lvl->sand_map()->get_used_cells()) {
        if (helpers->has_cell_with_object(cell)) continue;
        if (random.randi() % 10 > kDebrisAbove) debris->set_cell(cell, static_cast<int>(random.randi() % kDebrisKinds));
    }
}

}  // namespace qm
