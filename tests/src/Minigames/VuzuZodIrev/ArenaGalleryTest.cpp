/*
 * Plays the whole minigame to four chosen situations (a crowded wave, the upgrade dialog, the two
 * end screens, the last seconds of a wave) and draws the tree to a picture in each. A test adds
 * the minigame under the fixture's game node, presses through the menu, waits with play() for the
 * level or dialog to come up, and only then reaches into the player, the dialog or the globals.
 * The order matters, because the level is looked up after the menu's press and some seconds of
 * play. Three of the tests count drawn pixels; the last one checks the panel's low-time state.
 */
#include <gtest/gtest.h>

#include "../../UI/ScreenPicture.h"
#include "ArenaFixture.h"
#include "Actor/Stats.h"
#include "Minigames/VuzuZodIrev/ArenaStatsPanel.h"
#include "Minigames/VuzuZodIrev/EndScreen.h"
#include "Minigames/VuzuZodIrev/EnemySpawner.h"
#include "Minigames/VuzuZodIrev/Menu.h"
#include "Minigames/VuzuZodIrev/Upgrade.h"
#include "Minigames/VuzuZodIrev/VuzuZodIrevMinigame.h"
#include "engine/core/Paths.h"
#include "engine/core/Timer.h"

namespace qm::test {
namespace {

using G = VuzuZodIrevGlobals;
using namespace vuzuzodirev;

// Pictures of the arena's screens at 1280 x 720, written as arena_*.png in the build folder to
// be looked at; each also checks that its screen drew something over the ground.
class ArenaGallery : public ArenaFixture {
protected:
    void SetUp() override {
        ArenaFixture::SetUp();
        Paths::set_data_dir_override("");
        // Labels in the pictures need real words, not bare keys; the base TearDown clears the
        // catalogues again.
        TranslationServer::load_game_translations();
    }
    VuzuZodIrevMinigame* add_minigame() {
        auto made = SceneRegistry::instance_as<VuzuZodIrevMinigame>(VuzuZodIrevMinigame::kSceneName);
        return game->add_child(std::move(made));
    }
    ScreenPicture picture;
};

TEST_F(ArenaGallery, CrowdedWaveWithEveryWeaponKind) {
    ASSERT_TRUE(picture.valid());
    VuzuZodIrevMinigame* minigame = add_minigame();
    play(0.5);
    minigame->menu()->press(1);
    play(0.1);
    minigame->current_wave = 8;
    play(4.0);
    Level* level = minigame->current_level.get();
    // Everything below goes through the level, so a missing one ends the test here.
    ASSERT_NE(level, nullptr);
    Player* player = level->player();
    // Take the first dialog's offer away: give the weapons by hand.
    if (minigame->upgrade()->active) minigame->upgrade()->deactivate();
    // Whichever way the dialog stood, the tree must run again, or the eight seconds below would
    // bring no crowd.
    tree->set_paused(false);
    player->add_weapon(G::LUNAS_GUARDIAN, 6);
    player->add_weapon(G::CRAZY_POT, 8);
    player->add_weapon(G::STARFIRE, 10);
    // The maximum goes up before the health, so that 9000 is not above it. A hero slain in the
    // crowd would pause the tree and put the Lost screen into the picture.
    player->stats()->max_health = 9000;
    player->stats()->set_health(9000);
    play(8.0);
    picture.draw(*tree, "arena_wave_crowd.png");
    EXPECT_GT(globals->get_current_score(), 0.0);
    EXPECT_GT(level->spawner()->enemy_count, 0);
    // The screen has 1280 x 720 = 921600 pixels, so this asks for about 11% of them.
    EXPECT_GT(picture.not_ground(0, 0, 1280, 720), 100000);
}

TEST_F(ArenaGallery, DialogWithANewWeaponAHeldOneAndAStat) {
    ASSERT_TRUE(picture.valid());
    VuzuZodIrevMinigame* minigame = add_minigame();
    play(0.5);
    minigame->menu()->press(1);
    play(6.0);
    Upgrade* dialog = minigame->upgrade();
    ASSERT_TRUE(dialog->active);
    Player* player = minigame->current_level.get()->player();
    // The pot is given before the rolls are applied, so that the second option shows a weapon
    // already held, at level 3.
    player->add_weapon(G::CRAZY_POT, 3);
    dialog->apply_roll(dialog->option(0), G::STARFIRE, player);
    dialog->apply_roll(dialog->option(1), G::CRAZY_POT, player);
    dialog->apply_roll(dialog->option(2), G::PICKUP_AREA, player);
    play(1.0);
    picture.draw(*tree, "arena_dialog.png");
    EXPECT_GT(picture.not_ground(0, 0, 1280, 720), 100000);
}

TEST_F(ArenaGallery, WonAndLostWithTheStar) {
    ASSERT_TRUE(picture.valid());
    for (bool won : {true, false}) {
        VuzuZodIrevMinigame* minigame = add_minigame();
        play(0.5);
        minigame->menu()->deactivate();
        globals->current_wave = 10;
        globals->current_difficulty = 3;
        // The setter multiplies by difficulty and wave, so both are set first: 12345 x 3 x 10 =
        // 370350 is the score on the screen.
        globals->reset_current_score();
        globals->set_current_score(12345.0);
        (won ? minigame->won() : minigame->lost())->activate();
        play(1.5);
        picture.draw(*tree, won ? "arena_won.png" : "arena_lost.png");
        EXPECT_GT(picture.not_ground(0, 0, 1280, 720), 200000);
        // Each pass builds its own minigame, so the won screen is gone before the lost one is
        // drawn.
        minigame->free();
    }
}

TEST_F(ArenaGallery, TheHudsLastSeconds) {
    ASSERT_TRUE(picture.valid());
    VuzuZodIrevMinigame* minigame = add_minigame();
    play(0.5);
    minigame->menu()->press(1);
    play(6.0);
    ASSERT_TRUE(minigame->upgrade()->active);
    minigame->upgrade()->press(minigame->upgrade()->option(0));
    ASSERT_FALSE(minigame->upgrade()->active);
    // Level-ups on the way are taken as they come.
    for (int i = 0; i < 15 * 60; ++i) {
        // The dialog answers a press once both its timers have stopped; until then the loop just
        // plays on.
        if (minigame->upgrade()->active && minigame->upgrade()->showing_timer()->is_stopped() &&
            minigame->upgrade()->focus_timer()->is_stopped())
            minigame->upgrade()->press(minigame->upgrade()->get_focused());
        play(kFrame);
        // Before the wave starts the clock shows the whole duration, so the started flag is
        // checked along with the seconds.
        if (minigame->current_level.get()->get_wave_time_left() <= 7 && minigame->current_level.get()->wave_started) break;
    }
    picture.draw(*tree, "arena_last_seconds.png");
    EXPECT_TRUE(minigame->stats_panel()->low_time);
}

}  // namespace
}  // namespace qm::test
