/*
 * Builds the fixed skeleton of the house, with its maps, inside area, hidden tools and fixtures,
 * and then reacts to the player walking in and out. The inside area's body signals drive the
 * light, the roof fade, the weather and the two player signals. The plan is a hidden tile map
 * whose cells are shifted onto the level's grid when asked for. Loading a record restores the
 * position, the plank's state and the style's id, but does not lay out that style.
 */
#include "Level/PlayerHouse.h"

#include "Actor/Player.h"
#include "Level/Houses/HouseFixtures.h"
#include "Level/Houses/HouseFloorTileMap.h"
#include "Level/Houses/HouseStyle.h"
#include "Objects/GenericObject.h"
#include "Objects/FixtureAreas.h"
#include "Objects/IndoorLight.h"
#include "Objects/PickableTool.h"
#include "UI/ToolMenu.h"
#include "Utils/GameUtils.h"
#include "Utils/RecordReader.h"
#include "Utils/SaveState.h"
#include "Utils/Singleton.h"
#include "Weather/Weather.h"
#include "engine/core/CanvasProperties.h"
#include "engine/core/ProjectSettings.h"
#include "engine/core/SceneTree.h"
#include "engine/core/Tween.h"
#include "engine/core/ValueText.h"
#include "engine/physics/Area.h"
#include "engine/tilemap/TileMap.h"

