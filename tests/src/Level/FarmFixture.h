/*
 * Base fixture for farm tests: it registers the scenes, writes a small item database to a
 * temporary directory, loads it and puts a level that is not generated into the tree. Tests then
 * till or wet cells directly, or send hoe and water hits through the player's signals, and read
 * the results from the maps, the plants manager and the stamina sum. The set-up order matters,
 * since the database must be on disk before it is loaded and the scenes known before anything
 * creates them.
 */
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "../../engine/core/TempDir.h"
#include "Actor/Bee.h"
#include "Actor/Player.h"
#include "Actor/PlayerInteractionArea.h"
#include "Data/ItemsDb.h"
#include "Effects/SandCrush.h"
#include "LevelFixture.h"
#include "Level/PlantsManager.h"
#include "Level/SandTileMap.h"
#include "Level/SandWateredTileMap.h"
#include "Level/Storyline.h"
#include "Objects/Bump.h"
#include "Objects/GenericObject.h"
#include "Objects/GrowthController.h"
#include "Objects/PickableObject.h"
#include "Objects/Plant.h"
#include "Objects/Seedling.h"
#include "Objects/SprinklerController.h"
#include "Objects/WellController.h"
#include "UI/ToolMenu.h"
#include "engine/core/AnimationPlayer.h"
#include "engine/core/Json.h"
#include "engine/core/Timer.h"
#include "engine/render/Sprite.h"
#include "engine/core/Random.h"

namespace qm::test {

// A generator that hands out the numbers it is given, in turn (then zeros).
class SequenceRandom : public Random {
public:
    std::vector<uint32_t> values;
    size_t next = 0;
    // The index stops at the end of the list, so further draws keep giving 0. A test needs to list
    // only the draws it cares about.
    uint32_t next_u32() override { return next < values.size() ? values[next++] : 0u; }
};

// A level in the tree (not generated) with a small content database of its own: two crops, a
// tree, a bush and a typeless sapling, their seed and sapling items and a stone that plants
// nothing. The farm's cells are set by hand; hits are injected through the player's signals.
class FarmFixture : public LevelFixture {
protected:
    static constexpr double kFrame = 1.0 / 60.0;

    void SetUp() override {
        LevelFixture::SetUp();
        PickableObject::register_scene();
        SandCrush::register_scene();
        Plant::register_scene();
        Seedling::register_scene();
        Bump::register_scene();
        Bee::register_scene();
        SprinklerController::register_scene();
        WellController::register_scene();
        GrowthController::register_scenes();
        PlantsManager::register_scene();
        write_database();
        db = add(std::make_unique<ItemsDb>());
        // A fatal failure here leaves SetUp early with the level pointers still null; GoogleTest
        // then skips the test body, so nothing uses them.
        ASSERT_TRUE(db->load(data.path()));
        story = add(std::make_unique<Storyline>());
        // Adds up the cost of every action. Tests that want the cost of one action compare the sum
        // before and after it.
        utils->stamina_action.connect([this](double cost) { stamina += cost; });
        level = add_level();
        player = level->player();
        sand = level->sand_map();
        watered = level->sand_watered_map();
        manager = level->plants_manager();
    }

    // A null field gives an empty object, an item that plants nothing, like "stone".
    static Value item(const char* field, const char* value) {
        Value v = Value::object();
        if (field) v[field] = value;
        return v;
    }
    static Value crop(double grow_time, int stages, bool flower, const char* produce, const char* seed,
                      int frame_y, bool top = false) {
        Value v = Value::object();
        v["flower"] = flower;
        v["frame_x"] = 1;
        v["frame_y"] = frame_y;
        // Without a top part both top fields are present but hold an empty value; with one they
        // point at frame (1, 20).
        v["top_frame_x"] = top ? Value(1) : Value();
        v["top_frame_y"] = top ? Value(20) : Value();
        v["growTime"] = grow_time;
        v["stages"] = stages;
        v["produce"] = produce;
        v["seed"] = seed;
        return v;
    }
    static Value sapling(int type, double grow_time, const char* produce, const char* item_id) {
        Value v = Value::object();
        v["type"] = type;
        v["growTime"] = grow_time;
        v["produce"] = produce;
        v["seedling"] = item_id;
        return v;
    }

