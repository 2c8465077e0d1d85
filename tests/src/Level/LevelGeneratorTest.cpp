/*
 * Runs a level inside the fixture's stepped tree and checks it from the loading lock through
 * saving, restoring, rescue and camera to the debug aids. A test adds a level, then either
 * generates it with init_world() or fills it with persist_load(); project settings, scenes and
 * signal handlers that the level needs are put in place beforehand. Level and services speak
 * through signals, so a test often emits one on a service and runs frames until the level has
 * answered. Several tests record the order of events inside handlers, where a check after the run
 * would come too late.
 */
#include "Level/LevelGenerator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Actor/Cutscenes/ArriveToIslandCutscene.h"
#include "Actor/Cutscenes/StoryCutscenes.h"
#include "Actor/Player.h"
#include "Actor/PlayerCamera.h"
#include "Actor/Stats.h"
#include "Objects/Boat.h"
#include "Effects/BuffNumber.h"
#include "GlobalModifiers.h"
#include "Level/FencesTileMap.h"
#include "Level/LandTileMap.h"
#include "Level/PlayerHouse.h"
#include "Level/WorldGenerator.h"
#include "LevelFixture.h"
#include "UI/Loading.h"
#include "UI/ScreenFader.h"
#include "engine/core/LogCapture.h"
#include "engine/core/ProjectSettings.h"
#include "engine/core/Timer.h"
#include "engine/gui/ColorRect.h"
#include "engine/input/InputEventAction.h"
#include "engine/input/InputMap.h"
#include "engine/render/Camera2D.h"
#include "engine/render/MaskTransition.h"
#include "engine/render/ViewportStretch.h"
#include "engine/text/Label.h"
#include "Objects/TravelerShopController.h"
#include "Objects/GenericObject.h"
#include "Utils/SaveState.h"
#include "engine/gui/Control.h"