namespace qm {

namespace {
// The five lost tools, by node name, in the order the style's spots are given.
struct HiddenTool {
    const char* name;
    int tool;
};
constexpr HiddenTool kHiddenTools[] = {
    {"Hoe", ToolMenu::HOE},         {"Axe", ToolMenu::AXE},         {"WateringCan", ToolMenu::WATERING_CAN},
    {"Pickaxe", ToolMenu::PICKAXE}, {"FishingRod", ToolMenu::FISHING_ROD},
};
// Positions in records are held within this reach.
constexpr double kMaxPixel = 1.0e6;
}  // namespace

PlayerHouse::PlayerHouse() : YSort("PlayerHouse") {
    add_to_group(kGroup);
    add_to_group(SaveState::kPersistGroup);
    area_map_ = add_child(std::make_unique<TileMap>("HouseAreaTileMap"));
    // The plan is data to be read by plan_cells, not scenery, so it is neither drawn nor solid.
    area_map_->hide();
    area_map_->set_collision_layer(0);
    floor_map_ = add_child(std::make_unique<HouseFloorTileMap>());
    floor_map_->set_collision_layer(0);
    walls_map_ = add_child(std::make_unique<TileMap>("WallsTileMap"));
    // The wall maps keep their collision layer, unlike the floor and the roof. Sorting by cell
    // lets a walker pass behind one wall tile and in front of another.
    walls_map_->set_cell_y_sort(true);
    front_walls_map_ = add_child(std::make_unique<TileMap>("FrontWallsTileMap"));
    front_walls_map_->set_cell_y_sort(true);
    roof_ = add_child(std::make_unique<Node2D>("Roof"));
    roof_->set_z_index(kRoofZ);
    roof_map_ = roof_->add_child(std::make_unique<TileMap>("RoofTileMap"));
    roof_map_->set_collision_layer(0);
    inside_area_ = roof_->add_child(std::make_unique<Area>("InsideArea"));
    // On no layer but with a mask: the area notices walkers, while nothing can collide with it.
    inside_area_->set_collision_layer(0);
    inside_area_->set_collision_mask(FixtureAreas::kWalkersMask);
    furniture_ = add_child(std::make_unique<Node2D>("PersistentFurniture"));
    // Part of the house from the start, so a restored tool's record finds a tool that is ready.
    hidden_tools_ = add_child(std::make_unique<Node2D>("HiddenTools"));
    // The table's order becomes the child order, and a style change pairs tools with their new
    // spots by index.
    for (const HiddenTool& spot : kHiddenTools) {
        auto tool = std::make_unique<PickableTool>();
        tool->set_name(spot.name);
        tool->tool_id = spot.tool;
        hidden_tools_->add_child(std::move(tool));
    }
    for (const char* name : kFixtureOrder) {
        // A name that yields no fixture is skipped, so lookups by name have to expect null.
        if (std::unique_ptr<Node> fixture = HouseFixtures::make(name)) add_child_node(std::move(fixture));
    }
}

std::unique_ptr<PlayerHouse> PlayerHouse::make_default() { return HouseStyle::for_id("").make_house(); }

void PlayerHouse::_ready() {
    inside_area_->body_entered.connect(this, [this](Node* body) { _on_InsideArea_body_entered(body); });
    inside_area_->body_exited.connect(this, [this](Node* body) { _on_InsideArea_body_exited(body); });
    connect_plank_path();
    // This hides the roof node itself, whatever alpha the fades give its tiles.
    roof_->set_visible(!ProjectSettings::get_bool("custom/debug/free_movement"));
    // A style scene made alone in a debug build: shown large, without its roof, to look at.
    if (ProjectSettings::is_debug_build() && get_tree() && get_parent() == get_tree()->get_root()) {
        set_scale({kPreviewScale, kPreviewScale});
        set_position(kPreviewPosition);
        roof_->hide();
    }
}

void PlayerHouse::connect_plank_path() {
    auto* plank = get_node_as<GenericObject>("PlankPath");
    // Runs when the house is ready and after each style change. Without the comparison the same
    // plank would be connected again and its handler run twice; the stored pointer is only
    // compared, never followed.
    if (!plank || plank == connected_plank_) return;
    connected_plank_ = plank;
    plank->destroyed.connect(this, [this] { _on_PlankPath_destroyed(); });
}

IndoorLight* PlayerHouse::get_indoor_light() const { return get_node_as<IndoorLight>("IndoorLight"); }

bool PlayerHouse::is_player(const Node* body) { return body && body->is_in_group(Player::kGroup); }

void PlayerHouse::_on_InsideArea_body_entered(Node* body) {
    // The pet and the companion walk in and out too; only the player lifts the roof.
    if (!is_player(body)) return;
    // Set before the signal goes out, so a listener asking is_player_inside() gets the new answer.
    player_inside_ = true;
    if (IndoorLight* light = get_indoor_light()) light->switch_on();
    fade_roof(0.0);
    if (Weather* weather = singleton<Weather>()) weather->transition_indoors();
    player_indoors.emit();
}

void PlayerHouse::_on_InsideArea_body_exited(Node* body) {
    if (!is_player(body)) return;
    player_inside_ = false;
    if (IndoorLight* light = get_indoor_light()) light->switch_off();
    fade_roof(1.0);
    if (Weather* weather = singleton<Weather>()) weather->transition_outdoors();
    player_outdoors.emit();
}

void PlayerHouse::fade_roof(double to) {
    // A player who turns back in the doorway starts a second fade before the first has ended. The
    // running one is stopped, or both would pull the same alpha towards different values.
    if (roof_tween_) roof_tween_->kill();
    roof_tween_ = Tween::create(this);
    roof_tween_->tween_property(CanvasProperties::modulate_alpha(roof_map_), to, kRoofFadeSeconds)
        .set_trans(TransitionType::Linear);
}

void PlayerHouse::_on_PlankPath_destroyed() { entrance_plank_destroyed = true; }

Vector2i PlayerHouse::get_cell() const {
    // Rounding down matters left of and above the origin: a position of (-8, 40) gives (-0.5, 2.5)
    // and so cell (-1, 2), where cutting off the fraction would give column 0.
    return Vector2i::floored(get_position() / static_cast<double>(GameUtils::TILE_SIZE));
}

std::vector<Vector2i> PlayerHouse::plan_cells(std::initializer_list<int> ids) const {
    std::vector<Vector2i> out;
    // A house at (160, 96) is on cell (10, 6); with a base_offset of (0, -2) the origin is (10,
    // 4), so plan cell (1, 2) lands on (11, 6).
    const Vector2i origin = get_cell() + base_offset;
    for (int id : ids) {
        for (const Vector2i& cell : area_map_->get_used_cells_by_id(id)) out.push_back(cell + origin);
    }
    return out;
}

std::vector<Vector2i> PlayerHouse::get_occupied_cells() const { return plan_cells({kHouseArea, kAddonsArea}); }

std::vector<Vector2i> PlayerHouse::get_ground_cells() const {
    std::vector<Vector2i> out;
    const Vector2i origin = get_cell() + base_offset;
    for (const Vector2i& cell : area_map_->get_used_cells()) out.push_back(cell + origin);
    return out;
}

Value PlayerHouse::persist_save() const {
    Value out = record::header(*this);
    out["house_id"] = house_id;
    out["global_position"] = ValueText::from_vector2(get_global_position());
    out["entrance_plank_destroyed"] = entrance_plank_destroyed;
    return out;
}

void PlayerHouse::persist_load(const Value& data) {
    if (!data.is_object()) return;
    // A missing or unreadable position leaves the house where it stands.
    if (const std::optional<Vector2> p = record::get_vector2(data, "global_position", kMaxPixel)) set_global_position(*p);
    // Loading can only remove the plank: a record without the flag does not bring one back.
    if (record::get_bool(data, "entrance_plank_destroyed", false)) {
        entrance_plank_destroyed = true;
        // Freed at once, not queued, so a later connect_plank_path cannot find the old plank. The
        // remembered pointer is cleared because a new node could get the same address.
        if (Node* plank = get_node("PlankPath")) plank->free();
        connected_plank_ = nullptr;
    }
    house_id = record::get_string(data, "house_id", house_id);
}

}  // namespace qm
