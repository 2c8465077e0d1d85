/*
 * Runs the farm through the day clock's night and morning handlers and checks what each does to
 * crops, soil, water and sprinklers. A night grows the plants by their soil, dries the fields and
 * turns some unplanted tilled soil back. A morning sets off the sprinklers unless it rains. The
 * long season test chains these with the player's own signals and a save and reload, after which
 * the fixture's pointers into the level must be fetched again. The last test loads incomplete and
 * mistyped records.
 */
#include <gtest/gtest.h>

#include "FarmFixture.h"
#include "Utils/SaveState.h"
#include "engine/core/Json.h"

namespace qm::test {
namespace {

// The farm through the day clock's night and morning, and a whole season by the player's hands.
class FarmNightTest : public FarmFixture {
protected:
    // Calls the clock's handler directly, so no day has to be played out, then runs a frame for
    // whatever the night leaves to the next step.
    void night() {
        clock->_on_DayCycle_finished();
        step();
    }
    void morning() {
        clock->_on_DayCycle_wake_up();
        step();
    }
    // Places a sprinkler at the centre of a cell and returns its controller, which is a named
    // child of the placed root. The container owns the root.
    SprinklerController* sprinkler(const char* kind, const Vector2i& cell) {
        auto root = SceneRegistry::instance_as<GenericObject>(SprinklerController::kSceneName);
        // The kind is set before the root joins the level, so it is already there when the node
        // enters the tree.
        root->set_meta("construction_id", kind);
        root->set_position(Vector2{cell.x * 16.0 + 8.0, cell.y * 16.0 + 8.0});
        auto* placed = level->object_container()->add_child(std::move(root));
        return dynamic_cast<SprinklerController*>(placed->get_node(SprinklerController::kNodeName));
    }
};

// Covers all four soils: a dry night gives 0.7, a wet one 1.0, and a mound adds 0.05 to either.
TEST_F(FarmNightTest, EachCropGrowsByItsSoilAndTheFieldsDry) {
    struct Case {
        bool wet;
        bool mound;
        double growth;
    };
    const Case cases[] = {{false, false, 0.7}, {false, true, 0.75}, {true, false, 1.0}, {true, true, 1.05}};
    std::vector<Plant*> crops;
    int x = 0;
    for (const Case& c : cases) {
        const Vector2i cell{x++, 0};
        till(cell, c.wet);
        if (c.mound) hoe(cell);
        crops.push_back(dynamic_cast<Plant*>(plant("seedA", cell)));
    }
    night();
    for (size_t i = 0; i < crops.size(); ++i) EXPECT_NEAR(crops[i]->grow_progress, cases[i].growth, 1e-9) << i;
    // The same night both used the water and removed it, so growth has to be worked out before the
    // fields dry.
    EXPECT_EQ(watered->get_used_cell_count(), 0u);
}

TEST_F(FarmNightTest, SaplingsAndFlowersGrowOneStepANight) {
    // The second night turns the sapling into a tree, which needs a scene registered under this
    // name.
    register_stand_in(Seedling::kTreeScene, "Tree");
    till({0, 0}, true);
    hoe({0, 0});
    auto* sapling = dynamic_cast<Seedling*>(plant("saplT", {0, 0}));
    auto* flower = level->object_container()->add_child(SceneRegistry::instance(GrowthController::flower_scene(3)));
    auto* growth = dynamic_cast<GrowthController*>(flower->get_node(GrowthController::kNodeName));
    night();
    // No water or mound bonus for saplings.
    EXPECT_DOUBLE_EQ(sapling->grow_progress, 1.0);
    EXPECT_DOUBLE_EQ(growth->grow_progress, 1.0);
    night();
    // The sapling has left the plants manager and the registry holds an object on its cell
    // instead. The old sapling pointer must not be used from here on.
    EXPECT_EQ(manager->find_plant({0, 0}), nullptr);
    EXPECT_NE(registry->get_object({0, 0}), nullptr);
    EXPECT_EQ(growth->get_sprite()->get_frame(), 8);
}

// Healing picks its cells at random, so the limits are checked on every one of many nights and the
// end state only after the last.
TEST_F(FarmNightTest, HealingSparesPlantedCellsAndTurnsAtMostTwoBack) {
    // Ten bare tilled cells, one planted, one with a mound.
    for (int x = 0; x < 10; ++x) till({x, 7});
    ASSERT_NE(plant("seedA", {0, 7}), nullptr);
    hoe({1, 7});
    for (int n = 0; n < 60; ++n) {
        const size_t tilled_before = sand->get_used_cells_by_id(SandTileMap::kTilled).size();
        const size_t mounds_before = manager->bumps.size();
        night();
        const size_t tilled_after = sand->get_used_cells_by_id(SandTileMap::kTilled).size();
        // Losing a mound and losing tilled soil each count as one change, so a cell that loses
        // both in one night counts as two. The sizes are unsigned, and the sum relies on neither
        // count rising overnight.
        const size_t changes = (tilled_before - tilled_after) + (mounds_before - manager->bumps.size());
        EXPECT_LE(changes, 2u) << n;
        EXPECT_EQ(sand->get_cell(Vector2i{0, 7}), SandTileMap::kTilled) << n;
    }
    // Sixty nights heal everything but the planted cell.
    EXPECT_EQ(sand->get_used_cells_by_id(SandTileMap::kTilled), std::vector<Vector2i>{Vector2i(0, 7)});
    EXPECT_TRUE(manager->bumps.empty());
    // The mound's node has to go as well as its entry in the set.
    EXPECT_EQ(manager->get_bumps()->get_child_count(), 0u);
}

// With a single candidate cell both of the night's picks must fall on it, which makes the result
// certain despite the random choice.
TEST_F(FarmNightTest, AMoundDrawnTwiceLosesItsMoundThenTurnsDiggable) {
    till({2, 2});
    hoe({2, 2});
    night();
    EXPECT_FALSE(manager->is_cell_bumped({2, 2}));
    EXPECT_EQ(sand->get_cell(Vector2i{2, 2}), SandTileMap::kDiggable);
}

// The field is larger than the sprinkler's reach, so cells watered too far out would show in the
// count.
TEST_F(FarmNightTest, SprinklersWaterTilledCellsOnMorningsWithoutRain) {
    for (int y = -3; y <= 3; ++y) {
        for (int x = -3; x <= 3; ++x) till({x, y});
    }
    // One cell of the square is bare sand.
    sand->set_cell(Vector2i{1, 1}, SandTileMap::kNoSand);
    SprinklerController* advanced = sprinkler("2ocAS", {0, 0});
    step();
    // Rain is tested first, while the field is still dry. No night lies between the two mornings
    // to dry it again.
    weather->raining = true;
    morning();
    EXPECT_EQ(watered->get_used_cell_count(), 0u);
    EXPECT_EQ(advanced->get_animation_player()->get_current_animation(), "");
    weather->raining = false;
    morning();
    // The square of three by three around the sprinkler has nine cells, its own included. One has
    // no sand, which leaves eight.
    EXPECT_EQ(watered->get_used_cell_count(), 8u);
    EXPECT_TRUE(watered->is_wet({-1, -1}));
    EXPECT_FALSE(watered->is_wet({1, 1}));
    EXPECT_FALSE(watered->is_wet({2, 0}));
    EXPECT_EQ(advanced->get_animation_player()->get_current_animation(), "sprinkle_med");
}

// Plays two nights with a save between them, using the player's signals for hoeing, planting and
// watering.
TEST_F(FarmNightTest, ASeasonByHandAndASaveInTheMiddle) {
    register_stand_in(Seedling::kTreeScene, "Tree");
    ToolMenu* tools = player->get_tool_menu();
    // The watering hits further down draw on this level.
    tools->set_water_level(100.0);
    const Vector2i crop_cell{2, 1};
    const Vector2i mound_cell{3, 1};
    const Vector2i sapling_cell{4, 1};
    for (const Vector2i& c : {crop_cell, mound_cell, sapling_cell}) sand->set_cell(c, SandTileMap::kDiggable);
    // Till the three, raise a mound on the middle one.
    for (const Vector2i& c : {crop_cell, mound_cell, sapling_cell}) player->emit_hit("hoe_ground", at(c));
    // A second stroke on the same cell raises the mound, since the first has already tilled it.
    player->emit_hit("hoe_ground", at(mound_cell));
    step();
    // Plant a crop on the flat cell and on the mound, a sapling beside them.
    player->item_use.emit(row("seedA"), plant_spot(crop_cell));
    player->item_use.emit(row("seedB"), plant_spot(mound_cell));
    player->item_use.emit(row("saplT"), plant_spot(sapling_cell));
    step();
    // The sapling's cell stays dry, as water would not speed its growth.
    for (const Vector2i& c : {crop_cell, mound_cell}) player->emit_hit("water_ground", at(c));
    // All three cells are planted, so the night's healing passes them by and the soil stays
    // predictable.
    night();
    auto* spray_target = dynamic_cast<Plant*>(manager->find_plant(crop_cell));
    ASSERT_NE(spray_target, nullptr);
    spray_target->spray();

    // Saved and restored mid-growth.
    const Value snapshot = Json::parse(Json::stringify(saves->get_nodes_snapshot())).value();
    // The snapshot goes through text and back, so only what survives as JSON is restored. This
    // copy of the level's record must be taken before the level is freed.
    const Value before = level->persist_save();
    level->free();
    level = add_level();
    // Everything fetched from the old level is now invalid. The local tool menu pointer is too,
    // which is why the menu is asked for again below.
    player = level->player();
    sand = level->sand_map();
    watered = level->sand_watered_map();
    manager = level->plants_manager();
    saves->restore_level(level, &snapshot);
    step();
    EXPECT_EQ(level->persist_save()["sand_tile_map"], before["sand_tile_map"]);
    EXPECT_EQ(level->persist_save()["sand_watered_tile_map"], before["sand_watered_tile_map"]);
    auto* crop = dynamic_cast<Plant*>(manager->find_plant(crop_cell));
    auto* mounded = dynamic_cast<Plant*>(manager->find_plant(mound_cell));
    auto* sapling = dynamic_cast<Seedling*>(manager->find_plant(sapling_cell));
    ASSERT_NE(crop, nullptr);
    ASSERT_NE(mounded, nullptr);
    ASSERT_NE(sapling, nullptr);
    // One wet night on flat soil gave 1.0, and the mounded crop got 1.05. Both must come back from
    // the save.
    EXPECT_NEAR(crop->grow_progress, 1.0, 1e-9);
    EXPECT_TRUE(crop->sprayed);
    EXPECT_NEAR(mounded->grow_progress, 1.05, 1e-9);
    EXPECT_EQ(mounded->get_stage(), 0);
    EXPECT_DOUBLE_EQ(sapling->grow_progress, 1.0);
    EXPECT_EQ(sapling->get_sprite()->get_frame(), 54);
    EXPECT_EQ(manager->plants.size(), 3u);
    EXPECT_TRUE(manager->is_cell_bumped(mound_cell));
    EXPECT_EQ(manager->bumps.size(), 1u);

    // The next night: the sprayed crop triples a dry night, the sapling becomes a tree, the
    // tall crop on its watered mound ripens.
    player->get_tool_menu()->set_water_level(100.0);
    // Only the mound is watered this time, so the sprayed crop goes through a dry night.
    player->emit_hit("water_ground", at(mound_cell));
    night();
    // The dry night's 0.7 is tripled to 2.1 and added to the saved 1.0.
    EXPECT_NEAR(crop->grow_progress, 3.1, 1e-9);
    // The spray lasts for one night's growth and is then used up.
    EXPECT_FALSE(crop->sprayed);
    // Two nights of 1.05 bring this crop to 2.1.
    EXPECT_TRUE(mounded->harvestable);
    EXPECT_NE(registry->get_object(sapling_cell), nullptr);
    EXPECT_FALSE(manager->is_cell_planted(sapling_cell));
    // Harvest by the hoe: the produce lies by the crop, the mound is gone.
    const int harvested = story->plants_harvested();
    player->emit_hit("hoe_ground", at(mound_cell));
    step();
    EXPECT_EQ(story->plants_harvested(), harvested + 1);
    const std::vector<PickableObject*> produce = pickups_in(manager->get_objects());
    ASSERT_EQ(produce.size(), 1u);
    EXPECT_EQ(produce[0]->item_id, "prodB");
    EXPECT_FALSE(manager->is_cell_bumped(mound_cell));
    EXPECT_EQ(sand->get_cell(mound_cell), SandTileMap::kTilled);
}

// Loads records into plants that stand in no level, first with every key absent, then with values
// of the wrong type.
TEST_F(FarmNightTest, RecordsWithMissingKeysTakeTheirDefaults) {
    Value bare = Value::object();
    auto crop = std::make_unique<Plant>();
    crop->persist_load(bare);
    EXPECT_EQ(crop->plant_id, "");
    EXPECT_DOUBLE_EQ(crop->grow_progress, 0.0);
    EXPECT_FALSE(crop->harvestable);
    EXPECT_FALSE(crop->sprayed);
    Value wrong = Value::object();
    wrong["plant_id"] = 5;
    wrong["grow_progress"] = "fast";
    wrong["harvestable"] = "yes";
    // A number does not pass for a flag, and the text given for the harvestable flag is not taken
    // as true either.
    wrong["sprayed"] = 1;
    wrong["global_position"] = "(nan, 3)";
    crop->persist_load(wrong);
    EXPECT_EQ(crop->plant_id, "");
    EXPECT_DOUBLE_EQ(crop->grow_progress, 0.0);
    EXPECT_FALSE(crop->harvestable);
    EXPECT_FALSE(crop->sprayed);
    // A position that is not a finite number must not reach the node, so it stays at the origin.
    EXPECT_EQ(crop->get_position(), Vector2(0.0, 0.0));
    auto sapling = std::make_unique<Seedling>();
    sapling->persist_load(bare);
    EXPECT_EQ(sapling->seedling_id, "");
    EXPECT_DOUBLE_EQ(sapling->grow_progress, 0.0);
    const Value saved = sapling->persist_save();
    // These keys must be written even by a sapling that was loaded from an empty record and never
    // added to a level.
    for (const char* key : {"filename", "parent", "path", "global_position", "seedling_id", "grow_progress", "harvestable"}) {
        EXPECT_TRUE(saved.contains(key)) << key;
    }
}

}  // namespace
}  // namespace qm::test