namespace qm::test {
namespace {

class LevelGeneratorTest : public LevelFixture {};

// --- the loading lock ---

TEST_F(LevelGeneratorTest, TheLevelIsLockedUntilLoadingEnds) {
    LevelGenerator* level = add_level();
    int ends = 0;
    bool locked_at_end = false;
    level->end_loading.connect([&] {
        ++ends;
        // Read inside the handler: the lock has to be off already when listeners hear that loading
        // has ended.
        locked_at_end = level->is_loading();
    });
    level->init_world(1039447118, "", 20, 20);
    // The checks come before each step, so the first pass sees the lock right after init_world(),
    // with no frame run. The 50 frames cover about 0.83 seconds.
    for (int frame = 0; frame < 50; ++frame) {
        EXPECT_TRUE(level->is_loading());
        EXPECT_TRUE(utils->is_level_loading());
        EXPECT_TRUE(utils->pause_disabled);
        EXPECT_TRUE(level->player()->in_action);
        EXPECT_FALSE(level->house()->doors_enabled);
        EXPECT_TRUE(level->loading_screen()->is_visible());
        tree->step(kFrame);
    }
    run(2.0, kFrame);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(locked_at_end);
    EXPECT_FALSE(level->is_loading());
    EXPECT_FALSE(utils->pause_disabled);
    EXPECT_FALSE(level->player()->in_action);
    EXPECT_TRUE(level->house()->doors_enabled);
}

// was_hidden() tells that hiding has begun, not that it is over: the screen remains visible until
// its fade ends. Once hidden, this screen does not come back, even when asked to show.
TEST_F(LevelGeneratorTest, TheLoadingScreenGoesUpOnceAndFadesAwayOnce) {
    LevelGenerator* level = add_level();
    Loading* screen = level->loading_screen();
    EXPECT_FALSE(screen->is_visible());
    level->init_world(1039447118, "", 20, 20);
    EXPECT_TRUE(screen->is_visible());
    run(WorldGenerator::kMinimalSeconds + 0.2, kFrame);
    ASSERT_TRUE(screen->was_hidden());
    EXPECT_TRUE(screen->is_visible());  // still fading
    EXPECT_LT(screen->get_modulate().a, 1.0);
    run(Loading::kFadeSeconds, kFrame);
    EXPECT_FALSE(screen->is_visible());
    // A second show or hide of the same level changes nothing.
    screen->ui_show();
    EXPECT_FALSE(screen->is_visible());
}

TEST_F(LevelGeneratorTest, TheLoadingTextStaysInTheMiddleOfAnySizeOfScreen) {
    ViewportStretch& stretch = ViewportStretch::main();
    // The stretch object is shared by the whole process, so its size is kept here and put back at
    // the end for the tests that follow.
    const Vector2i output = stretch.get_output_size();
    stretch.set_output_size({1024, 768});  // 4:3 shows 1280 x 960 of the canvas
    LevelGenerator* level = add_level();
    level->init_world(1039447118, "", 20, 20);
    // The label takes its new place when a frame runs, so each change of size is followed by a
    // step.
    tree->step(kFrame);
    const Label* text = level->loading_screen()->text_label();
    EXPECT_DOUBLE_EQ(text->get_position().y, (960.0 - Loading::kFontSize) / 2.0);
    stretch.set_output_size({2560, 1080});
    tree->step(kFrame);
    // On this wide output the canvas is 720 high, so the text's top edge moves up by (960 - 720) /
    // 2 = 120 from where it was.
    EXPECT_DOUBLE_EQ(text->get_position().y, (720.0 - Loading::kFontSize) / 2.0);
    stretch.set_output_size(output);
}

TEST_F(LevelGeneratorTest, ANewHomeIslandSavesOnceAfterTheHouseSweep) {
    std::vector<std::string> order;
    // Both handlers write to one list, which shows the order as well as the number of calls. They
    // are connected before generation, as the sweep and the save can come while it runs.
    transferer->transfer_finished.connect([&] { order.push_back("swept"); });
    saves->saved.connect([&] { order.push_back("saved"); });
    LevelGenerator* level = generate(1039447118, 20, 20);
    run(1.0, kFrame);
    EXPECT_EQ(save_count, 1);
    EXPECT_EQ(order, (std::vector<std::string>{"swept", "saved"}));
    // A new home island picks its house by itself; the test gives no id.
    EXPECT_EQ(level->house()->get_house_id(), "Vorelle");
    EXPECT_EQ(weather->forecast.size(), static_cast<size_t>(Weather::kForecastDays));
}

TEST_F(LevelGeneratorTest, WithMenusSkippedTheTutorialTimerStartsAfterTheSave) {
    ProjectSettings::set("custom/debug/skip_menus", true);
    LevelGenerator* level = add_level();
    // Starts as true so that a save that did not come fails the check below, just as a timer
    // started too early would.
    bool timer_running_at_save = true;
    saves->saved.connect([&] { timer_running_at_save = !level->tutorial_timer()->is_stopped(); });
    level->init_world(1039447118, "", 20, 20);
    run(WorldGenerator::kMinimalSeconds + 0.2, kFrame);
    EXPECT_EQ(save_count, 1);
    EXPECT_FALSE(timer_running_at_save);
    EXPECT_FALSE(level->tutorial_timer()->is_stopped());
}

// The three parts follow one another: the boat's arrival, the walk home, then the tutorial timer.
// Each is checked to be gone before the next is relied on, and the timer must stay stopped until
// both scenes have ended.
TEST_F(LevelGeneratorTest, ANewHomeIslandOpensWithTheBoatsArrivalThenTheWalkHomeThenTheTutorial) {
    // Registered before the island is made, so that the level can create the boat and both scenes
    // by name.
    story_cutscenes::register_scenes();
    Boat::register_scene();
    LevelGenerator* level = generate(1039447118, 20, 20);
    run(0.2, kFrame);
    auto* boat = dynamic_cast<Node2D*>(tree->get_first_node_in_group(Boat::kGroup));
    ASSERT_NE(boat, nullptr);
    auto* island = dynamic_cast<ArriveToIslandCutscene*>(level->find_child("ArriveToIslandCutscene", false));
    ASSERT_NE(island, nullptr);
    // The moorings are read from the scene, since the boat itself has already been moved out to
    // sea.
    const Vector2 moored = island->cutscene_origin;
    EXPECT_EQ(island->get_boat_home(), moored) << "the scene starts from the boat's moorings";
    EXPECT_NE(boat->get_global_position(), moored) << "out at sea with the player";
    EXPECT_TRUE(level->tutorial_timer()->is_stopped());
    // The extra 0.2 seconds let the first scene leave the tree and the second one enter it.
    run(ArriveToIslandCutscene::kLength + 0.2, kFrame);
    EXPECT_EQ(level->find_child("ArriveToIslandCutscene", false), nullptr);
    EXPECT_EQ(boat->get_global_position(), moored) << "the boat back at its moorings";
    ASSERT_NE(level->find_child("ArriveToHomeCutscene", false), nullptr);
    EXPECT_TRUE(level->tutorial_timer()->is_stopped());
    run(3.2, kFrame);
    EXPECT_EQ(level->find_child("ArriveToHomeCutscene", false), nullptr);
    EXPECT_FALSE(level->tutorial_timer()->is_stopped()) << "the welcome tutorial follows";
}

// The island runs a second past its end, so a late save would be counted too.
TEST_F(LevelGeneratorTest, ATemporaryIslandNeverSaves) {
    LevelGenerator* level = generate(379089197, 26, 24, true, Biome::SAND);
    run(1.0, kFrame);
    EXPECT_EQ(finished_count, 1);
    EXPECT_EQ(save_count, 0);
    EXPECT_EQ(level->house(), nullptr);
    const Value record = level->persist_save();
    // With the house gone the record still has its keys, holding a zero position and an empty id.
    EXPECT_EQ(record["house_placed_position"], "(0, 0)");
    EXPECT_EQ(record["house_id"], "");
}

// --- the travelling shop ---

class Stall : public Node2D {
public:
    // The tests recognise the shop by this name, both in the cell registry and among the level's
    // objects.
    Stall() : Node2D("TravelerShop") {}
};

// The shop frees world objects on the cells it takes up when loading ends. Counted from its own
// cell, (-2, 0) and (2, -1) are cleared while (-2, 1) is out of reach; the object in the "Boat"
// group is spared.
TEST_F(LevelGeneratorTest, TheShopClearsItsCellsButNeverTheBoat) {
    SceneRegistry::add(WorldGenerator::kShopScene, [] { return std::make_unique<Stall>(); });
    ProjectSettings::set_debug_build(true);  // the shop always comes
    LevelGenerator* level = add_level(true);
    level->init_world(379089197, "", 26, 24);
    // Objects stand around the spot before loading ends.
    run(0.5, kFrame);
    // Half a second in, the spot is already chosen but the shop has not arrived, which leaves time
    // to put objects around it.
    const Vector2 spot = level->world_generator()->house_placed_position;
    // Cells are 16 units wide, and flooring keeps negative positions right: -8 / 16 gives cell -1,
    // where truncating would give 0.
    const Vector2i cell = Vector2i::floored(spot / 16.0);
    // World objects, which the cell registry takes in when loading ends.
    auto place = [&](const Vector2i& at, const char* group) {
        auto* object = level->object_container()->add_child(std::make_unique<Node2D>("Thing"));
        object->add_to_group(GameWorldState::kObjectsGroup);
        if (group) object->add_to_group(group);
        // Adding 8 puts the object in the middle of its cell: cell (2, 3) becomes (40, 56).
        object->set_position(Vector2(at.x, at.y) * 16.0 + Vector2{8, 8});
        // A weak reference, because some of these objects are about to be freed and a plain
        // pointer could not be asked whether that happened.
        return WeakRef<Node>(object);
    };
    WeakRef<Node> beside = place(cell + Vector2i{-2, 0}, nullptr);
    WeakRef<Node> above = place(cell + Vector2i{2, -1}, nullptr);
    WeakRef<Node> boat = place(cell + Vector2i{1, 1}, "Boat");
    WeakRef<Node> outside = place(cell + Vector2i{-2, 1}, nullptr);
    run(1.5, kFrame);
    EXPECT_FALSE(beside.is_valid());
    EXPECT_FALSE(above.is_valid());
    EXPECT_TRUE(boat.is_valid());
    EXPECT_TRUE(outside.is_valid());
    // The registry must name the shop at its cell, so the shop registers itself along with
    // clearing the ground.
    Node* shop = registry->get_object(cell);
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->get_name(), "TravelerShop");
    EXPECT_EQ(dynamic_cast<Node2D*>(shop)->get_position(), spot);
}

TEST_F(LevelGeneratorTest, TheMerchantsStallStandsOnAGeneratedTemporaryIsland) {
    TravelerShopController::register_scene();
    ProjectSettings::set_debug_build(true);
    LevelGenerator* level = add_level(true);
    level->init_world(379089197, "", 26, 24);
    run(2.0, kFrame);
    const Vector2i cell = Vector2i::floored(level->world_generator()->house_placed_position / 16.0);
    auto* stall = dynamic_cast<GenericObject*>(registry->get_object(cell));
    ASSERT_NE(stall, nullptr);
    auto* controller = stall->get_node_as<TravelerShopController>("TravelerShopController");
    ASSERT_NE(controller, nullptr);
    // Four offers drawn, and never saved.
    for (int slot = 0; slot < TravelerShopController::kSlots; ++slot) {
        EXPECT_TRUE(controller->get_slot(slot)->get_meta("item_id", "").is_string());
    }
    // Objects outside this group are not gathered as save records of their own.
    EXPECT_FALSE(stall->is_in_group(SaveState::kPersistGroup));
}

// The scene is registered and the debug build is on, as in the shop tests, so it is the home
// island that keeps the shop away.
TEST_F(LevelGeneratorTest, AHomeIslandGetsNoShop) {
    SceneRegistry::add(WorldGenerator::kShopScene, [] { return std::make_unique<Stall>(); });
    ProjectSettings::set_debug_build(true);
    LevelGenerator* level = generate(1039447118, 20, 20);
    run(0.2, kFrame);
    for (Node* child : level->object_container()->get_children()) EXPECT_NE(child->get_name(), "TravelerShop");
}

// --- the level record ---

TEST_F(LevelGeneratorTest, TheRecordRestoresTheSameIsland) {
    clock->startup();
    clock->days_passed = 12;
    clock->set_day_position(15.5);
    LevelGenerator* level = generate(709169795, 30, 30);
    // One watered cell and one debris cell are set by hand so that these two maps surely have
    // something to carry over.
    level->sand_watered_map()->set_cell(1, 1, 0);
    level->land_debris_map()->set_cell(2, 2, 5);
    // The record goes through JSON text and back, so what is restored is what a file could hold,
    // not values still in memory.
    const Value record = Json::parse(Json::stringify(level->persist_save())).value();
    const LandTileMap& land = *level->land_map();
    // Copied as a number now, since `land` refers into the level that is freed next.
    const int main_isle = land.get_main_isle();
    level->free();

    // The clock is moved to other values so that 12 days can come only from the record.
    clock->days_passed = 0;
    clock->set_day_position(3.0);
    LevelGenerator* restored = add_level();
    restored->persist_load(record);
    EXPECT_EQ(restored->world_seed, 709169795);
    EXPECT_EQ(restored->width, 30);
    EXPECT_EQ(restored->height, 30);
    EXPECT_EQ(restored->biome, Biome::GRASS);
    EXPECT_EQ(clock->days_passed, 12);
    // Compared with the record and not with 15.5, because frames ran between setting the clock and
    // saving.
    EXPECT_DOUBLE_EQ(clock->get_day_position(), record["days_passed_day_position"].get<double>());
    const Value again = restored->persist_save();
    for (const char* key : {"water_tile_map", "water_behind_tile_map", "land_tile_map", "land_debris_tile_map",
                            "sand_tile_map", "sand_watered_tile_map", "fences_tile_map", "house_placed_position",
                            "house_id", "world_seed"}) {
        EXPECT_EQ(again[key], record[key]) << key;
    }
    // The main isle is not among the keys compared above; loading has to work it out again and
    // arrive at the same number.
    EXPECT_EQ(restored->land_map()->get_main_isle(), main_isle);
    const Vector2i house_cell = Vector2i::floored(restored->house()->get_position() / 16.0);
    EXPECT_TRUE(restored->land_map()->is_on_main_isle(house_cell));
    // The record used here places the house, and the player is set on the same spot.
    EXPECT_EQ(restored->player()->get_position(), restored->house()->get_position());
}

TEST_F(LevelGeneratorTest, CellsBeyondTheIslandsReachAreSkippedAndTheSeaRingIsKept) {
    // An island of odd size: its sea reaches one cell past the world limits on some sides.
    LevelGenerator* level = generate(884829047, 21, 23);
    const Value record = Json::parse(Json::stringify(level->persist_save())).value();
    level->free();

    Value swollen = record;
    constexpr const char* kMaps[] = {"water_tile_map", "water_behind_tile_map", "land_tile_map", "land_debris_tile_map",
                                     "sand_tile_map", "sand_watered_tile_map", "fences_tile_map"};
    constexpr int kScattered = 2000;
    for (const char* key : kMaps) {
        for (int i = 0; i < kScattered; ++i) {
            // Distances run from 40 to 74003 in steps of 37: i = 0 gives (3, -40), i = 1 gives
            // (77, 0), and no cell comes twice. The world limits of a 21 by 23 island end well
            // short of 40.
            const int far = 40 + i * 37;
            const std::string cell = i % 2 ? "(" + std::to_string(far) + ", 0)" : "(3, -" + std::to_string(far) + ")";
            swollen[key].push_back(Value::array({cell, 0}));
        }
    }
    // Has to exist before the load, so that the messages written during it are caught.
    LogCapture log;
    LevelGenerator* restored = add_level();
    restored->persist_load(swollen);
    const Value again = restored->persist_save();
    for (const char* key : kMaps) {
        // Equality works both ways: none of the scattered cells came in, and none of the island's
        // own cells, the outermost sea included, was lost.
        EXPECT_EQ(again[key], record[key]) << key;
        // Skipped cells are reported as one total for each map, here 2000, together with the map's
        // key.
        EXPECT_TRUE(log.contains("level record: " + std::to_string(kScattered) + " bad cells of " + key + " skipped"))
            << key;
    }
}

TEST_F(LevelGeneratorTest, ARecordWithMissingKeysLoadsWithDefaults) {
    LevelGenerator* level = add_level();
    // Two old entries are put in first. Loading must not leave the forecast at this length.
    weather->forecast = {3, 3};
    // An empty object stands for a record in which no key can be found; each field then takes its
    // default, and the maps are empty.
    level->persist_load(Value::object());
    EXPECT_EQ(level->biome, Biome::GRASS);
    EXPECT_EQ(level->width, 20);
    EXPECT_EQ(level->height, 20);
    EXPECT_EQ(level->house()->get_house_id(), "");
    EXPECT_EQ(level->house()->get_position(), Vector2{});
    // The forecast starts empty and the weather's startup fills it with fresh picks.
    ASSERT_EQ(weather->forecast.size(), static_cast<size_t>(Weather::kForecastDays));
    for (int day : weather->forecast) EXPECT_TRUE(day >= Weather::CLEAR && day <= Weather::kLastWeatherType);
    EXPECT_EQ(level->land_map()->get_used_cell_count(), 0u);
}

TEST_F(LevelGeneratorTest, OutOfRangeValuesFallBackAndBadCellsAreSkipped) {
    clock->startup();
    LevelGenerator* level = add_level();
    // Nearly each field breaks a different rule: wrong type, out of range, not whole or not
    // readable. Loading has to judge them one by one, so that a bad value costs only itself and
    // the good ones beside it still arrive.
    const Value record = Json::parse(R"json({
        "world_seed": 4202535822, "width": -4, "height": 1e12, "biome": 7,
        "world_label": 12, "house_id": "kJto6",
        "house_placed_position": "(1e300, 5)",
        "days_passed_day_position": 31.5, "day_cycle_days_passed": -3,
        "weather_raining": "yes", "weather_wind_strength": 0.4,
        "weather_forecast": [0, 9, 2.5, "x", 3, -1, 5],
        "land_tile_map": [["(1, 2)", 0], ["(3, 4)", 3], ["(2000000000, 0)", 0], ["(1e12, 0)", 0],
                          ["(5, 5)", -1], ["(6, 6)", 0.5], ["nonsense", 0], ["(7, 7)"], 17,
                          ["(-8, -9)", 0.0]],
        "land_debris_tile_map": [["(0, 0)", 5], ["(1, 0)", 6]],
        "sand_tile_map": [["(1, 2)", 1], ["(1, 3)", 2]],
        "fences_tile_map": [["(4, 4)", 0], ["(5, 4)", 1]]
    })json").value();
    level->persist_load(record);
    // The seed is above the signed 32-bit range yet valid, so it must come through unchanged, both
    // in the field and in the next record.
    EXPECT_EQ(level->world_seed, 4202535822);
    EXPECT_EQ(level->persist_save()["world_seed"], 4202535822);
    // Neither -4 nor 1e12 can be a size, and both fall back to 20 instead of being clamped to the
    // nearest limit.
    EXPECT_EQ(level->width, 20);
    EXPECT_EQ(level->height, 20);
    EXPECT_EQ(level->biome, Biome::GRASS);
    EXPECT_EQ(level->world_label, "");
    // One bad coordinate drops the whole position: the readable 5 is not kept next to a replaced
    // x.
    EXPECT_EQ(level->house()->get_position(), Vector2{});
    EXPECT_EQ(level->house()->get_house_id(), "kJto6");
    // The time of day is clamped, 31.5 to 24, where the sizes above fall back to a default. The
    // day count of -3 ends at 0.
    EXPECT_DOUBLE_EQ(clock->get_day_position(), 24.0);
    EXPECT_EQ(clock->days_passed, 0);
    // The text "yes" is not a boolean and is not read as one.
    EXPECT_FALSE(weather->raining);
    EXPECT_DOUBLE_EQ(weather->wind_strength, 0.4);
    // The saved days that are weather types stay first; startup tops the forecast up.
    ASSERT_EQ(weather->forecast.size(), static_cast<size_t>(Weather::kForecastDays));
    // From 0, 9, 2.5, "x", 3, -1 and 5 the whole numbers within the weather types remain, in their
    // order: 0, 3 and 5.
    EXPECT_EQ(std::vector<int>(weather->forecast.begin(), weather->forecast.begin() + 3), (std::vector<int>{0, 3, 5}));
    // Tile 3, tile -1, tile 0.5, the distant cells, the unreadable position, the pair without a
    // tile and the bare 17 are dropped. The tile 0.0 counts as a whole 0, so (-8, -9) stays. The
    // list comes sorted, not in the record's order.
    EXPECT_EQ(level->land_map()->get_used_cells(), (std::vector<Vector2i>{{-8, -9}, {1, 2}}));
    // Each map has its own highest tile: debris takes 5 but not 6, sand takes 1 but not 2, fences
    // take 0 but not 1.
    EXPECT_EQ(level->land_debris_map()->get_used_cell_count(), 1u);
    EXPECT_EQ(level->sand_map()->get_used_cell_count(), 1u);
    EXPECT_EQ(level->fences_map()->get_used_cell_count(), 1u);
    // The isles are worked out as part of loading, from the cells that were kept: two cells far
    // apart make two isles.
    EXPECT_EQ(level->land_map()->get_isles_count(), 2);
}

