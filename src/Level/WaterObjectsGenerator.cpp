/*
 * Walks the used cells of the level's water map and places an object of random variance on some of
 * them, skipping those that is_boat_cell() claims. The node must be a child of GeneratorHelpers
 * with a level, or nothing is placed.
 */
#include "Level/WaterObjectsGenerator.h"

#include "Level/GeneratorHelpers.h"
#include "Level/IslandScenes.h"
#include "Level/LevelGenerator.h"
#include "Level/ObjectPlacer.h"
#include "Objects/WaterObjectPresentationController.h"
#include "engine/core/Random.h"
#include "engine/tilemap/TileMap.h"

namespace qm {

namespace {
constexpr Vector2i kBoatCells[] = {{0, 0}, {0, 1}, {1, -1}, {2, -1}, {1, 0}, {2, 0}, {1, 1}, {2, 1}};
}  // namespace

bool WaterObjectsGenerator::is_boat_cell(const Vector2i& boat_cell, const Vector2i& cell) {
    for (const Vector2i& offset : kBoatCells) {
        // For a boat cell of (10, 5) the offset (2, -1) claims (12, 4), while (10, 4) matches no
        // offset and stays open.
        if (cell == boat_cell + offset) return true;
    }
    return false;
}

void WaterObjectsGenerator::place_water_objects(const Vector2i& boat_cell) {
    auto* helpers = dynamic_cast<GeneratorHelpers*>(get_parent());
    LevelGenerator* lvl = helpers ? helpers->level() : nullptr;
    if (!lvl) return;
    Random& random = Random::global();
    Node* container = lvl->object_container();
    for (const Vector2i& cell : lvl->water_map()->get_used_cells()) {
        const uint32_t r = random.randi() % 100;
        // A draw of 85 is skipped and 86 passes, so 14 of the 100 values place something.
        if (r <= kChanceAbove || is_boat_cell(boat_cell, cell)) continue;
        const int variance = static_cast<int>(random.randi() % WaterObjectPresentationController::kVariants);
        ObjectPlacer::place(container, IslandScenes::kWaterObject, GeneratorHelpers::cell_centre(cell),
                            {WaterObjectPresentationController::kVarianceMeta, variance});
    }
}

}  // namespace qm
