/*
 * Runs the whole game scene with the menus skipped and checks how it makes, restores and replaces
 * levels and what it does with a damaged or lost slot file. A test starts a Game, steps the clock
 * past generation or loading, and then looks at the current level, the number of saves and the
 * files on disk. To act as a restart, it frees the Game and starts another, which reads whatever
 * the first one left in slot 0. The waits are built from the game's own minimum times plus a
 * little slack.
 */
#include "Game.h"

#include <gtest/gtest.h>

#include "Level/DayCycle.h"
#include "Level/LevelGenerator.h"
#include "Level/WorldGenerator.h"
#include "UI/Loading.h"
#include "UI/SavingMessage.h"
#include "UI/Settings.h"
#include "Level/LevelFixture.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/FileAccess.h"
#include "engine/core/ProjectSettings.h"
#include "engine/render/Camera2D.h"
#include "engine/text/Label.h"

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

namespace qm::test {
namespace {

class GameTest : public LevelFixture {
protected:
    // A bus this quiet is off.
    static constexpr double kSilentDb = -60.0;

    // Both settings are in place before a test builds its Game, so start-up goes past the menus
    // straight to slot 0.
    void SetUp() override {
        LevelFixture::SetUp();
        ProjectSettings::set_debug_build(true);
        ProjectSettings::set("custom/debug/skip_menus", true);
    }
    // The one step lets the new scene start up, after which a level made or restored from the slot
    // can be asked for. The tree owns the Game; the caller gets a plain pointer, or null if the
    // scene is of another type.
    Game* start_game() {
        Node* scene = tree->set_current_scene(std::make_unique<Game>());
        tree->step(kFrame);
        return dynamic_cast<Game*>(scene);
    }
    // Binary mode keeps the bytes as they are on every platform, so the result can be compared
    // exactly. A file that cannot be opened gives an empty string.
    static std::string read_bytes(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // Replaces the whole file. The temporary stream is destroyed at the end of the statement, so
    // the bytes are written out before the next line runs.
    static void write_bytes(const std::string& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary) << bytes;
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
        // Kept as text because the first level is destroyed before the second one exists.
        generated = maps_text(*first->current_level());
        first->free();
    }
    // Back to the start: a new main scene reads slot 0 again.
    Game* second = start_game();
    run(0.1, kFrame);
    LevelGenerator* level = second->current_level();
    ASSERT_NE(level, nullptr);
    // The generator never finishing is what tells a restore from a second generation that happens
    // to give the same maps.
    EXPECT_FALSE(level->world_generator()->is_finished());
    EXPECT_TRUE(level->is_loading());
    run(SaveState::kLoadingMinimumSeconds, kFrame);
    EXPECT_FALSE(level->is_loading());
    EXPECT_EQ(level->get_path(), "/root/Game/LevelGenerator");
    EXPECT_TRUE(maps_text(*level) == generated);
    // Still the one save from the first run: restoring must not write the slot again.
    EXPECT_EQ(save_count, 1);
}

TEST_F(GameTest, ANewLevelReplacesTheOldOneAndATemporaryOneMayTakeAnotherName) {
    Game* game_scene = start_game();
    run(WorldGenerator::kMinimalSeconds + 0.5, kFrame);
    LevelGenerator* home = game_scene->current_level();
    // The trip is requested while the home level is still in the tree, so for a moment both are
    // children of the Game and cannot share a name.
    game_scene->load_level(379089197, "", 26, 24, true, "", Biome::STONE);
    LevelGenerator* trip = game_scene->current_level();
    ASSERT_NE(trip, home);
    EXPECT_TRUE(trip->is_temporary());
    EXPECT_EQ(trip->biome, Biome::STONE);
    EXPECT_NE(trip->get_name(), "LevelGenerator");  // the home level is still leaving
    // One frame is enough for the home level to be gone, so the count below includes just one
    // level.
    tree->step(kFrame);
    EXPECT_EQ(game_scene->get_child_count(), 5u);  // the setup, the traveler and its presets, the menus, the trip
    run(WorldGenerator::kMinimalSeconds + 0.5, kFrame);
    // The one save is the home level's; finishing a temporary level adds none.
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
    // Unlike the trip in the test above, this world needs the home name at once, so the old level
    // is renamed while it waits to be removed.
    EXPECT_EQ(first->get_name(), Game::kLeavingLevelName);
    EXPECT_EQ(clock->days_passed, 7);
    // The days passed are kept, but the hour is set to noon.
    EXPECT_DOUBLE_EQ(clock->get_day_position(), DayCycle::kNoonHour);
    run(WorldGenerator::kMinimalSeconds + 0.5, kFrame);
    EXPECT_TRUE(second->camera()->is_current());
    // One save for the first world and one for its replacement.
    EXPECT_EQ(save_count, 2);
    // The slot gives back the console's world as the one home level.
    game_scene->free();
    Game* again = start_game();
    run(SaveState::kLoadingMinimumSeconds + 0.1, kFrame);
    ASSERT_NE(again->current_level(), nullptr);
    EXPECT_EQ(again->current_level()->world_seed, 709169795);
    EXPECT_EQ(again->current_level()->width, 30);
    EXPECT_EQ(again->get_child_count(), 5u);  // the setup, the traveler and its presets, the menus, the level
}

TEST_F(GameTest, ADamagedSlotIsToldAndLeftAsItIsWithNoNewWorld) {
    // A fixed seed gives the same 4096 bytes in every run, so a failure can be repeated.
    std::mt19937 bytes_of(20261231);
    std::string bytes(4096, '\0');
    for (char& c : bytes) c = static_cast<char>(bytes_of());
    write_bytes(SaveState::slot_path(0), bytes);

    Game* game_scene = start_game();
    // Adds up the generating, loading and notice times, so a replacement world or a fading notice
    // would have had time to show itself.
    run(WorldGenerator::kMinimalSeconds + SaveState::kLoadingMinimumSeconds + SavingMessage::kProblemHoldSeconds + 2.0,
        kFrame);
    EXPECT_TRUE(saves->slot_damaged);
    EXPECT_EQ(game_scene->current_level(), nullptr) << "no world is made in its place";
    EXPECT_EQ(save_count, 0);
    EXPECT_EQ(read_bytes(SaveState::slot_path(0)), bytes);
    // Exactly one matching file means that no backup or renamed copy was made beside the damaged
    // slot.
    const std::vector<std::string> files = FileAccess::list_dir(dir.path());
    EXPECT_EQ(std::count_if(files.begin(), files.end(), [](const std::string& f) { return f.starts_with("save_state"); }),
              1);
    // The run stops on the notice, which stays up.
    ASSERT_NE(saves->notice(), nullptr);
    EXPECT_EQ(saves->notice()->label()->get_text(), SaveState::kSaveDamagedKey);
    EXPECT_DOUBLE_EQ(saves->notice()->label()->get_modulate_in_tree().a, 1.0);
}

TEST_F(GameTest, ALoadedBackupIsToldForItsWholeTimeAfterTheLoadingScreen) {
    {
        Game* first = start_game();
        run(WorldGenerator::kMinimalSeconds + 0.5, kFrame);
        // A second save keeps the first as the backup.
        ASSERT_TRUE(saves->save_state());
        // Fade in, hold and fade out: the message of the second save is over before the Game is
        // freed and cannot be mistaken for the notice checked later.
        run(SavingMessage::kFadeSeconds * 2 + SavingMessage::kHoldSeconds + 0.1, kFrame);
        first->free();
    }
    // Then the slot file itself is lost.
    std::filesystem::remove(SaveState::slot_path(0));

    Game* second = start_game();
    ASSERT_NE(saves->notice(), nullptr);
    EXPECT_EQ(saves->notice()->label()->get_text(), SaveState::kBackupOfMissingKey);
    run(SaveState::kLoadingMinimumSeconds + 0.1, kFrame);
    ASSERT_NE(second->current_level(), nullptr);
    EXPECT_FALSE(second->current_level()->is_loading());
    // Its time starts once the loading screen has faded.
    run(Loading::kFadeSeconds + SavingMessage::kProblemHoldSeconds - 0.2, kFrame);
    // This is 0.1 s before the end of loading, fade and hold together, so the notice must still be
    // fully opaque. The last run ends 0.3 s after the notice's own fade, when it must be gone.
    ASSERT_NE(saves->notice(), nullptr);
    EXPECT_DOUBLE_EQ(saves->notice()->label()->get_modulate_in_tree().a, 1.0);
    run(SavingMessage::kFadeSeconds + 0.4, kFrame);
    EXPECT_EQ(saves->notice(), nullptr);
}

}  // namespace
}  // namespace qm::test