TEST_F(LevelGeneratorTest, ADayPositionBelowZeroIsClamped) {
    clock->startup();
    LevelGenerator* level = add_level();
    // The lower end of the same clamp: the time of day is held between 0 and 24.
    level->persist_load(Json::parse(R"({"days_passed_day_position": -2})").value());
    EXPECT_DOUBLE_EQ(clock->get_day_position(), 0.0);
}

// --- watering ---

TEST_F(LevelGeneratorTest, RainWetsEveryTilledCellAndTillingInTheRainWetsTheNewOne) {
    LevelGenerator* level = add_level();
    TileMap* sand = level->sand_map();
    sand->set_cell(0, 0, 0);
    sand->set_cell(1, 0, 0);
    // Tile 0 is tilled sand and tile 1 untilled, so this cell must stay dry when the other two are
    // watered.
    sand->set_cell(2, 0, 1);
    weather->water_plants.emit();
    EXPECT_EQ(level->sand_watered_map()->get_used_cells(), (std::vector<Vector2i>{{0, 0}, {1, 0}}));

    sand->set_cell(5, 5, 0);
    level->_on_SandTileMap_hoe_cell({5, 5});
    // Without rain a freshly tilled cell is dry, which the watered map shows by having no tile
    // there.
    EXPECT_EQ(level->sand_watered_map()->get_cell(5, 5), TileMap::INVALID_CELL);
    weather->raining = true;
    sand->set_cell(6, 5, 0);
    // The handler is called directly after set_cell(), as the tile has to be in place when the
    // weather is checked.
    level->_on_SandTileMap_hoe_cell({6, 5});
    EXPECT_EQ(level->sand_watered_map()->get_cell(6, 5), 0);
}

