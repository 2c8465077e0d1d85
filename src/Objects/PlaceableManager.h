#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Level/HouseTerritorySweeper.h"
#include "Utils/Persistent.h"
#include "engine/core/Rect2.h"
#include "engine/core/Value.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector2i.h"
#include "engine/core/WeakRef.h"
#include "engine/render/YSort.h"

namespace qm {

class Area;
class FencesTileMap;
class GenericObject;
class LevelGenerator;
class Node2D;
class PlaceableManagerInstancer;
class Player;
class Sprite;
class TileMap;
class Timer;
class Tween;

// The level's sorted layer (the node "YSort", groups "PlaceableManager" and "Persist"), where
// the player builds from the backpack: while a construction is focused its picture follows the
// cell ahead of the player or under the pointer, green where it fits and red where not, and a
// click or accept builds it. Fences and paths are tiles of its own maps, land and water tiles
// reshape the island, bridges and object scenes stand under `Bridges` and `Objects`. The hoe or
// pickaxe takes a construction or path back and the axe a placed fence, the item popping out.
// It keeps the sand in step: sand under a construction goes and comes back with it, except
// where there was none.
class PlaceableManager : public YSort, public Persistent, public HouseTerritorySweeper {
public:
    static constexpr const char* kGroup = "PlaceableManager";
    static constexpr const char* kNodeName = "YSort";
    // The level builds it; a save finds it by its path and loads it in place.
    static constexpr const char* kSceneName = "src/Objects/PlaceableManager";
    static constexpr const char* kBuildingAreaGroup = "BridgeBuildingArea";
    static constexpr const char* kSheet = "assets/constructions.png";
    // With the mouse, the farthest the pointer may be from the player for a placement (pixels).
    static constexpr double kPlaceRange = 32.0;
    // The placement check's own capsule: upright, inside its cell.
    static constexpr double kCapsuleRadius = 5.0;
    static constexpr double kCapsuleHeight = 4.0;
    // The preview fades in and glides from cell to cell.
    static constexpr double kFadeSeconds = 0.2;
    static constexpr double kGlideSeconds = 0.2;
    static constexpr double kTintAlpha = 0.75;
    // A stick pushed further than this aims the preview this many cells out.
    static constexpr double kStickDeadZone = 0.3;
    static constexpr double kStickReach = 2.0;
    // Between two placements; removals wait longer than an object's destruction (0.25 s).
    static constexpr double kPlaceCooldownSeconds = 0.25;
    static constexpr double kDestroySeconds = 0.4;
    static constexpr int kPathTile = 0;
    // The path maps' tile sets.
    static constexpr const char* kWoodenPathTileSet = "assets/tileset_wooden_path";
    static constexpr const char* kStonePathTileSet = "assets/tileset_stone_path";
    // How far up the paths' holder stands so the sorted layer draws it before all else.
    static constexpr double kPathsSortOffset = 1.0e6;

    PlaceableManager();
    ~PlaceableManager() override;

    void _ready() override;
    void _process(double delta) override;
    void _unhandled_input(InputEvent& event) override;

    // --- the preview ---
    // Starts the preview of an inventory row whose record says "construction"; ends it for any
    // other row or none.
    void set_preview_item(const Value& row);
    const Value& get_preview_item() const { return preview_item_; }
    bool has_preview() const { return preview_item_.is_object(); }
    std::string preview_id() const;
    std::optional<Vector2i> get_preview_cell() const { return preview_cell_; }
    bool is_available() const { return available_; }
    // The cell the preview follows this frame (pointer, stick or facing).
    Vector2i follow_cell() const;
    // Moves the preview to `cell` (the check's shapes at once, the picture gliding) and works
    // out whether the item fits there.
    void update_preview_cell(const Vector2i& cell);
    // Whether the previewed item fits on the cell now.
    bool check_availability(const Vector2i& cell) const;
    // Builds the previewed item on the preview cell (the player's click or accept).
    void place();

    // --- removal ---
    // Takes the path and the construction on the cell back; the id of the removed item.
    std::optional<std::string> destroy_object(const Vector2i& cell);
    std::vector<std::string> sweep_house_territory(const std::vector<Vector2i>& cells) override;
    bool is_placed_fence(const Vector2i& cell) const;
    // A bridge's end took the fence on the cell: a placed one gives its item back.
    void forget_fence(const Vector2i& cell);

