/*
 * Picks a docking cell, puts the boat there and edits the land, water, fence and ground maps to
 * suit. Shore cells of the land map are filtered by is_usable, and carving happens only when none
 * passes. Carving records each land cell it turns to water in removed_land_cells_, which
 * clean_land_objects later reads to free what stood there. So place_boat has to run before both
 * clean_land_objects and take_player_aboard, which looks the boat up by its group.
 */
#include "Level/BoatHelper.h"

#include <limits>
#include <optional>

#include "Actor/Player.h"
#include "Level/GeneratorHelpers.h"
#include "Level/IslandScenes.h"
#include "Level/LandTileMap.h"
#include "Level/LevelGenerator.h"
#include "Level/ObjectPlacer.h"
#include "Level/PlayerHouse.h"
#include "Level/FencesTileMap.h"
#include "Objects/Boat.h"
#include "Objects/BoatController.h"
#include "Objects/GenericObject.h"
#include "GameWorldState.h"
#include "engine/core/Random.h"
#include "engine/core/SceneTree.h"

namespace qm {

namespace {
// All three are tile 0, but each belongs to a different map, so they are not interchangeable.
constexpr int kLandTile = 0;
constexpr int kOceanTile = 0;
constexpr int kWaterBehindTile = 0;
// The landing's three cells on the shore and the three of water below them.
constexpr Vector2i kLandingCells[] = {{0, 0}, {1, 0}, {2, 0}};
constexpr Vector2i kWaterCells[] = {{0, 1}, {1, 1}, {2, 1}};
// Where a carve adds land (beside c) and takes it away (below those two).
constexpr Vector2i kCarvedLand[] = {{1, 0}, {2, 0}};
// The cell below c itself is absent here, since c is drawn from the bottom edge cells.
constexpr Vector2i kCarvedWater[] = {{1, 1}, {2, 1}};
}  // namespace

GeneratorHelpers* BoatHelper::helpers() const { return dynamic_cast<GeneratorHelpers*>(get_parent()); }

// Null when this node does not sit under a GeneratorHelpers; the public methods test for that, the
// private ones rely on their caller having done so.
LevelGenerator* BoatHelper::level() const {
    GeneratorHelpers* h = helpers();
    return h ? h->level() : nullptr;
}

// The cell itself is not tested for land, so callers pass only bottom edge cells. For (5, 9) it
// wants ocean at (5, 10), (6, 10) and (7, 10), land at (6, 9) and (7, 9), and the main isle under
// (5, 9).
bool BoatHelper::is_usable(const Vector2i& cell) const {
    const LevelGenerator* lvl = level();
    for (const Vector2i& offset : kWaterCells) {
        if (lvl->water_map()->get_cell(cell + offset) != kOceanTile) return false;
    }
    for (const Vector2i& offset : kCarvedLand) {
        if (lvl->land_map()->get_cell(cell + offset) != kLandTile) return false;
    }
    return lvl->land_map()->is_on_main_isle(cell);
}

Vector2i BoatHelper::place_boat() {
    LevelGenerator* lvl = level();
    if (!lvl) return {};
    Random& random = Random::global();
    std::vector<Vector2i> usable;
    for (const Vector2i& cell : lvl->land_map()->get_bottom_edge_cells()) {
        if (is_usable(cell)) usable.push_back(cell);
    }
    std::optional<Vector2i> landing;
    // This random choice stands on a temporary island or when no house is found; otherwise the
    // loop below replaces it. It stays empty only when no cell is usable.
    if (const Vector2i* pick = random.pick(usable)) landing = *pick;
    SceneTree* tree = get_tree();
    auto* house = dynamic_cast<Node2D*>(tree ? tree->get_first_node_in_group(PlayerHouse::kGroup) : nullptr);
    if (!lvl->is_temporary() && house && !usable.empty()) {
        const Vector2 home = house->get_global_position();
        double nearest = std::numeric_limits<double>::infinity();
        for (const Vector2i& cell : usable) {
            const double d = GeneratorHelpers::cell_centre(cell).distance_to(home);
            // Strictly less, so of two cells equally far from the house the earlier one in the
            // list wins.
            if (d < nearest) {
                nearest = d;
                landing = cell;
            }
        }
    }
    const Vector2i c = landing ? *landing : carve_landing();

    ObjectPlacer::place(lvl->object_container(), IslandScenes::kBoat, GeneratorHelpers::cell_centre(c));
    helpers()->add_cell_with_object(c);
    FencesTileMap* fences = lvl->fences_map();
    for (const Vector2i& offset : kLandingCells) fences->set_cell(c + offset, TileMap::INVALID_CELL);
    // The bitmask is refreshed once, after all three fence cells are gone, so the remaining fences
    // are matched against the final layout.
    fences->update_bitmask_region();
    return c;
}

// Reshapes the shore to the right of a random edge cell. With c = (5, 9), land is ensured at (6,
// 9) and (7, 9) and removed from (6, 10) and (7, 10).
Vector2i BoatHelper::carve_landing() {
    LevelGenerator* lvl = level();
    LandTileMap* land = lvl->land_map();
    Random& random = Random::global();
    const Vector2i* pick = random.pick(land->get_bottom_edge_cells());
    if (!pick) {
        // The lists may predate the last change of the land.
        land->detect_isles();
        pick = random.pick(land->get_bottom_edge_cells());
    }
    Vector2i c{};
    if (pick) {
        c = *pick;
    } else {
        // No land at all: a landing of three cells at the origin.
        make_land(c);
    }
    for (const Vector2i& offset : kCarvedLand) make_land(c + offset);
    for (const Vector2i& offset : kCarvedWater) remove_land(c + offset);
    land->update_bitmask_region();
    return c;
}

void BoatHelper::make_land(const Vector2i& cell) {
    LevelGenerator* lvl = level();
    // A cell that is already land keeps its tiles; otherwise land, water and the water behind
    // change together so that the maps agree.
    if (lvl->land_map()->get_cell(cell) == kLandTile) return;
    lvl->land_map()->set_cell(cell, kLandTile);
    lvl->water_map()->set_cell(cell, TileMap::INVALID_CELL);
    lvl->water_behind_map()->set_cell(cell, kWaterBehindTile);
}

void BoatHelper::remove_land(const Vector2i& cell) {
    LevelGenerator* lvl = level();
    // Cells without land leave early, so the removed list holds only real changes and a cell
    // already carved is not listed again.
    if (lvl->land_map()->get_cell(cell) != kLandTile) return;
    lvl->land_map()->set_cell(cell, TileMap::INVALID_CELL);
    lvl->water_map()->set_cell(cell, kOceanTile);
    lvl->water_behind_map()->set_cell(cell, TileMap::INVALID_CELL);
    lvl->fences_map()->set_cell(cell, TileMap::INVALID_CELL);
    // The cell and its neighbours, now shore, lose their sand and debris.
    for (const Vector2i& near : {cell, cell + Vector2i{1, 0}, cell + Vector2i{-1, 0}, cell + Vector2i{0, -1}, cell + Vector2i{0, 1}}) {
        // The four direct neighbours are cleared too, but not the diagonal ones: removing (6, 10)
        // also clears (5, 10), (7, 10), (6, 9) and (6, 11).
        for (TileMap* map : std::initializer_list<TileMap*>{lvl->sand_map(), lvl->sand_watered_map(), lvl->land_debris_map()}) {
            map->set_cell(near, TileMap::INVALID_CELL);
        }
    }
    removed_land_cells_.push_back(cell);
}

void BoatHelper::clean_land_objects() {
    LevelGenerator* lvl = level();
    if (!lvl || removed_land_cells_.empty()) return;
    // Objects are collected first and freed after the loop, because freeing a child while walking
    // the container's children would change the list underfoot.
    std::vector<Node*> doomed;
    for (Node* child : lvl->object_container()->get_children()) {
        auto* object = dynamic_cast<GenericObject*>(child);
        if (!object || !object->is_in_group(GenericObject::kGroup)) continue;
        const Vector2i cell = GameWorldState::world_to_map(object->get_position());
        for (const Vector2i& removed : removed_land_cells_) {
            if (cell == removed) {
                doomed.push_back(object);
                // One match is enough; stopping here keeps an object from being listed, and then
                // freed, twice.
                break;
            }
        }
    }
    for (Node* object : doomed) object->free();
}

void BoatHelper::take_player_aboard() {
    LevelGenerator* lvl = level();
    SceneTree* tree = get_tree();
    auto* boat = dynamic_cast<Boat*>(tree ? tree->get_first_node_in_group(Boat::kGroup) : nullptr);
    if (!lvl || !boat) return;
    boat->controller()->place_body_ontop(lvl->player());
}

}  // namespace qm