// --- rescue and lookups ---

TEST_F(LevelGeneratorTest, TheRescueBringsThePlayerHomeOrBesideTheBoat) {
    LevelGenerator* home = add_level();
    home->house()->set_position({48, 64});
    home->player()->set_position({500, 500});
    home->player()->get_stats()->set_coins(1200.0);
    settings->rescue.emit();
    EXPECT_TRUE(home->player()->in_action);
    run(LevelGenerator::kRescueWait + 0.1, kFrame);
    EXPECT_EQ(home->player()->get_position(), Vector2(48, 64));
    EXPECT_FALSE(home->player()->in_action);
    EXPECT_EQ(home->player()->get_stats()->get_coins(), 1200.0 - GameUtils::RESCUE_COST);
    // The first level is freed before the second is added, so that one level alone answers the
    // next rescue.
    home->free();

    LevelGenerator* away = add_level(true);
    auto* boat = away->object_container()->add_child(std::make_unique<Node2D>("Boat"));
    boat->add_to_group("Boat");
    boat->set_position({32, 16});
    away->player()->get_stats()->set_coins(120.0);
    settings->rescue.emit();
    run(LevelGenerator::kRescueWait + 0.1, kFrame);
    // The boat is at (32, 16), and the player lands one cell of 16 to its right, not on top of it.
    EXPECT_EQ(away->player()->get_global_position(), Vector2(48, 16));
    EXPECT_EQ(away->player()->get_stats()->get_coins(), 0.0) << "coins never go below zero";
}

