/*
 * Makes room for a house by reworking the tile maps, the object grid and the nodes around it. run
 * finds its maps and managers by group and skips the steps whose target is absent. It works with
 * two cell lists: the ground, which becomes land and loses fences and water life, and the occupied
 * cells, which lose sand, wild plants and constructions. The steps build on each other: land comes
 * first, then the boat and the well move, and the well's new cells join the occupied list before
 * that list is cleared. Item ids collected on the way end up in one box.
 */
#include "Level/Houses/HouseGroundSweep.h"

#include <algorithm>
#include <unordered_set>

#include "GameWorldState.h"
#include "Level/FishManager.h"
#include "Level/HouseTerritorySweeper.h"
#include "Level/LandTileMap.h"
#include "Level/PlantsManager.h"
#include "Level/PlayerHouse.h"
#include "Objects/Boat.h"
#include "Objects/BoatController.h"
#include "Objects/GenericObject.h"
#include "Objects/ItemsContainerBox.h"
#include "Objects/WellController.h"
#include "Utils/GameUtils.h"
#include "Utils/Singleton.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/SceneTree.h"
#include "engine/tilemap/TileMap.h"

namespace qm {

namespace {
// What grows wild goes from under the building; water life from under the whole ground.
constexpr const char* kWildGroups[] = {"Tree", "Cactus", "Bamboo", "Grass", "Stone", "Bush", "Mushroom", "Flower"};
constexpr const char* kWaterGroups[] = {"WaterObject", "Fish"};

using CellSet = std::unordered_set<Vector2i, Vector2iHash>;

// A null node, or one without a position, counts as standing on cell (0, 0).
Vector2i cell_of(const Node* node) {
    const auto* placed = dynamic_cast<const Node2D*>(node);
    return placed ? GameWorldState::world_to_map(placed->get_global_position()) : Vector2i{};
}

bool contains(const std::vector<Vector2i>& cells, const Vector2i& cell) {
    return std::find(cells.begin(), cells.end(), cell) != cells.end();
}

void append(std::vector<std::string>& to, const std::vector<std::string>& from) { to.insert(to.end(), from.begin(), from.end()); }
}  // namespace

// Null when the group has no member; the casts in run pass that null on, so each result is tested
// before use.
Node* HouseGroundSweep::first(const char* group) const { return tree_.get_first_node_in_group(group); }

// The signal goes out while the object is still whole, since queue_free only schedules the
// deletion. An object already queued is skipped, so `destroyed` is not announced twice for it.
void HouseGroundSweep::remove_now(Node* object) {
    if (!object || object->is_queued_for_deletion() || object->is_in_group(WellController::kGroup)) return;
    if (auto* world_object = dynamic_cast<GenericObject*>(object)) {
        world_object->destroyed.emit();
        world_object->destructable = false;
    }
    object->queue_free();
}

std::vector<Vector2i> HouseGroundSweep::run(PlayerHouse& house) {
    // Cleared before the early return below, so a run without ground does not leave the previous
    // run's items behind.
    swept_.clear();
    auto* land = dynamic_cast<TileMap*>(first(LandTileMap::kGroup));
    auto* ocean = dynamic_cast<TileMap*>(first("OceanSurface"));
    auto* behind = dynamic_cast<TileMap*>(first("OceanBehindSurface"));
    auto* sand = dynamic_cast<TileMap*>(first("SandSurface"));
    auto* fences = dynamic_cast<TileMap*>(first("LandFences"));
    auto* boat = dynamic_cast<Node2D*>(first("Boat"));
    auto* well = dynamic_cast<Node2D*>(first(WellController::kGroup));
    GameWorldState* registry = singleton<GameWorldState>();
    Node* level = first("LevelGenerator");
    auto* placement = dynamic_cast<HouseTerritorySweeper*>(level ? level->get_node("YSort") : nullptr);
    auto* farm = dynamic_cast<PlantsManager*>(first(PlantsManager::kGroup));

    // 1.
    const Vector2i boat_cell = boat ? cell_of(boat) : Vector2i{};
    const Vector2i well_cell = well ? cell_of(well) : Vector2i{};
    // These are moved while the old cells stay as they were: the difference tells later whether to
    // move at all and by how much.
    Vector2i new_boat = boat_cell;
    Vector2i new_well = well_cell;
    std::vector<Vector2i> occupied = house.get_occupied_cells();
    const std::vector<Vector2i> ground = house.get_ground_cells();
    // ground.front() below needs at least one cell.
    if (ground.empty()) return occupied;
    Vector2i lowest = ground.front();

    // Fences the player placed go back to the builder first, which gives their items back.
    std::vector<std::string> fence_items;
    // Has to run before the loop below wipes the fence tiles, since those tiles pick the cells
    // handed to the builder.
    if (fences && placement) {
        std::vector<Vector2i> fenced;
        for (const Vector2i& cell : ground) {
            if (fences->get_cell(cell) != kNoTile) fenced.push_back(cell);
        }
        if (!fenced.empty()) fence_items = placement->sweep_house_territory(fenced);
    }

    // 2.
    for (const Vector2i& cell : ground) {
        // Only cells without land are converted; existing land keeps its tile. The bitmask update
        // lets the neighbouring tiles fit the new one.
        if (land && land->get_cell(cell) == kNoTile) {
            land->set_cell(cell, kNewLandTile);
            if (ocean) ocean->set_cell(cell, kNoTile);
            if (behind) behind->set_cell(cell, kOceanBehindTile);
            land->update_bitmask_area(cell);
        }
        if (fences && fences->get_cell(cell) != kNoTile) {
            fences->set_cell(cell, kNoTile);
            fences->update_bitmask_area(cell);
        }
        // The strict comparison keeps the first cell found in the bottom row.
        if (cell.y > lowest.y) lowest = cell;
        // Both step aside while the loop runs, so the order of the ground cells counts: (4, 5)
        // followed by (4, 6) pushes a boat from (4, 5) to (4, 7).
        if (boat && cell == new_boat) new_boat.y += 1;
        if (well && cell == new_well) new_well.x += 1;
    }

    // 3.-5.
    if (boat) {
        // The two cells to the right of the boat's cell must be off the ground as well; if either
        // is not, the boat goes under the lowest ground cell.
        if (contains(ground, new_boat + Vector2i{1, 0}) || contains(ground, new_boat + Vector2i{2, 0})) {
            new_boat = lowest + Vector2i{0, 1};
        }
        if (new_boat != boat_cell) {
            // The boat's cell ends one row above the spot found. With the lowest ground cell at
            // (3, 8) the spot is (3, 9) and the boat's cell (3, 8). A push of a single row cancels
            // out, and the boat stays where it was.
            new_boat.y -= 1;
            if (new_boat != boat_cell) {
                const Vector2i step = new_boat - boat_cell;
                const double tile = GameUtils::TILE_SIZE;
                // Moving by whole tiles keeps the boat's offset within its cell.
                boat->set_global_position(boat->get_global_position() + Vector2{step.x * tile, step.y * tile});
                if (registry) {
                    registry->move_object(boat_cell, new_boat, boat);
                    // Clears the three cells in the row under the boat's new cell, (3, 9) to (5,
                    // 9) in the example above. The boat may be registered there itself and must
                    // not be removed.
                    for (const Vector2i& below : {Vector2i{0, 1}, Vector2i{1, 1}, Vector2i{2, 1}}) {
                        Node* there = registry->get_object(new_boat + below);
                        if (there != boat) remove_now(there);
                    }
                }
            }
        }
        // Runs even if the boat kept its cell, because the water around it may have just become
        // land.
        if (auto* floating = dynamic_cast<Boat*>(boat)) floating->controller()->ensure_on_water();
    }

    // 6.
    if (well && new_well != well_cell) {
        const Vector2i step = new_well - well_cell;
        const double tile = GameUtils::TILE_SIZE;
        well->set_global_position(well->get_global_position() + Vector2{step.x * tile, step.y * tile});
        if (registry) registry->move_object(well_cell, new_well, well);
        // The well's cell and the one to its right join the list here, so the steps below clear
        // them too and the caller gets them back.
        occupied.push_back(new_well);
        occupied.push_back(new_well + Vector2i{1, 0});
    }

    // 7.
    if (sand) {
        // Uses the occupied cells, not the whole ground, so sand in front of the building stays.
        for (const Vector2i& cell : occupied) {
            if (sand->get_cell(cell) == kNoTile) continue;
            sand->set_cell(cell, kNoTile);
            sand->update_bitmask_area(cell);
        }
    }

    // 8.
    if (auto* fish = dynamic_cast<FishManager*>(first(FishManager::kGroup))) fish->update_spawn_points();

    // 9.
    const CellSet occupied_set(occupied.begin(), occupied.end());
    // Sets make the lookup cheap, as each node of each group below is tested against them.
    const CellSet ground_set(ground.begin(), ground.end());
    // Frees nodes directly: unlike remove_now it emits no `destroyed`, and nothing removed here
    // goes into the box.
    auto free_on = [this](const char* group, const CellSet& cells) {
        for (Node* node : tree_.get_nodes_in_group(group)) {
            if (cells.count(cell_of(node)) != 0) node->queue_free();
        }
    };
    for (const char* group : kWildGroups) free_on(group, occupied_set);
    for (const char* group : kWaterGroups) free_on(group, ground_set);

    // 10.
    swept_ = fence_items;
    // The ids follow a fixed order: fences, then constructions, then the farm's. Fences swept
    // earlier have left the builder's list, so this second call does not return them again.
    if (placement) append(swept_, placement->sweep_house_territory(occupied));
    if (farm) append(swept_, farm->sweep_house_territory(occupied));
    if (!swept_.empty()) place_box(house);

    // The new ground joins the isles: bridges and the main isle see it at once.
    if (auto* isles = dynamic_cast<LandTileMap*>(land)) {
        isles->detect_isles();
        // Follows the detection, so the main isle is chosen with the new ground already counted.
        isles->update_main_isle(house.get_global_position());
    }
    return occupied;
}

void HouseGroundSweep::place_box(PlayerHouse& house) {
    std::unique_ptr<Node> made = SceneRegistry::instance(ItemsContainerBox::kSceneName);
    auto* box = dynamic_cast<Node2D*>(made.get());
    Node* container = first("LevelItemsContainer");
    // Without the box scene or the container no box is placed, and `made` frees whatever was
    // built.
    if (!box || !container) return;
    Value items = Value::array();
    for (const std::string& id : swept_) items.push_back(id);
    // The items are attached before the box enters the tree, so they are there from its first
    // moment in it.
    box->set_meta(ItemsContainerBox::kItemsMeta, items);
    container->add_child_node(std::move(made));
    // The container owns the box by now and `box` stays valid. The global position is set under
    // its final parent, and the grid cell below is derived from it.
    box->set_global_position(house.get_global_position() + kBoxOffset);
    if (GameWorldState* registry = singleton<GameWorldState>()) registry->add_object(cell_of(box), box);
}

}  // namespace qm
