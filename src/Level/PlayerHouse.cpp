#include "Level/PlayerHouse.h"

#include "Utils/GameUtils.h"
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
