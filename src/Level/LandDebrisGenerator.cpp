/*
 * Decorates the island in two passes that share the global random generator: debris tiles over the
 * sand map's cells, then grass and flower objects on the land map's edge cells. Both passes skip
 * cells where the helpers report an object.
 */
#include "Level/LandDebrisGenerator.h"

#include "Level/FencesTileMap.h"
#include "Level/GeneratorHelpers.h"
#include "Level/IslandScenes.h"
#include "Level/LandTileMap.h"
#include "Level/LevelGenerator.h"
#include "Level/ObjectPlacer.h"
#include "engine/core/Random.h"
#include "engine/tilemap/TileMap.h"

namespace qm {

// The weights add up to 4100, so about 61% of free edge cells stay bare, 24% get grass and 15% a
// flower.
const std::vector<std::pair<LandDebrisGenerator::FoliageTypes, double>> LandDebrisGenerator::kEdgeWeights = {
    {NONE, 2500}, {GRASS, 1000}, {FLOWER, 600}};

void LandDebrisGenerator::place_land_debris() {
    auto* helpers = dynamic_cast<GeneratorHelpers*>(get_parent());
    LevelGenerator* lvl = helpers ? helpers->level() : nullptr;
    if (!lvl) return;
    Random& random = Random::global();
    TileMap* debris = lvl->land_debris_map();
    for (const Vector2i& cell : lvl->sand_map()->get_used_cells()) {
        if (helpers->has_cell_with_object(cell)) continue;
        // The tile comes from a second draw, made only when the first succeeds.
        if (random.randi() % 10 > kDebrisAbove) debris->set_cell(cell, static_cast<int>(random.randi() % kDebrisKinds));
    }

    Node* container = lvl->object_container();
    const FencesTileMap* fences = lvl->fences_map();
    for (const Vector2i& cell : lvl->land_map()->get_edge_cells()) {
        if (fences->get_cell(cell) != TileMap::INVALID_CELL || helpers->has_cell_with_object(cell)) continue;
        const FoliageTypes kind = random.pick_weighted(kEdgeWeights).value_or(NONE);
        if (kind == NONE) continue;
        // A draw of 7 gives grass index 1, hence Grass3, or for flowers 1 + 3, hence Flower4.
        const int n = kind == GRASS ? kEdgeGrass[random.randi() % std::size(kEdgeGrass)]
                                    : 1 + static_cast<int>(random.randi() % kFlowerKinds);
        ObjectPlacer::place(container, IslandScenes::numbered(kind == GRASS ? IslandScenes::kGrass : IslandScenes::kFlower, n),
                            GeneratorHelpers::cell_centre(cell));
    }
}

}  // namespace qm