    void write_database() {
        Value tables = Value::array();
        // Every table gets an object, even those that stay empty, so the file has the full number
        // of tables and each index below exists.
        for (size_t t = 0; t < ItemsDb::kTableCount; ++t) tables.push_back(Value::object());
        // Taken after the last push_back, as adding more tables could move the one it refers to.
        Value& items = tables[ItemsDb::ITEMS];
        items["seedA"] = item("plant", "cropA");
        items["seedB"] = item("plant", "cropB");
        items["saplT"] = item("seedling", "treeS");
        items["saplB"] = item("seedling", "bushS");
        items["saplN"] = item("seedling", "noneS");
        items["stone"] = item(nullptr, nullptr);
        // Carries both a crop and a sapling, for the case where the planting code has to choose
        // between them.
        items["both"] = item("plant", "cropA");
        items["both"]["seedling"] = "treeS";
        // The two crops differ in grow time, stages, flower flag, produce and frames, so a mix-up
        // between them shows in a test.
        tables[ItemsDb::PLANTS]["cropA"] = crop(4.0, 3, true, "prodA", "seedA", 2);
        tables[ItemsDb::PLANTS]["cropB"] = crop(2.0, 2, false, "prodB", "seedB", 5, true);
        tables[ItemsDb::SEEDLINGS]["treeS"] = sapling(1, 2.0, "treeX", "saplT");
        tables[ItemsDb::SEEDLINGS]["bushS"] = sapling(2, 3.0, "bushX", "saplB");
        tables[ItemsDb::SEEDLINGS]["noneS"] = sapling(0, 1.0, "none", "saplN");
        // An output stream does not create missing directories; without this line the write would
        // fail silently and only the load would report it.
        std::filesystem::create_directories(data.path() + "/data");
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // SetUp loads it.
        std::ofstream(data.file(ItemsDb::kDatabaseFile)) << Json::stringify(tables);
    }

    // An inventory row of the item, as the backpack hands it out.
    Value row(const std::string& id) const {
        Value v = Value::object();
        v["id"] = id;
        // An unknown id gives a row without "info".
        if (const Value* r = db->find(ItemsDb::ITEMS, id)) v["info"] = *r;
        return v;
    }
    // A stand-in world object registered under a scene name (the trees and bushes).
    static void register_stand_in(const char* scene, const char* name) {
        // The lambda keeps only the pointer to the name, so the text must live as long as the
        // registration. String literals do.
        SceneRegistry::add(scene, [name]() -> std::unique_ptr<Node> { return std::make_unique<GenericObject>(name); }, true);
    }
    // Converts the type only: the result is still in cells, not in pixels.
    static Vector2 at(const Vector2i& cell) { return {static_cast<double>(cell.x), static_cast<double>(cell.y)}; }
    // The pixel a crop planted on the cell stands on.
    static Vector2 plant_spot(const Vector2i& cell) {
        // Cells are 16 pixels wide, so cell (2, 3) gives (32, 48) plus the plant offset.
        return Vector2{cell.x * 16.0, cell.y * 16.0} + PlantsManager::kPlantOffset;
    }

    // Goes through the signal, so whatever listens to the player reacts as it would to a real hit.
    void hoe(const Vector2i& cell) { player->hoe_ground.emit(at(cell)); }
    void water(const Vector2i& cell) { player->water_ground.emit(at(cell)); }
    void step() { tree->step(kFrame); }
    // Plants the item on the cell and lets the new node become ready.
    FarmPlant* plant(const std::string& id, const Vector2i& cell) {
        manager->plant_at_position(row(id), plant_spot(cell));
        step();
        // Null when nothing was planted on the cell or when the node there is not a FarmPlant, so
        // tests can also use it to check a refusal.
        return dynamic_cast<FarmPlant*>(manager->find_plant(cell));
    }
    // A tilled cell, wet or dry.
    void till(const Vector2i& cell, bool wet = false) {
        // Writes the tile directly and sends no hoe signal. A dry call does not remove water that
        // is already on the cell.
        sand->set_cell(cell, SandTileMap::kTilled);
        if (wet) watered->set_cell(cell, SandWateredTileMap::kWet);
    }
    std::vector<PickableObject*> pickups_in(Node* container) const {
        std::vector<PickableObject*> out;
        for (Node* child : container->get_children()) {
            // Looks at direct children only. A pickup waiting for deletion is still a child until
            // it is removed, so it is left out here.
            if (auto* p = dynamic_cast<PickableObject*>(child); p && !p->is_queued_for_deletion()) out.push_back(p);
        }
        return out;
    }

    TempDir data;
    ItemsDb* db = nullptr;
    Storyline* story = nullptr;
    LevelGenerator* level = nullptr;
    Player* player = nullptr;
    SandTileMap* sand = nullptr;
    SandWateredTileMap* watered = nullptr;
    PlantsManager* manager = nullptr;
    double stamina = 0.0;
};

}  // namespace qm::test