// Two halves around one wait: the cover closes, the player is moved out of sight, then the cover
// opens. in_transition() is false for the first half and true for the second.
TEST_F(LevelGeneratorTest, TheRescueFadesOutBeforeItsWaitAndInAfterIt) {
    auto* fader = add(std::make_unique<ScreenFader>());
    LevelGenerator* home = add_level();
    settings->rescue.emit();
    EXPECT_TRUE(fader->is_playing());
    EXPECT_FALSE(fader->in_transition()) << "covering";
    // Stops just short of the end of the wait, when the screen must still be covered; the next 0.1
    // seconds pass that end.
    run(LevelGenerator::kRescueWait - 0.05, kFrame);
    EXPECT_TRUE(fader->get_cover()->is_visible());
    run(0.1, kFrame);
    EXPECT_TRUE(fader->in_transition()) << "uncovering once the player is home";
    // The rescue opens with a plain fade, without the mask that the end of loading uses.
    EXPECT_FALSE(fader->get_mask()->has_mask());
    run(fader->duration_fade_in + 0.05, kFrame);
    EXPECT_FALSE(fader->get_cover()->is_visible());
    home->free();
}

TEST_F(LevelGeneratorTest, LoadingCoversTheScreenAndEndsWithAWheatfieldTransition) {
    auto* fader = add(std::make_unique<ScreenFader>());
    // The screen is fully covered before the level starts, as it would be after leaving another
    // scene. Two covers on top of each other would hide the loading screen.
    fader->fade_out(0.1);
    run(0.2, kFrame);
    ASSERT_TRUE(fader->get_cover()->is_visible());
    LevelGenerator* level = add_level();
    level->init_world(1039447118, "", 20, 20);
    EXPECT_FALSE(fader->get_cover()->is_visible()) << "the loading screen takes the cover away";
    int ended = 0;
    level->end_loading.connect([&] {
        ++ended;
        // Checked inside the handler: the transition is already running when end_loading is heard,
        // so the island is not shown bare for a moment.
        EXPECT_TRUE(fader->is_playing());
        EXPECT_TRUE(fader->in_transition());
        EXPECT_EQ(fader->get_mask()->get_masking_color(), ScreenFader::WHEATFIELD);
    });
    run(WorldGenerator::kMinimalSeconds + 0.2, kFrame);
    ASSERT_EQ(ended, 1);
    run(fader->duration_transition, kFrame);
    EXPECT_FALSE(fader->get_cover()->is_visible());
}