    // --- the player's signals ---
    void _on_Player_item_preview(const Value& row);
    void _on_Player_hoe_ground(const Vector2& cell);
    void _on_Player_swing_pickaxe(const Vector2& cell);
    // A placed fence is taken back here; any other stroke goes on to the island's fences.
    void _on_Player_swing_axe(const Vector2& cell);

    // --- saving ---
    Value persist_save() const override;
    void persist_load(const Value& data) override;

    // --- what the level reads ---
    Rect2 world_limits{};
    std::vector<Vector2i> house_cells;
    const std::vector<Vector2i>& get_undiggable_cells() const { return undiggable_cells_; }
    bool is_undiggable(const Vector2i& cell) const;

    FencesTileMap* fences_map() const { return fences_; }
    TileMap* wooden_path_map() const { return wooden_path_; }
    TileMap* stone_path_map() const { return stone_path_; }
    Node2D* objects() const { return objects_; }
    Node2D* bridges() const { return bridges_; }
    PlaceableManagerInstancer* instancer() const { return instancer_; }
    Node2D* preview() const { return preview_; }
    Sprite* preview_sprite() const { return preview_sprite_; }
    Timer* place_cooldown() const { return place_cooldown_; }
    Timer* destroy_timer() const { return destroy_timer_; }

private:
    enum class Kind { Fence, WoodenPath, StonePath, LandTile, WaterTile, Bridge, FishTrap, Object };
    static Kind kind_of(const std::string& id);

    LevelGenerator* level() const;
    Player* player() const;
    bool inside_limits(const Vector2i& cell) const;
    bool is_house_cell(const Vector2i& cell) const;
    bool has_path(const Vector2i& cell) const;
    void start_preview();
    void end_preview();
    uint32_t space_mask() const;
    // Bodies and building areas the placement check meets on the cell.
    void query_space(const Vector2i& cell, std::vector<Node*>& bodies, std::vector<Area*>& areas) const;
    // The land and water tiles' ground work around the changed cell.
    void reshape_ground(const Vector2i& cell);
    // A new bridge starts at the cell's corner, running the way the water and the walk say.
    void prepare_bridge(Node& bridge, const Vector2i& cell);
    void extend_bridge(Area& building_area);
    void check_sand_and_update(const Vector2i& cell);
    // Sand under a construction goes; a cell without sand or path is remembered as bare.
    void cover_sand(const Vector2i& cell);
    void cleanup_objects(const Vector2i& cell);
    void cleanup_collisions(const Vector2i& cell, const std::vector<Vector2i>& extended);
    void restore_soil(const Vector2i& cell);
    void remove_path_tile(TileMap& map, const Vector2i& cell);
    void burst(const Vector2i& cell, const std::string& item_id);
    void give_back(const std::string& item_id, const Vector2i& cell);
    bool is_being_destroyed(const Node* node) const;
    void destroy_construction(GenericObject& object);

    Value preview_item_;
    std::optional<Vector2i> preview_cell_;
    bool available_ = false;
    std::vector<Vector2i> undiggable_cells_;
    std::vector<Vector2i> placed_fences_;
    std::vector<WeakRef<Node>> destroying_;

    Node2D* preview_ = nullptr;
    Sprite* preview_sprite_ = nullptr;
    Node2D* areas_ = nullptr;
    FencesTileMap* fences_ = nullptr;
    TileMap* wooden_path_ = nullptr;
    TileMap* stone_path_ = nullptr;
    Node2D* objects_ = nullptr;
    Node2D* bridges_ = nullptr;
    PlaceableManagerInstancer* instancer_ = nullptr;
    Timer* place_cooldown_ = nullptr;
    Timer* destroy_timer_ = nullptr;
    std::shared_ptr<Tween> fade_tween_;
    std::shared_ptr<Tween> glide_tween_;
    // The check's capsule for the item previewed: its centre offset, size and turn (radians).
    Vector2 capsule_position_{};
    double capsule_radius_ = kCapsuleRadius;
    double capsule_height_ = kCapsuleHeight;
    double capsule_rotation_ = 0.0;
    bool furniture_ = false;
};

}  // namespace qm
