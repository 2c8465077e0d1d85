/*
 * On each advance the code gathers the free sand cells once, draws up to two of them for foliage,
 * then under fog walks the cells left over for mushrooms. Both parts draw from the global random
 * generator, so the order of the draws decides what grows. Whatever is placed goes into the
 * level's object container and, when a registry exists, is registered under its cell, which keeps
 * that cell out of later free lists.
 */
#include "Level/LevelCycleHelper.h"

#include <algorithm>
#include <unordered_set>

#include "Level/DayCycle.h"
#include "Level/GeneratorHelpers.h"
#include "Level/IslandScenes.h"
#include "Level/LevelGenerator.h"
#include "Level/ObjectPlacer.h"
#include "Utils/Singleton.h"
#include "Weather/Weather.h"
#include "GameWorldState.h"
#include "engine/core/Random.h"
#include "engine/tilemap/TileMap.h"

namespace qm {

namespace {
constexpr int kDiggableSand = 1;
}  // namespace

// The weights add up to 2000, so grass comes up about half the time, stone and flower a quarter
// each.
const std::vector<std::pair<LevelCycleHelper::FoliageTypes, double>> LevelCycleHelper::kWeights = {
    {GRASS, 1000}, {STONE, 500}, {FLOWER, 500}};
const std::vector<std::pair<std::string, double>> LevelCycleHelper::kMushroomBag = {{"", 1000}, {kMushroomId, 500}};

std::vector<Vector2i> LevelCycleHelper::free_cells() const {
    auto* lvl = dynamic_cast<LevelGenerator*>(get_parent());
    if (!lvl) return {};
    // Standing objects are found by position, so one that was never registered still blocks its
    // cell.
    std::unordered_set<Vector2i, Vector2iHash> standing;
    for (Node* child : lvl->object_container()->get_children()) {
        if (auto* object = dynamic_cast<Node2D*>(child)) standing.insert(GameWorldState::world_to_map(object->get_position()));
    }
    const GameWorldState* registry = singleton<GameWorldState>();
    const TileMap* debris = lvl->land_debris_map();
    std::vector<Vector2i> cells;
    for (const Vector2i& cell : lvl->sand_map()->get_used_cells_by_id(kDiggableSand)) {
        if (standing.count(cell) || debris->get_cell(cell) != TileMap::INVALID_CELL) continue;
        if (registry && registry->get_object(cell)) continue;
        cells.push_back(cell);
    }
    return cells;
}

void LevelCycleHelper::advance_cycle() {
    auto* lvl = dynamic_cast<LevelGenerator*>(get_parent());
    if (!lvl) return;
    Random& random = Random::global();
    GameWorldState* registry = singleton<GameWorldState>();
    Node* container = lvl->object_container();
    const DayCycle* clock = singleton<DayCycle>();
    // Days 0, 3 and 6 regrow, day 4 does not; without a clock the count is taken as 0, a regrowth
    // day.
    const bool regrowth_day = (clock ? clock->days_passed : 0) % kCycleTime == 0;
    auto place = [&](const Vector2i& cell, const std::string& scene, ObjectPlacer::Meta meta = {nullptr, Value()}) {
        Node2D* object = ObjectPlacer::place(container, scene, GeneratorHelpers::cell_centre(cell), meta);
        if (object && registry) registry->add_object(cell, object);
    };

    std::vector<Vector2i> cells = free_cells();
    // Both picks come from the full list, so the same cell can be drawn twice; the check against
    // placed then lets it grow only once.
    std::vector<Vector2i> picks;
    for (int i = 0; i < kPicks; ++i) {
        if (const Vector2i* pick = random.pick(cells)) picks.push_back(*pick);
    }
    std::vector<Vector2i> placed;
    for (const Vector2i& cell : picks) {
        // Picked cells leave the list even on days without regrowth, so no mushroom appears on
        // them.
        cells.erase(std::remove(cells.begin(), cells.end(), cell), cells.end());
        if (!regrowth_day || std::find(placed.begin(), placed.end(), cell) != placed.end()) continue;
        const FoliageTypes kind = random.pick_weighted(kWeights).value_or(GRASS);
        const char* family = kind == STONE ? IslandScenes::kStone : kind == FLOWER ? IslandScenes::kFlower : IslandScenes::kGrass;
        // The remainder runs from 0 to 3, which gives variants 1 to 4.
        place(cell, IslandScenes::numbered(family, 1 + static_cast<int>(random.randi() % kKinds)));
        placed.push_back(cell);
    }

    const Weather* weather = singleton<Weather>();
    if (!weather || !weather->fog) return;
    int mushrooms = 0;
    for (const Vector2i& cell : cells) {
        if (mushrooms >= kMaxMushrooms) break;
        const std::string id = random.pick_weighted(kMushroomBag).value_or(std::string());
        if (id.empty()) continue;
        place(cell, IslandScenes::kMushroom, {"mushroom_id", id});
        ++mushrooms;
    }
}

}  // namespace qm