// A margin of 9 cells goes on each side of an island centred on the origin. A width of 21 gives
// -(21 / 2 + 9) = -19.5 and a size of 21 + 18 = 39; whole-number division would give -19 instead.
TEST_F(LevelGeneratorTest, WorldLimitsAddAMarginWithoutRounding) {
    LevelGenerator* level = add_level();
    level->width = 21;
    level->height = 20;
    const Rect2 limits = level->get_world_limits();
    EXPECT_DOUBLE_EQ(limits.position.x, -19.5);
    EXPECT_DOUBLE_EQ(limits.position.y, -19.0);
    EXPECT_DOUBLE_EQ(limits.size.x, 39.0);
    EXPECT_DOUBLE_EQ(limits.size.y, 38.0);
}

TEST_F(LevelGeneratorTest, ADiggableCellIsPickedFromTheSandOrNoneWithoutSand) {
    LevelGenerator* level = add_level();
    // An empty result is the answer when there is no sand, so callers must check it before using
    // the cell.
    EXPECT_FALSE(level->pick_diggable_cell().has_value());
    level->sand_map()->set_cell(3, 4, 1);
    level->sand_map()->set_cell(-2, 7, 0);
    // The pick is random, so it is repeated. Tilled and untilled sand are both allowed answers.
    for (int i = 0; i < 20; ++i) {
        const std::optional<Vector2i> cell = level->pick_diggable_cell();
        ASSERT_TRUE(cell.has_value());
        EXPECT_TRUE(*cell == Vector2i(3, 4) || *cell == Vector2i(-2, 7));
    }
}

