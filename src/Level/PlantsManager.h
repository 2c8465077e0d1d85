#pragma once
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "Level/DailyParticipants.h"
#include "Utils/Persistent.h"
#include "engine/core/Signal.h"
#include "engine/core/Value.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector2i.h"
#include "engine/core/WeakRef.h"
#include "engine/render/YSort.h"

namespace qm {

class Node2D;
class SandTileMap;

// The farm ground's crops, saplings and hoed mounds, and the cells they stand on. It answers
// the hoe before the sand does (harvesting, raising and levelling mounds), plants seeds and
// saplings on tilled soil, and clears the ground under the house.
class PlantsManager : public YSort, public Persistent, public FarmGroundCells {
public:
    static constexpr const char* kSceneName = "src/Level/PlantsManager";
    static constexpr const char* kNodeName = "PlantsManager";
    static constexpr const char* kGroup = "PlantsManager";
    // Placements inside a cell, in pixels from its top-left corner.
    static constexpr Vector2 kPlantOffset{7.0, 8.0};
    static constexpr Vector2 kBumpOffset{8.0, 5.0};
    // A harvest's produce starts here, from the crop.
    static constexpr Vector2 kProduceOffset{-16.0, 4.0};
    static constexpr double kMoundExp = 0.15;
    static constexpr double kPlantingExp = 0.75;

    struct UngrownPlant {
        Node2D* plant = nullptr;
        Vector2i cell{};
    };

    PlantsManager();

    // Registers the scene its records name (the level makes its own manager).
    static void register_scene();

    // The sand map the cells are read on (the level sets it).
    void set_sand_tilemap(SandTileMap* sand);
    SandTileMap* get_sand_tilemap() const { return sand_.get(); }

    Node2D* get_plants() const { return plants_node_; }
    Node2D* get_bumps() const { return bumps_node_; }
    Node2D* get_objects() const { return objects_node_; }

    bool can_plant_seed(const Vector2i& cell) const;
    bool is_cell_bumped(const Vector2i& cell) const override { return bumps.count(cell) != 0; }
    bool is_cell_planted(const Vector2i& cell) const override { return plants.count(cell) != 0; }
    Node2D* find_plant(const Vector2i& cell) const;
    Node2D* find_bump(const Vector2i& cell) const;
    void remove_bump(const Vector2i& cell) override;
    void erase_plant(const Vector2& position);
    void plant_at_position(const Value& item, const Vector2& position);
    // The cell of the first ungrown crop or sapling whose soil is dry; none when every one is
    // watered (or there is none).
    std::optional<Vector2i> pick_unwatered_spot() const;
    // The first ungrown crop or sapling and its cell; a null plant when none.
    UngrownPlant pick_ungrown_plant() const;
    std::vector<std::string> sweep_house_territory(const std::vector<Vector2i>& cells);

    // --- handlers ---
    void _on_Player_hoe_ground(const Vector2& cell);
    void _on_Player_item_use(const Value& item, const Vector2& position);
    void _on_Player_item_drag(const Value& item);

    // --- saving ---
    Value persist_save() const override;
    void persist_load(const Value& data) override;
    void childs_loaded(const Value& data) override;
    // Rebuilds the two cell lists from the children.
    void rebuild_cells();

    // Cells holding a crop or a sapling, and cells holding a mound; never saved.
    std::unordered_set<Vector2i, Vector2iHash> plants;
    std::unordered_set<Vector2i, Vector2iHash> bumps;

    // A seed or sapling was planted; the player gives up one of it.
    Signal<const Value&> item_used;

private:
    Vector2i cell_of(const Vector2& position) const;
    Node2D* find_on_cell(const Node2D* container, const Vector2i& cell) const;
    void raise_bump(const Vector2i& cell);
    void harvest_plant(Node2D* plant, const Vector2i& cell);
    bool is_watered(const Vector2i& cell) const;

    WeakRef<SandTileMap> sand_;
    Node2D* plants_node_ = nullptr;
    Node2D* bumps_node_ = nullptr;
    Node2D* objects_node_ = nullptr;
};

}  // namespace qm
