#pragma once
#include <string>
#include <vector>

#include "Utils/Persistent.h"
#include "engine/core/Signal.h"
#include "engine/core/Vector2i.h"
#include "engine/render/YSort.h"

namespace qm {

class Area;
class HouseStyle;
class IndoorLight;
class Node2D;
class TileMap;
class Tween;

// The player's walk-in house: its plan on the grid, floor, walls and a roof that fades away
// while the player is inside, the fixtures (bed, door, chest, mailbox, ...) and the furniture
// of its style. A style change copies another style's layout into this node, so every
// fixture keeps its identity and its saved state.
class PlayerHouse : public YSort, public Persistent {
public:
    static constexpr const char* kGroup = "House";
    // Plan ids: the building, the ground around it, add-ons standing on the ground.
    static constexpr int kHouseArea = 0;
    static constexpr int kAroundArea = 1;
    static constexpr int kAddonsArea = 2;
    static constexpr const char* kVorelleId = "Vorelle";
    // The roof fades out and back in this long when the player goes in or out.
    static constexpr double kRoofFadeSeconds = 0.3;
    // A style scene started on its own in a debug build shows itself enlarged here.
    static constexpr double kPreviewScale = 5.0;
    static constexpr Vector2 kPreviewPosition{240.0, 160.0};
    // The roof and the inside area are drawn over the player and everything in the house.
    static constexpr int kRoofZ = 2;

    // The fixtures in the order a style change places them.
    static constexpr const char* kFixtureOrder[] = {"Bed",      "BasementEntrance", "Dresser",     "Door",
                                                     "MailBox",  "Chest",            "Table",       "TableCarpet",
                                                     "OrderDesk", "CraftingBench",   "ArcadeMachine", "PlankPath",
                                                     "IndoorLight"};

    // An empty house: every named part, no tiles, no furniture; a style fills it.
    PlayerHouse();
    // The default style (the house every level starts with).
    static std::unique_ptr<PlayerHouse> make_default();

    void _ready() override;

    Vector2i house_size{3, 3};
    Vector2i base_offset{0, -2};
    std::string house_id;
    bool doors_enabled = false;
    bool entrance_plank_destroyed = false;

    const std::string& get_house_id() const { return house_id; }
    void set_house_id(const std::string& id) { house_id = id; }

    // The plan cells with ids 0 and then 2, moved to the house's cell plus base_offset, each
    // id in the plan's own order (row by row from the top).
    std::vector<Vector2i> get_occupied_cells() const;
    // Every plan cell (ids 0, 1 and 2), the same way.
    std::vector<Vector2i> get_ground_cells() const;
    // The house's cell: its position divided by 16, rounded down.
    Vector2i get_cell() const;

    TileMap* get_area_map() const { return area_map_; }
    TileMap* get_floor_map() const { return floor_map_; }
    TileMap* get_walls_map() const { return walls_map_; }
    TileMap* get_front_walls_map() const { return front_walls_map_; }
    TileMap* get_roof_map() const { return roof_map_; }
    Area* get_inside_area() const { return inside_area_; }
    Node2D* get_furniture() const { return furniture_; }
    Node2D* get_hidden_tools() const { return hidden_tools_; }
    IndoorLight* get_indoor_light() const;
    bool is_player_inside() const { return player_inside_; }

    // The inside area's body handlers: only the player's body counts.
    void _on_InsideArea_body_entered(Node* body);
    void _on_InsideArea_body_exited(Node* body);
    void _on_PlankPath_destroyed();
    // Connects a plank path placed by a style (once per node).
    void connect_plank_path();

    Value persist_save() const override;
    void persist_load(const Value& data) override;

    Signal<> player_indoors;
    Signal<> player_outdoors;

private:
    std::vector<Vector2i> plan_cells(std::initializer_list<int> ids) const;
    void fade_roof(double to);
    static bool is_player(const Node* body);

    TileMap* area_map_ = nullptr;
    TileMap* floor_map_ = nullptr;
    TileMap* walls_map_ = nullptr;
    TileMap* front_walls_map_ = nullptr;
    Node2D* roof_ = nullptr;
    TileMap* roof_map_ = nullptr;
    Area* inside_area_ = nullptr;
    Node2D* furniture_ = nullptr;
    Node2D* hidden_tools_ = nullptr;
    std::shared_ptr<Tween> roof_tween_;
    const Node* connected_plank_ = nullptr;
    bool player_inside_ = false;
};

}  // namespace qm
