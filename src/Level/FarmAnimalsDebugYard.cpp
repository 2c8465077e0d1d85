/*
 * Places a coop and then a barn on land near the house, and only in a debug build with the setting
 * on. For each, build_one asks free_cell_near for a cell, removes the unimportant objects on the
 * footprint and yard, then creates the building and enters it in the registry. The two runs share
 * `taken`, through which the coop's cells are closed to the barn. Search and clearing both use
 * cells_of and objects_on, so they agree on which ground belongs to a building.
 */
#include "Level/FarmAnimalsDebugYard.h"

#include <algorithm>
#include <cstdlib>

#include "GameWorldState.h"
#include "Level/LandTileMap.h"
#include "Level/LevelGenerator.h"
#include "Level/PlayerHouse.h"
#include "Objects/ChickenHouseController.h"
#include "Objects/CowHouseController.h"
#include "Objects/GenericObject.h"
#include "Objects/PlaceableManager.h"
#include "Objects/PlaceableManagerInstancer.h"
#include "Utils/GameUtils.h"
#include "Utils/ItemIds.h"
#include "Utils/Singleton.h"
#include "engine/core/Log.h"
#include "engine/core/SceneTree.h"
#include "engine/core/ProjectSettings.h"

namespace qm {

bool FarmAnimalsDebugYard::build(LevelGenerator& level) {
    if (!ProjectSettings::is_debug_build() || !ProjectSettings::get_bool(kSetting)) return false;
    using Coop = ChickenHouseController;
    using Barn = CowHouseController;
    std::vector<Vector2i> taken;
    // The walk area is given as a centre and half sizes, so the corner is centre minus extents and
    // the size is twice the extents.
    const bool coop = build_one(level, ItemIds::chicken_coop_id, kCoopFrom,
                                Rect2{Coop::kWalkCentre - Coop::kWalkExtents, Coop::kWalkExtents * 2.0}, taken);
    const bool barn = build_one(level, ItemIds::cow_barn_id, kBarnFrom,
                                Rect2{Barn::kWalkCentre - Barn::kWalkExtents, Barn::kWalkExtents * 2.0}, taken);
    // Both results are stored first: a direct `||` between the calls would skip the barn once the
    // coop succeeded.
    return coop || barn;
}

// Returns the first cell that fits, nearest ring first and row by row within a ring, or nothing
// when the house, registry or land map is missing or no cell within kSearchReach fits.
std::optional<Vector2i> FarmAnimalsDebugYard::free_cell_near(LevelGenerator& level, std::string_view item_id,
                                                             const Vector2i& from, const Rect2& yard,
                                                             const std::vector<Vector2i>& taken) {
    const PlayerHouse* house = level.house();
    const GameWorldState* registry = singleton<GameWorldState>();
    const LandTileMap* land = level.land_map();
    if (!house || !registry || !land) return std::nullopt;
    const Vector2i home = GameWorldState::world_to_map(house->get_global_position());
    const std::vector<Vector2i> further = PlaceableManagerInstancer::extended_cells(item_id);
    // The house's walls and the ground round it stay clear.
    std::vector<Vector2i> home_cells = house->get_occupied_cells();
    for (const Vector2i& c : house->get_ground_cells()) home_cells.push_back(c);
    home_cells.insert(home_cells.end(), taken.begin(), taken.end());
    // Tests the ground only: the cell must be land and belong neither to the house nor to a
    // building placed earlier. Objects standing there don't matter.
    auto is_land = [&](const Vector2i& cell) {
        if (land->get_cell(cell) != LandTileMap::kLand) return false;
        return std::find(home_cells.begin(), home_cells.end(), cell) == home_cells.end();
    };
    // Nothing important stands on the house's own cells (whatever grows there makes way).
    auto is_free = [&](const Vector2i& cell) {
        // The ground test comes first because objects_on walks a whole node group.
        if (!is_land(cell)) return false;
        for (const GenericObject* o : objects_on(level, {cell})) {
            if (o->important) return false;
        }
        return true;
    };
    // Ring by ring round the first guess.
    for (int reach = 0; reach <= kSearchReach; ++reach) {
        for (int dy = -reach; dy <= reach; ++dy) {
            for (int dx = -reach; dx <= reach; ++dx) {
                // Keeps only the rim of the square, as smaller rings were tried already. At reach
                // 2 the loops visit 25 offsets and 16 pass; at reach 0 the first guess itself is
                // tried.
                if (std::max(std::abs(dx), std::abs(dy)) != reach) continue;
                // With the house on cell (20, 20) and `from` at (-4, 2), the first cell tried is
                // (16, 22).
                const Vector2i cell = home + from + Vector2i{dx, dy};
                bool fits = is_free(cell);
                for (const Vector2i& part : further) fits = fits && is_free(cell + part);
                // The yard's ground is land, whatever grows there now.
                for (const Vector2i& c : cells_of(item_id, cell, yard)) fits = fits && is_land(c);
                if (fits) return cell;
            }
        }
    }
    return std::nullopt;
}

std::vector<GenericObject*> FarmAnimalsDebugYard::objects_on(LevelGenerator& level, const std::vector<Vector2i>& cells) {
    std::vector<GenericObject*> out;
    SceneTree* tree = level.get_tree();
    if (!tree) return out;
    for (Node* node : tree->get_nodes_in_group(GenericObject::kGroup)) {
        auto* object = dynamic_cast<GenericObject*>(node);
        // The group spans the whole tree, so objects outside this level are filtered out.
        if (!object || !level.is_ancestor_of(object)) continue;
        const Vector2i at = GameWorldState::world_to_map(object->get_global_position());
        if (std::find(cells.begin(), cells.end(), at) != cells.end()) out.push_back(object);
    }
    return out;
}

// A cell can appear twice, once as part of the building and again inside the yard rectangle. That
// does no harm, since callers only ask whether a cell is in the list.
std::vector<Vector2i> FarmAnimalsDebugYard::cells_of(std::string_view item_id, const Vector2i& cell, const Rect2& yard) {
    std::vector<Vector2i> cells{cell};
    for (const Vector2i& part : PlaceableManagerInstancer::extended_cells(item_id)) cells.push_back(cell + part);
    const double tile = GameUtils::TILE_SIZE;
    // The yard is measured in pixels from the centre of the main cell: cell (3, 5) has its foot at
    // 3.5 by 5.5 tiles. Both corner cells found from it belong to the yard.
    const Vector2 foot = Vector2{cell.x + 0.5, cell.y + 0.5} * tile;
    const Vector2i low = GameWorldState::world_to_map(foot + yard.position);
    const Vector2i high = GameWorldState::world_to_map(foot + yard.end());
    for (int y = low.y; y <= high.y; ++y) {
        for (int x = low.x; x <= high.x; ++x) cells.push_back({x, y});
    }
    return cells;
}

bool FarmAnimalsDebugYard::build_one(LevelGenerator& level, std::string_view item_id, const Vector2i& from,
                                     const Rect2& yard, std::vector<Vector2i>& taken) {
    PlaceableManager* manager = level.placeable_manager();
    GameWorldState* registry = singleton<GameWorldState>();
    const std::optional<Vector2i> cell = free_cell_near(level, item_id, from, yard, taken);
    if (!manager || !registry || !cell) {
        Log::print("farm animals: no free place for " + std::string(item_id) + " by the house");
        return false;
    }
    // The house's cells and its yard are cleared of what grows there.
    const std::vector<Vector2i> cells = cells_of(item_id, *cell, yard);
    taken.insert(taken.end(), cells.begin(), cells.end());
    // Made by the generation and not yet in the cell registry: they go at once, before the save.
    for (GenericObject* in_the_way : objects_on(level, cells)) {
        // Important objects in the yard stay. The pointers come from a finished list, so freeing
        // one doesn't disturb the loop, but none may be used afterwards.
        if (!in_the_way->important) in_the_way->free();
    }
    std::unique_ptr<Node> made = manager->instancer()->create_instance(item_id);
    auto* placed = dynamic_cast<Node2D*>(made.get());
    if (!placed) return false;
    // The item's offset is taken off the cell centre, so the node's position need not be the
    // centre itself.
    placed->set_position(Vector2{cell->x + 0.5, cell->y + 0.5} * static_cast<double>(GameUtils::TILE_SIZE) -
                         manager->instancer()->obj_offset(item_id));
    Node* added = manager->objects()->add_child(std::move(made));
    // The key comes from the global position, which is read after the node has joined its parent
    // because the parent's transform counts too.
    registry->add_object(GameWorldState::world_to_map(dynamic_cast<Node2D*>(added)->get_global_position()), added);
    return true;
}

}  // namespace qm