TEST_F(LevelGeneratorTest, TheViewFollowsThePlayerAtTheSettingsZoom) {
    // Set before the level is added, because the camera takes its zoom from the settings as it
    // enters, without easing.
    settings->settings_data["camera_zoom"] = 0.2;
    LevelGenerator* level = add_level();
    Camera2D* camera = level->camera();
    EXPECT_TRUE(camera->is_current());
    EXPECT_EQ(camera->get_zoom(), Vector2(0.2, 0.2));
    level->player()->set_position({160, -48});
    tree->step(kFrame);
    EXPECT_EQ(camera->get_global_position(), Vector2(160, -48));
    // A new zoom from the settings menu eases in.
    settings->camera_zoom_changed.emit(Settings::zoom_max);
    tree->step(kFrame);
    // One frame after the signal the zoom lies strictly between the two values, which rules out a
    // jump. After the full tween it must match the target exactly.
    EXPECT_GT(camera->get_zoom().x, 0.2);
    EXPECT_LT(camera->get_zoom().x, Settings::zoom_max);
    run(PlayerCamera::kZoomTweenSeconds, kFrame);
    EXPECT_DOUBLE_EQ(camera->get_zoom().x, Settings::zoom_max);
}

TEST_F(LevelGeneratorTest, TheViewIsThePlayersCameraAndALevelReplacingALeavingOneTakesIt) {
    LevelGenerator* leaving = add_level();
    EXPECT_EQ(leaving->camera(), leaving->player()->get_camera());
    ASSERT_TRUE(leaving->camera()->is_current());
    EXPECT_EQ(utils->camera.get(), leaving->camera());
    // queue_free() leaves the old level in the tree until the next step, so for a while two levels
    // and two cameras exist together.
    leaving->queue_free();
    LevelGenerator* next = add_level();
    EXPECT_TRUE(next->camera()->is_current());
    // The old level is freed in this step. Its leaving must not clear the current camera or the
    // shared reference, which belong to the new level by now.
    tree->step(kFrame);
    EXPECT_TRUE(next->camera()->is_current());
    EXPECT_EQ(utils->camera.get(), next->camera());
}

