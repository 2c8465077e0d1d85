#include "Game.h"

#include <gtest/gtest.h>

#include "Level/DayCycle.h"
#include "Level/LevelGenerator.h"
#include "Level/WorldGenerator.h"
#include "UI/Settings.h"
#include "Level/LevelFixture.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/FileAccess.h"
#include "engine/core/ProjectSettings.h"
#include "engine/render/Camera2D.h"

namespace qm::test {
namespace {

class GameTest : public LevelFixture {
protected:
    // A bus this quiet is off.
    static constexpr double kSilentDb = -60.0;

    void SetUp() override {
        LevelFixture::SetUp();
        ProjectSettings::set_debug_build(true);
        ProjectSettings::set("custom/debug/skip_menus", true);
    }
    Game* start_game() {
        Node* scene = tree->set_current_scene(std::make_unique<Game>());
        tree->step(kFrame);
        return dynamic_cast<Game*>(scene);
    }
};

TEST_F(GameTest, SkippingTheMenusWithAnEmptySlotGeneratesTheDefaultWorldAndSavesIt) {
    Game* game_scene = start_game();
    ASSERT_NE(game_scene, nullptr);
    LevelGenerator* level = game_scene->current_level();
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->get_path(), "/root/Game/LevelGenerator");
    EXPECT_EQ(level->world_seed, Game::kDefaultSeed);
    EXPECT_EQ(level->width, 20);
    EXPECT_EQ(level->height, 20);
    EXPECT_EQ(level->world_label, "");
    EXPECT_TRUE(level->is_loading());
    // Sound is off at once, and comes back once the loading screen goes.
    EXPECT_LE(AudioMixer::get().get_bus_volume_db(Settings::kSfxBus), kSilentDb);
    run(WorldGenerator::kMinimalSeconds + 0.5, kFrame);
    EXPECT_FALSE(level->is_loading());
    EXPECT_EQ(save_count, 1);
    run(Settings::kSoundFadeSeconds, kFrame);
    EXPECT_GT(AudioMixer::get().get_bus_volume_db(Settings::kSfxBus), kSilentDb);
    EXPECT_TRUE(FileAccess::file_exists(SaveState::slot_path(0)));
}

TEST_F(GameTest, ASavedSlotIsRestoredWithTheSameMapsAndNoGeneration) {
    std::string generated;
    {
        Game* first = start_game();
        run(WorldGenerator::kMinimalSeconds + 0.5, kFrame);
        generated = maps_text(*first->current_level());
        first->free();
    }
    // Back to the start: a new main scene reads slot 0 again.
    Game* second = start_game();
    run(0.1, kFrame);
    LevelGenerator* level = second->current_level();
    ASSERT_NE(level, nullptr);
    EXPECT_FALSE(level->world_generator()->is_finished());
    EXPECT_TRUE(level->is_loading());
    run(SaveState::kLoadingMinimumSeconds, kFrame);
    EXPECT_FALSE(level->is_loading());
    EXPECT_EQ(level->get_path(), "/root/Game/LevelGenerator");
    EXPECT_TRUE(maps_text(*level) == generated);
    EXPECT_EQ(save_count, 1);
}

TEST_F(GameTest, ANewLevelReplacesTheOldOneAndATemporaryOneMayTakeAnotherName) {
    Game* game_scene = start_game();
    run(WorldGenerator::kMinimalSeconds + 0.5, kFrame);
    LevelGenerator* home = game_scene->current_level();
    game_scene->load_level(379089197, "", 26, 24, true, "", Biome::STONE);
    LevelGenerator* trip = game_scene->current_level();
    ASSERT_NE(trip, home);
    EXPECT_TRUE(trip->is_temporary());
    EXPECT_EQ(trip->biome, Biome::STONE);
    EXPECT_NE(trip->get_name(), "LevelGenerator");  // the home level is still leaving
    tree->step(kFrame);
    EXPECT_EQ(game_scene->get_child_count(), 2u);  // the menus layer and the trip
    run(WorldGenerator::kMinimalSeconds + 0.5, kFrame);
    EXPECT_EQ(save_count, 1);
}

TEST_F(GameTest, ANewWorldFromTheConsoleTakesTheHomePathAtOnceAndKeepsTheDays) {
    Game* game_scene = start_game();
    run(WorldGenerator::kMinimalSeconds + 0.5, kFrame);
    LevelGenerator* first = game_scene->current_level();
    clock->startup();
    clock->days_passed = 7;
    game_scene->_on_DebugConsole_generate_world(709169795, 30, 30);
    LevelGenerator* second = game_scene->current_level();
    ASSERT_NE(second, first);
    // Its records must find it where a restore looks, even before the old one is gone.
    EXPECT_EQ(second->get_path(), "/root/Game/LevelGenerator");
    EXPECT_EQ(first->get_name(), Game::kLeavingLevelName);
    EXPECT_EQ(clock->days_passed, 7);
    EXPECT_DOUBLE_EQ(clock->get_day_position(), DayCycle::kNoonHour);
    run(WorldGenerator::kMinimalSeconds + 0.5, kFrame);
    EXPECT_TRUE(second->camera()->is_current());
    EXPECT_EQ(save_count, 2);
    // The slot gives back the console's world as the one home level.
    game_scene->free();
    Game* again = start_game();
    run(SaveState::kLoadingMinimumSeconds + 0.1, kFrame);
    ASSERT_NE(again->current_level(), nullptr);
    EXPECT_EQ(again->current_level()->world_seed, 709169795);
    EXPECT_EQ(again->current_level()->width, 30);
    EXPECT_EQ(again->get_child_count(), 2u);  // the menus layer and the level
}

}  // namespace
}  // namespace qm::test
