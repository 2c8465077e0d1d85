#include "Level/Houses/HouseStyle.h"

#include <algorithm>
#include <map>

#include "Level/PlayerHouse.h"
#include "Objects/Door.h"
#include "Objects/HouseLightTableController.h"
#include "Utils/GameUtils.h"
#include "engine/core/SceneRegistry.h"
#include "engine/physics/Area.h"
#include "engine/physics/CollisionShape.h"
#include "engine/render/Texture.h"
#include "engine/tilemap/TileMap.h"
#include "engine/tilemap/TileSet.h"

namespace qm {

namespace {
// Tiles of the house sheets (docs/art.md), 28 in each.
enum HouseTile {
    FLOOR = 0, FLOOR_ALT = 1, BACK_WALL = 2, BACK_WINDOW = 3, BACK_LEFT = 4, BACK_RIGHT = 5,
    FRONT_LEFT = 7, FRONT_WALL = 8, FRONT_WINDOW = 9, FRONT_RIGHT = 10, FLOWER_BOX = 13,
    ROOF_NW = 14, ROOF_N = 15, ROOF_NE = 16, ROOF_W = 17, ROOF_MIDDLE = 18, ROOF_E = 19,
    ROOF_SW = 20, ROOF_S = 21, ROOF_SE = 22, CHIMNEY = 23, PLANK = 25,
    // Past the sheet: the walls' invisible sides, a thin wall on the outer edge of a cell.
    SIDE_LEFT = 28, SIDE_RIGHT = 29,
};
constexpr int kTileSide = 16;
constexpr double kSideWallShare = 0.2;
const TilePolygon kFullCell{{0.0, 0.0}, {1.0, 0.0}, {1.0, 1.0}, {0.0, 1.0}};
// The front wall stops a walker halfway down its cell, so whoever stands on the ground before
// it (the house's own cell, where the player is put) is clear of it.
const TilePolygon kUpperHalf{{0.0, 0.0}, {1.0, 0.0}, {1.0, 0.5}, {0.0, 0.5}};
const TilePolygon kLeftEdge{{0.0, 0.0}, {kSideWallShare, 0.0}, {kSideWallShare, 1.0}, {0.0, 1.0}};
const TilePolygon kRightEdge{{1.0 - kSideWallShare, 0.0}, {1.0, 0.0}, {1.0, 1.0}, {1.0 - kSideWallShare, 1.0}};

// The table lamp stands against the back wall of the last column, just below its top.
constexpr Vector2 kLampOnWall{0.0, 6.0};
// The lamp's controller reaches the house's light from inside the furniture.
constexpr const char* kLampLightPath = "../../../IndoorLight";
// The basement's carpet is two cells wide: it lies over the last room cell and the one before.
constexpr Vector2 kCarpetShift{-8.0, 0.0};

// The walls' sets: the sheet with its walls solid, and the thin invisible sides. One copy per
// sheet, shared by every house of the style.
std::shared_ptr<TileSet> walls_set(const std::string& sheet, bool front) {
    static std::map<std::string, std::shared_ptr<TileSet>> made;
    const std::string key = sheet + (front ? "#front" : "#back");
    if (auto found = made.find(key); found != made.end()) return found->second;
    const std::shared_ptr<TileSet> shared = TileSet::get_data(sheet);
    auto set = shared ? std::make_shared<TileSet>(*shared) : std::make_shared<TileSet>();
    const std::vector<int> solid = front ? std::vector<int>{FRONT_LEFT, FRONT_WALL, FRONT_WINDOW, FRONT_RIGHT, FLOWER_BOX}
                                         : std::vector<int>{BACK_WALL, BACK_WINDOW, BACK_LEFT, BACK_RIGHT};
    for (int tile : solid) {
        if (!set->has_tile(tile)) {
            set->create_tile(tile, Texture::create(kTileSide, kTileSide), Rect2(0, 0, kTileSide, kTileSide));
            set->set_hidden(tile, true);
        }
        set->set_collision(tile, {front ? kUpperHalf : kFullCell});
    }
    if (!front) {
        for (const auto& [tile, edge] : {std::pair{SIDE_LEFT, kLeftEdge}, std::pair{SIDE_RIGHT, kRightEdge}}) {
            set->create_tile(tile, Texture::create(kTileSide, kTileSide), Rect2(0, 0, kTileSide, kTileSide));
            set->set_hidden(tile, true);
            set->set_collision(tile, {edge});
        }
    }
    made[key] = set;
    return set;
}

Vector2 cell_centre(const Vector2i& plan_cell, const Vector2i& base_offset) {
    const Vector2i cell = plan_cell + base_offset;
    const double tile = GameUtils::TILE_SIZE;
    return {cell.x * tile + tile / 2.0, cell.y * tile + tile / 2.0};
}
}  // namespace

const std::vector<HouseStyle>& HouseStyle::all() {
    static const std::vector<HouseStyle> styles = {
        {"", "assets/houses/house_default", {3, 3}, {}},
        {"Z5Q1-", "assets/houses/house_seaside_cabin", {4, 3}, {}},
        {"kJto6", "assets/houses/house_garden_house", {4, 4}, {{0, 3}, {3, 3}}},
        {"nIFZF", "assets/houses/house_long_house", {5, 3}, {}},
        {"wJ76c", "assets/houses/house_stone_manor", {5, 4}, {{0, 0}, {4, 0}}},
        {"M38OG", "assets/houses/house_grand_villa", {5, 5}, {{0, 0}, {4, 0}, {0, 4}, {4, 4}}},
        {PlayerHouse::kVorelleId, "assets/houses/house_vorelle", {3, 3}, {}},
    };
    return styles;
}

const HouseStyle& HouseStyle::for_id(const std::string& id) {
    const std::vector<HouseStyle>& styles = all();
    const auto found = std::find_if(styles.begin(), styles.end(), [&id](const HouseStyle& s) { return s.id == id; });
    return found == styles.end() ? styles.front() : *found;
}

std::string HouseStyle::scene_name() const { return kScenePrefix + (id.empty() ? std::string(kDefaultSuffix) : id); }

void HouseStyle::register_scenes() {
    for (const HouseStyle& style : all()) {
        const std::string id = style.id;
        SceneRegistry::add(style.scene_name(), [id] { return for_id(id).make_house(); }, false);
    }
}

std::unique_ptr<PlayerHouse> HouseStyle::make_house() const {
    auto house = std::make_unique<PlayerHouse>();
    house->set_scene_file(scene_name());
    fill(*house);
    return house;
}

bool HouseStyle::in_plan(const Vector2i& cell) const {
    return cell.x >= 0 && cell.y >= 0 && cell.x < size.x && cell.y < size.y &&
           std::find(empty.begin(), empty.end(), cell) == empty.end();
}

bool HouseStyle::has_porch() const {
    for (int x = 0; x < size.x; ++x) {
        if (!in_plan({x, size.y - 1})) return true;
    }
    return false;
}

bool HouseStyle::is_building(const Vector2i& cell) const {
    return in_plan(cell) && !(has_porch() && cell.y == size.y - 1);
}

void HouseStyle::fill(PlayerHouse& house) const {
    const int w = size.x;
    const int h = size.y;
    const int door = door_column();
    house.house_id = id;
    house.house_size = size;
    // The house's own cell is the ground in front of the door.
    house.base_offset = {-door, -h};

    std::vector<int> top(static_cast<size_t>(w), h);
    std::vector<int> bottom(static_cast<size_t>(w), -1);
    for (int x = 0; x < w; ++x) {
        for (int y = 0; y < h; ++y) {
            if (!is_building({x, y})) continue;
            top[static_cast<size_t>(x)] = std::min(top[static_cast<size_t>(x)], y);
            bottom[static_cast<size_t>(x)] = std::max(bottom[static_cast<size_t>(x)], y);
        }
    }
    auto col_top = [&top](int x) { return top[static_cast<size_t>(x)]; };
    auto col_bottom = [&bottom](int x) { return bottom[static_cast<size_t>(x)]; };

    TileMap* area = house.get_area_map();
    TileMap* floor = house.get_floor_map();
    TileMap* walls = house.get_walls_map();
    TileMap* front = house.get_front_walls_map();
    TileMap* roof = house.get_roof_map();
    for (TileMap* map : {area, floor, walls, front, roof}) map->clear();
    floor->set_tileset(TileSet::get_data(sheet));
    roof->set_tileset(TileSet::get_data(sheet));
    walls->set_tileset(walls_set(sheet, false));
    front->set_tileset(walls_set(sheet, true));

    auto roofed = [&](int x, int y) { return is_building({x, y}) && y < col_bottom(x); };
    // The drawn maps hold the plan where it stands: moved by the base offset like the plan's cells.
    const Vector2i base = house.base_offset;
    std::vector<Vector2i> interior;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const Vector2i cell{x, y};
            if (!in_plan(cell)) continue;
            if (!is_building(cell)) {
                area->set_cell(cell, PlayerHouse::kAddonsArea);
                floor->set_cell(cell + base, PLANK);
                continue;
            }
            area->set_cell(cell, PlayerHouse::kHouseArea);
            const bool left_edge = !is_building({x - 1, y});
            const bool right_edge = !is_building({x + 1, y});
            if (y == col_top(x)) {
                walls->set_cell(cell + base, left_edge ? BACK_LEFT : right_edge ? BACK_RIGHT : (x % 2 ? BACK_WINDOW : BACK_WALL));
            } else {
                floor->set_cell(cell + base, (x + y) % 2 ? FLOOR_ALT : FLOOR);
                if (y < col_bottom(x)) {
                    interior.push_back(cell);
                    if (left_edge) walls->set_cell(cell + base, SIDE_LEFT);
                    if (right_edge) walls->set_cell(cell + base, SIDE_RIGHT);
                }
            }
            if (y == col_bottom(x) && x != door) {
                front->set_cell(cell + base, left_edge ? FRONT_LEFT : right_edge ? FRONT_RIGHT : (x % 2 ? FRONT_WINDOW : FLOWER_BOX));
            }
            if (roofed(x, y)) {
                const bool n = roofed(x, y - 1);
                const bool s = roofed(x, y + 1);
                const bool wst = roofed(x - 1, y);
                const bool est = roofed(x + 1, y);
                const int row_piece = !n ? 0 : !s ? 2 : 1;
                const int col_piece = !wst ? 0 : !est ? 2 : 1;
                constexpr int kPieces[3][3] = {{ROOF_NW, ROOF_N, ROOF_NE}, {ROOF_W, ROOF_MIDDLE, ROOF_E}, {ROOF_SW, ROOF_S, ROOF_SE}};
                int piece = kPieces[row_piece][col_piece];
                if (piece == ROOF_N && x == w - 2) piece = CHIMNEY;
                roof->set_cell(cell + base, piece);
            }
        }
    }
    for (int x = -1; x <= w; ++x) area->set_cell({x, h}, PlayerHouse::kAroundArea);
    floor->set_cell(Vector2i{door, h} + base, PLANK);
    floor->update_bitmask_region();
    roof->update_bitmask_region();

    // The inside area: one rectangle per row of the rooms (the doorway is the threshold: a
    // player standing before the door is still outside).
    Area* inside = house.get_inside_area();
    for (Node* shape : inside->get_children()) shape->free();
    const double tile = GameUtils::TILE_SIZE;
    for (int y = 0; y < h; ++y) {
        int x = 0;
        while (x < w) {
            auto inside_cell = [&](int cx) { return is_building({cx, y}) && y > col_top(cx) && y < col_bottom(cx); };
            if (!inside_cell(x)) {
                ++x;
                continue;
            }
            const int first = x;
            while (x < w && inside_cell(x)) ++x;
            const Vector2 from = cell_centre({first, y}, house.base_offset) - Vector2{tile / 2.0, tile / 2.0};
            const Vector2 extents{(x - first) * tile / 2.0, tile / 2.0};
            auto* shape = inside->add_child(std::make_unique<CollisionShape>("CollisionShape", Shape2D::rectangle(extents)));
            shape->set_position(from + extents);
        }
    }

    // Fixtures: the bed in the first room cell, the basement entrance in the last, the rest
    // spread over the rooms; the door in the doorway; the mailbox, the path and the chest on
    // the ground in front.
    if (interior.empty()) interior.push_back({door, col_bottom(door)});
    const size_t n = interior.size();
    auto room = [&](size_t i) { return cell_centre(interior[i % n], house.base_offset); };
    const std::pair<const char*, Vector2> places[] = {
        {"Bed", room(0)},
        {"BasementEntrance", room(n - 1) + kCarpetShift},
        {"Dresser", room(1)},
        {"Door", cell_centre({door, col_bottom(door)}, house.base_offset)},
        {"MailBox", cell_centre({door - 1, h}, house.base_offset)},
        {"Chest", cell_centre({door + 1, h}, house.base_offset)},
        {"Table", room(n / 2)},
        {"TableCarpet", room(n / 2)},
        {"OrderDesk", room(2)},
        {"CraftingBench", room(3)},
        {"ArcadeMachine", room(n + n / 2 - 1)},
        {"PlankPath", cell_centre({door, h}, house.base_offset)},
        {"IndoorLight", (cell_centre({0, 0}, house.base_offset) + cell_centre({w - 1, h - 1}, house.base_offset)) / 2.0},
    };
    for (const auto& [name, at] : places) {
        if (auto* node = house.get_node_as<Node2D>(name)) node->set_position(at);
    }
    if (auto* door_node = house.get_node_as<Door>("Door")) door_node->set_sheet(sheet);

    // The five lost tools, off the plan and close to it: past both ends of the ground row,
    // beside the building's front corners and below the path.
    const Vector2i tool_cells[] = {{-2, h}, {w + 1, h}, {-1, h - 1}, {w, h - 1}, {door, h + 1}};
    Node2D* tools = house.get_hidden_tools();
    for (size_t i = 0; i < tools->get_child_count() && i < std::size(tool_cells); ++i) {
        if (auto* tool = dynamic_cast<Node2D*>(tools->get_child(i))) tool->set_position(cell_centre(tool_cells[i], house.base_offset));
    }

    // Furniture: the table lamp that switches the house light.
    Node2D* furniture = house.get_furniture();
    for (Node* piece : furniture->get_children()) piece->free();
    if (!SceneRegistry::has(HouseLightTableController::kSceneName)) return;
    if (std::unique_ptr<Node> lamp = SceneRegistry::instance(HouseLightTableController::kSceneName)) {
        if (auto* placed = dynamic_cast<Node2D*>(lamp.get())) {
            placed->set_position(cell_centre({w - 1, col_top(w - 1)}, house.base_offset) + kLampOnWall);
        }
        if (auto* controller = lamp->get_node_as<HouseLightTableController>(HouseLightTableController::kNodeName)) {
            controller->light_path = kLampLightPath;
        }
        furniture->add_child_node(std::move(lamp));
    }
}

}  // namespace qm
