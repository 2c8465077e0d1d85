#include "Level/PlayerHouse.h"

#include "Objects/ChestController.h"
#include "Objects/PickableTool.h"
#include "UI/ToolMenu.h"
#include "Utils/GameUtils.h"
#include "engine/core/SceneRegistry.h"
#include "engine/tilemap/TileMap.h"
#include "engine/tilemap/TileSet.h"

namespace qm {

namespace {
// The building is three cells wide and three deep (its roof rows included); the row in front
// of it is its ground. Footprint rows are counted from the house's cell plus base_offset.
constexpr int kFootprintLeft = -1;
constexpr int kFootprintRight = 1;
constexpr int kFirstBuildingRow = -1;
constexpr int kGroundRow = 2;
// The chest stands on the ground right of the plank path (the house's position is the top left
// of its cell).
constexpr Vector2 kChestPosition{24.0, 8.0};

// The outside look: roof rows over the front wall with the door, the plank path before it,
// as (cell from the house's cell, tile of the house sheet).
struct OutsideTile {
    Vector2i cell;
    int tile;
};
constexpr OutsideTile kOutside[] = {
    {{-1, -3}, 14}, {{0, -3}, 23}, {{1, -3}, 16},  // ridge with the chimney
    {{-1, -2}, 20}, {{0, -2}, 21}, {{1, -2}, 22},  // eave
    {{-1, -1}, 7},  {{0, -1}, 11}, {{1, -1}, 10},  // front wall, closed door
    {{0, 0}, 25},                                  // plank path
};

// Where the five lost tools lie, by the house where a new player first walks about: the cell
// centres just beside the building's walls, at its front and back corners, and the cell below
// the path from the door. Close in, so they stay on the house's own land on any island. Node
// names and tools go together.
struct ToolSpot {
    const char* name;
    int tool;
    Vector2 position;
};
constexpr ToolSpot kToolSpots[] = {
    {"Hoe", ToolMenu::HOE, {-24.0, 8.0}},
    {"Axe", ToolMenu::AXE, {40.0, 8.0}},
    {"WateringCan", ToolMenu::WATERING_CAN, {-24.0, -40.0}},
    {"Pickaxe", ToolMenu::PICKAXE, {40.0, -40.0}},
    {"FishingRod", ToolMenu::FISHING_ROD, {8.0, 24.0}},
};
}  // namespace

PlayerHouse::PlayerHouse() : Node2D("PlayerHouse") {
    add_to_group(kGroup);
    footprint_ = add_child(std::make_unique<TileMap>("HouseAreaTileMap"));
    footprint_->hide();
    for (int y = kFirstBuildingRow; y <= kGroundRow; ++y) {
        for (int x = kFootprintLeft; x <= kFootprintRight; ++x) {
            footprint_->set_cell(x, y, y < kGroundRow ? kHouseArea : kAroundArea);
        }
    }
    outside_ = add_child(std::make_unique<TileMap>("OutsideTileMap"));
    for (const OutsideTile& t : kOutside) outside_->set_cell(t.cell, t.tile);
    if (std::unique_ptr<Node> chest = SceneRegistry::instance(ChestController::kSceneName)) {
        if (auto* placed = dynamic_cast<Node2D*>(chest.get())) placed->set_position(kChestPosition);
        add_child_node(std::move(chest));
    }
    // Part of the house from the start, so a restored tool's record finds a tool that is ready.
    hidden_tools_ = add_child(std::make_unique<Node2D>("HiddenTools"));
    for (const ToolSpot& spot : kToolSpots) {
        auto tool = std::make_unique<PickableTool>();
        tool->set_name(spot.name);
        tool->tool_id = spot.tool;
        tool->set_position(spot.position);
        hidden_tools_->add_child(std::move(tool));
    }
}

void PlayerHouse::_ready() { apply_look(); }

void PlayerHouse::set_house_id(const std::string& id) {
    house_id_ = id;
    if (is_inside_tree()) apply_look();
}

void PlayerHouse::apply_look() {
    outside_->set_tileset(TileSet::get_data(house_id_ == kVorelleId ? kVorelleTiles : kDefaultTiles));
}

Vector2i PlayerHouse::get_cell() const {
    return Vector2i::floored(get_position() / static_cast<double>(GameUtils::TILE_SIZE));
}

std::vector<Vector2i> PlayerHouse::footprint_cells(std::initializer_list<int> ids) const {
    std::vector<Vector2i> out;
    const Vector2i origin = get_cell() + base_offset;
    for (int id : ids) {
        for (const Vector2i& cell : footprint_->get_used_cells_by_id(id)) out.push_back(cell + origin);
    }
    return out;
}

std::vector<Vector2i> PlayerHouse::get_occupied_cells() const { return footprint_cells({kHouseArea, kAddonsArea}); }

std::vector<Vector2i> PlayerHouse::get_ground_cells() const {
    std::vector<Vector2i> out;
    const Vector2i origin = get_cell() + base_offset;
    for (const Vector2i& cell : footprint_->get_used_cells()) out.push_back(cell + origin);
    return out;
}

}  // namespace qm