// The registry and the utilities hold references that follow the level's life: empty before it,
// set while it stands, empty once it is freed and set again by the next one. Other parts of the
// game, such as the modifiers' notices, find the player through them.
TEST_F(LevelGeneratorTest, ThePlayerAndItsCameraAreFoundThroughTheRegistry) {
    GlobalModifiers::register_scene();
    BuffNumber::register_scene();
    auto* mods = add_scene<GlobalModifiers>(GlobalModifiers::kSceneName);
    EXPECT_EQ(registry->player.get(), nullptr);
    LevelGenerator* level = generate(884829047, 21, 23);
    ASSERT_EQ(finished_count, 1);
    EXPECT_EQ(registry->player.get(), level->player());
    // The camera is the one riding on the player that shows the island.
    auto* camera = dynamic_cast<Camera2D*>(utils->camera.get());
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->get_parent(), level->player());
    EXPECT_TRUE(camera->is_current());

    // A modifier's floating notice rises over the player, wherever it stands.
    level->player()->set_global_position({40, -72});
    mods->add_modifier("u1nQK");
    std::vector<BuffNumber*> notices;
    // The notice is looked for among the level's objects, not under the player, so it has a place
    // of its own in the world.
    for (Node* node : utils->get_group_node(LevelGenerator::kObjectsGroup)->get_children()) {
        if (auto* notice = dynamic_cast<BuffNumber*>(node)) notices.push_back(notice);
    }
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0]->value, "+BUFF_SPEED");
    // Up is the negative direction, so rising means subtracting from the player's y of -72.
    EXPECT_EQ(notices[0]->get_global_position(), Vector2(40, -72 - GlobalModifiers::kNoticeRise));

    // A freed player is no longer found; the next level's player is.
    level->free();
    EXPECT_EQ(registry->player.get(), nullptr);
    EXPECT_EQ(utils->camera.get(), nullptr);
    LevelGenerator* next = add_level();
    EXPECT_EQ(registry->player.get(), next->player());
}

// Other code finds the maps by group name. Note that "WaterSurface" is the watered sand, while the
// sea is "OceanSurface".
TEST_F(LevelGeneratorTest, TheMapsAreFoundByTheirGroups) {
    LevelGenerator* level = add_level();
    EXPECT_EQ(utils->get_group_node("LandSurface"), level->land_map());
    EXPECT_EQ(utils->get_group_node("SandSurface"), level->sand_map());
    EXPECT_EQ(utils->get_group_node("WaterSurface"), level->sand_watered_map());
    EXPECT_EQ(utils->get_group_node("OceanSurface"), level->water_map());
    EXPECT_EQ(utils->get_group_node("LandFences"), level->fences_map());
    EXPECT_EQ(utils->get_group_node("LevelGenerator"), level);
    // The level has to have this plain path, as the records of the home island name their parents
    // by it.
    EXPECT_EQ(level->get_path(), "/root/Game/LevelGenerator");
}

}  // namespace
}  // namespace qm::test

namespace qm::test {
namespace {

TEST_F(LevelGeneratorTest, ATemporaryIslandFreesTheHouseAndTheBasement) {
    // The basement hangs below the game and not below the level, so freeing the house does not
    // take it along; it is found by its group.
    Node* basement = game->add_child(std::make_unique<Node>("Basement"));
    basement->add_to_group("Basement");
    const WeakRef<Node> basement_ref(basement);
    LevelGenerator* level = generate(1039447118, 20, 20, true);
    EXPECT_FALSE(basement_ref.is_valid());
    EXPECT_EQ(level->house(), nullptr);
    // The player is not part of the house and has to outlast it.
    EXPECT_NE(level->player(), nullptr);
}

TEST_F(LevelGeneratorTest, TheDebugOverlaysLabelTheCellsTheNoiseAndTheIsles) {
    // The overlays are switched on before the level exists, since the labels are made during
    // generation.
    ProjectSettings::set("custom/debug/cell", true);
    ProjectSettings::set("custom/debug/noise", true);
    ProjectSettings::set("custom/debug/isles", true);
    LevelGenerator* level = generate(1039447118, 20, 20);
    // One label per ocean cell and per island cell; the isle labels of the last analysis.
    const size_t plain = level->debug_labels()->get_child_count() - 1;  // the isle labels' node
    // For an island of 20 by 20 the ocean covers 40 by 40 cells: 1600 and 400 labels, 2000
    // together.
    EXPECT_EQ(plain, static_cast<size_t>(40 * 40 + 20 * 20));
    // One label for each land cell. Labels kept from an earlier analysis would push the count
    // above that.
    EXPECT_EQ(level->isle_labels()->get_child_count(), level->land_map()->get_used_cell_count());
}

TEST_F(LevelGeneratorTest, TheDebugReloadKeyRestylesTheHouseOnceLoaded) {
    ProjectSettings::set_debug_build(true);
    const bool had_action = InputMap::get().has_action("ui_reload");
    // The input map is shared by the whole process, so the action is added only if it is not
    // there, and just in that case removed at the end.
    if (!had_action) InputMap::get().add_action("ui_reload");
    LevelGenerator* level = generate(1039447118, 20, 20);
    InputEventAction reload("ui_reload", true);
    level->_unhandled_input(reload);
    // generate() returns as soon as the island is finished, when the screen has yet to fade. The
    // key is ignored until then, so the house keeps its first id.
    EXPECT_EQ(level->house()->get_house_id(), "Vorelle");  // the loading screen still fades
    run(Loading::kFadeSeconds + 0.1, kFrame);
    level->_unhandled_input(reload);
    EXPECT_EQ(level->house()->get_house_id(), LevelGenerator::kDebugHouseId);
    if (!had_action) InputMap::get().erase_action("ui_reload");
}

}  // namespace
}  // namespace qm::test
