/*
 * Drives the whole minigame as a player would: menu, upgrade dialogs, waves, end screens and the
 * way out, with the panels and sounds along the way. The helpers build on each other: start() goes
 * from the menu to the first dialog, take_offer() closes a dialog, and finish_wave() uses it to
 * bring a wave to its end. Menu and dialog ignore a press for a short time after showing or after
 * a change of focus, so the helpers wait before pressing. Dialogs and end screens pause the tree,
 * and tests that go on afterwards have to see to it that it runs again.
 */
#include <gtest/gtest.h>

#include "../../Utils/CueRecorder.h"
#include "ArenaFixture.h"
#include "Actor/Stats.h"
#include "Minigames/VuzuZodIrev/ArenaStatsPanel.h"
#include "Minigames/VuzuZodIrev/EndScreen.h"
#include "Minigames/VuzuZodIrev/GlobalControls.h"
#include "Minigames/VuzuZodIrev/IconUpgrade.h"
#include "Minigames/VuzuZodIrev/Menu.h"
#include "Minigames/VuzuZodIrev/StatusEmote.h"
#include "Minigames/VuzuZodIrev/Upgrade.h"
#include "Minigames/VuzuZodIrev/VuzuZodIrevMinigame.h"
#include "UI/SettingsWindow.h"
#include "engine/audio/AudioStreamPlayer.h"
#include "engine/core/Timer.h"
#include "engine/gui/BaseButton.h"
#include "engine/gui/Button.h"
#include "engine/gui/LabelControl.h"

namespace qm::test {
namespace {

using G = VuzuZodIrevGlobals;
using namespace vuzuzodirev;

class VuzuZodIrevMinigameTest : public ArenaFixture {
protected:
    void SetUp() override {
        ArenaFixture::SetUp();
        // Loaded before the minigame is made, so its texts come up translated.
        TranslationServer::load_game_translations();
        minigame = game->add_child(SceneRegistry::instance_as<VuzuZodIrevMinigame>(VuzuZodIrevMinigame::kSceneName));
        play(0.5);
    }
    // Waits, frame by frame, for `done` within `seconds`.
    template <typename F>
    bool play_until(F done, double seconds = 20.0) {
        for (double t = 0.0; t < seconds; t += kFrame) {
            // The condition is tested before each frame, so one that already holds costs no time,
            // and once more after the last frame.
            if (done()) return true;
            play(kFrame);
        }
        return done();
    }
    // Takes the dialog's first offer once it answers presses.
    void take_offer() {
        Upgrade* dialog = minigame->upgrade();
        // A failed ASSERT leaves only this helper, not the test that called it. The frames played
        // here are also not counted in the time limit of a play_until() around it.
        ASSERT_TRUE(play_until([&] { return dialog->showing_timer()->is_stopped() && dialog->focus_timer()->is_stopped(); }));
        dialog->press(dialog->get_focused());
    }
    // Difficulty 1 has the focus from the opening, so there the first press already starts the
    // game and the other two are ignored. On 2 and 3 the first press moves the focus, the second
    // starts after the focus time, and the third must change nothing.
    void start(int difficulty) {
        Menu* menu = minigame->menu();
        menu->press(difficulty);  // selects
        play(Menu::kFocusSeconds + kFrame);
        menu->press(difficulty);  // confirms
        menu->press(difficulty);  // a second start is ignored
        ASSERT_TRUE(play_until([&] { return minigame->upgrade()->active; }));
    }
    // Plays the current wave to its end, the hero kept alive.
    void finish_wave() {
        Level* level = minigame->current_level.get();
        ASSERT_NE(level, nullptr);
        // Kept as a number, because the level itself may be gone by the time the next wave is
        // compared with it.
        const int wave = level->wave;
        level->player()->stats()->max_health = 9999;
        level->player()->stats()->set_health(9999);
        ASSERT_TRUE(play_until([&] {
            // A level-up can open a dialog at any moment and pause the tree; unless it is taken,
            // the wave would never start.
            if (minigame->upgrade()->active) take_offer();
            return level->wave_started;
        }));
        // The rest of the wave is cut to one frame; despawn and collection still run their full
        // time.
        level->wave_progress_timer()->start(kFrame);
        ASSERT_TRUE(play_until([&] {
            if (minigame->upgrade()->active) take_offer();
            // Looked up afresh on each check and tested for null, since the level is replaced
            // between waves.
            Level* now = minigame->current_level.get();
            // After the last wave no higher one comes, so the Won screen is the other way to
            // finish.
            return (now && now->wave > wave) || minigame->won()->is_visible();
        }));
    }
    VuzuZodIrevMinigame* minigame = nullptr;
};

TEST_F(VuzuZodIrevMinigameTest, TheMenuOpensOnCalmSilentlyAndDescribesTheFocus) {
    CueRecorder cues;
    Menu* menu = minigame->menu();
    EXPECT_TRUE(menu->active);
    // The first difficulty has the focus, placed by the menu and not by hand.
    EXPECT_EQ(menu->get_focused(), 1);
    EXPECT_FALSE(menu->manual_focus);
    EXPECT_EQ(bar->descriptor_text, TranslationServer::translate("MINIGAME_DIFFICULTY_1"));
    menu->button(2)->grab_focus();
    // A move made by grabbing the focus is heard once, and the bar's description follows it.
    EXPECT_EQ(cues.plays_of("ui/switch.wav"), 1);
    EXPECT_EQ(bar->descriptor_text, TranslationServer::translate("MINIGAME_DIFFICULTY_2"));
    // While the minigame runs it has the exit for itself, but pausing stays allowed.
    EXPECT_TRUE(minigame->is_exit_taken_over());
    EXPECT_FALSE(utils->pause_disabled);
}

TEST_F(VuzuZodIrevMinigameTest, WholeRunsOnEveryDifficulty) {
    for (int difficulty : {1, 2, 3}) {
        // The first pass plays the minigame from SetUp; the later ones start with a fresh one.
        if (difficulty > 1) {
            minigame->free();
            minigame = game->add_child(SceneRegistry::instance_as<VuzuZodIrevMinigame>(VuzuZodIrevMinigame::kSceneName));
            play(0.5);
        }
        CueRecorder cues;
        start(difficulty);
        EXPECT_EQ(cues.plays_of("ui/upgrade.wav"), 0) << "the first dialog comes without the cue";
        // The first dialog has three rerolls on every difficulty; from the second wave on the
        // number depends on the difficulty.
        EXPECT_EQ(minigame->upgrade()->rerolls_available, 3);
        EXPECT_FALSE(minigame->menu()->active);
        for (int wave = 1; wave <= 10; ++wave) {
            EXPECT_EQ(minigame->current_wave, wave);
            EXPECT_EQ(globals->current_difficulty, difficulty);
            if (wave > 1) {
                EXPECT_EQ(minigame->upgrade()->rerolls_available, VuzuZodIrevMinigame::kRerolls[difficulty - 1]);
            }
            // The last wave has music of its own.
            if (wave == 10) {
                EXPECT_TRUE(minigame->boss_player()->is_playing());
            }
            finish_wave();
        }
        EndScreen* won = minigame->won();
        ASSERT_TRUE(won->is_visible());
        // The win pauses the tree and shows the score as it stands, without the quartering of a
        // loss.
        EXPECT_TRUE(tree->is_paused());
        EXPECT_EQ(won->score_label()->get_text(), EndScreen::score_text(globals->get_current_score()));
        won->press();  // too early: the screen is still settling
        // The early press was ignored, so the exit is still held.
        EXPECT_TRUE(minigame->is_exit_taken_over()) << "nothing is left yet";
        ASSERT_TRUE(play_until([&] { return won->active; }, 2.0));
        won->press();
        EXPECT_FALSE(won->active) << "one press leaves, a second finds the screen spent";
        won->press();
        // After the fade the menu's music is back at playing level and the boss's is silent.
        play(VuzuZodIrevMinigame::kMusicFadeSeconds);
        EXPECT_DOUBLE_EQ(minigame->menu_player()->get_volume_db(), VuzuZodIrevMinigame::kPlayingDb);
        EXPECT_DOUBLE_EQ(minigame->boss_player()->get_volume_db(), VuzuZodIrevMinigame::kSilentDb);
        // 75000 is the lowest score that earns a reward, so below it the switcher gets an empty
        // list.
        EXPECT_EQ(switcher->rewards.empty(), globals->get_current_score() < 75000);
        EXPECT_FALSE(minigame->is_exit_taken_over());
        // The end screen left the tree paused, and the next pass needs it running.
        tree->set_paused(false);
    }
}

TEST_F(VuzuZodIrevMinigameTest, ALossQuartersTheScoreAndShowsLost) {
    start(1);
    take_offer();
    Level* level = minigame->current_level.get();
    // At difficulty 1 and wave 1 the factor is 1, so the score stays 400000 and the loss leaves
    // 100000.
    globals->set_current_score(400000);
    const double before = globals->get_current_score();
    level->player()->stats()->set_health(0);
    play(kFrame);
    EndScreen* lost = minigame->lost();
    ASSERT_TRUE(lost->is_visible());
    EXPECT_TRUE(tree->is_paused());
    EXPECT_DOUBLE_EQ(globals->get_current_score(), before / 4.0);
    // The number is padded with zeros to ten digits.
    EXPECT_EQ(lost->score_label()->get_text(), "\xF0\x9F\x8C\xA0 0000100000");
    ASSERT_TRUE(play_until([&] { return lost->active; }, 2.0));
    lost->press();
    ASSERT_EQ(switcher->rewards.size(), 1u);
    // 100000 lies in the lowest paying range: one pair, whose second entry is the count, 1.
    EXPECT_EQ(switcher->rewards[0][1], 1.0);
}

TEST_F(VuzuZodIrevMinigameTest, TheSettingsExitPaysNothingAndGivesExitBack) {
    SettingsWindow* window = settings->window();
    ASSERT_TRUE(window->is_custom_exit_connected);
    // Leaving by the settings passes no end screen, so no rewards are worked out.
    window->exit_confirm.emit();
    EXPECT_FALSE(window->is_custom_exit_connected);
    EXPECT_TRUE(switcher->rewards.empty());
    // No island behind: the program quits.
    EXPECT_TRUE(tree->is_quit_requested());
}

TEST_F(VuzuZodIrevMinigameTest, ClosingTheSettingsKeepsADialogPausedAndFocused) {
    SettingsWindow* window = settings->window();
    minigame->menu()->button(3)->grab_focus();
    window->ui_hidden.emit();
    // The focus goes back to the first difficulty, not to the one that had it; the menu does not
    // pause the tree.
    EXPECT_EQ(minigame->menu()->get_focused(), 1);
    EXPECT_FALSE(tree->is_paused());

    start(1);
    Upgrade* dialog = minigame->upgrade();
    dialog->option(2)->grab_focus();
    // Stands in for the settings window, which lets the game run again as it closes.
    tree->set_paused(false);
    window->ui_hidden.emit();
    EXPECT_TRUE(tree->is_paused());
    // As in the menu, the focus returns to the first entry and not to the one left behind.
    EXPECT_EQ(dialog->get_focused(), dialog->option(0));
    // A declined exit question resumes the game as its popup closes, after ui_hidden.
    tree->set_paused(false);
    // No signal follows this time, so the open dialog has to restore the pause by itself within a
    // frame.
    play(kFrame);
    EXPECT_TRUE(tree->is_paused());
}

TEST_F(VuzuZodIrevMinigameTest, ClosingTheSettingsOverAnEndScreenKeepsItPausedAndFocused) {
    SettingsWindow* window = settings->window();
    // The menu must not be the active screen, or the focus would belong to it.
    minigame->menu()->deactivate();
    for (EndScreen* screen : {minigame->lost(), minigame->won()}) {
        screen->activate();
        // Focus and pause are both taken away by hand, so the checks below cannot pass on what
        // activate() left.
        screen->button()->release_focus();
        tree->set_paused(false);
        window->ui_hidden.emit();
        EXPECT_TRUE(tree->is_paused());
        EXPECT_TRUE(screen->button()->has_focus());
        // Hidden before the next pass, so that one end screen at a time is up.
        screen->hide();
    }
}

TEST_F(VuzuZodIrevMinigameTest, TheLastRerollMovesTheFocusAndDisablesTheButton) {
    start(3);
    Upgrade* dialog = minigame->upgrade();
    // The next reroll is the last one.
    dialog->rerolls_available = 1;
    ASSERT_TRUE(play_until([&] { return dialog->showing_timer()->is_stopped() && dialog->focus_timer()->is_stopped(); }));
    dialog->press(dialog->reroll());  // a pointer press only focuses
    EXPECT_EQ(dialog->rerolls_available, 1);
    EXPECT_EQ(dialog->get_focused(), dialog->reroll());
    // The focus has just moved to the button, so a press counts only after the focus time.
    play(Upgrade::kFocusSeconds + kFrame);
    // Recording starts after the button took the focus, so only the move made by the last reroll
    // could be heard.
    CueRecorder cues;
    dialog->press(dialog->reroll());
    EXPECT_EQ(dialog->rerolls_available, 0);
    // The button is about to be disabled and cannot keep the focus, so it passes silently to the
    // first option.
    EXPECT_EQ(dialog->get_focused(), dialog->option(0));
    EXPECT_EQ(cues.plays_of("ui/switch.wav"), 0);
    EXPECT_TRUE(dialog->reroll()->is_disabled());
    // Being disabled is not enough: the button must also be out of reach for keys and pad.
    EXPECT_EQ(dialog->reroll()->get_focus_mode(), FocusMode::None);
    int accepted = 0;
    dialog->upgrade_accepted.connect([&] { ++accepted; });
    play(Upgrade::kFocusSeconds + kFrame);
    dialog->press(dialog->option(0));
    // The second press finds the dialog already closed and must not accept another upgrade.
    dialog->press(dialog->option(0));
    EXPECT_EQ(accepted, 1);
    EXPECT_FALSE(tree->is_paused());
}

TEST_F(VuzuZodIrevMinigameTest, TheHudTicksTheLastSecondsAndShowsMoods) {
    start(1);
    take_offer();
    Level* level = minigame->current_level.get();
    ArenaStatsPanel* hud = minigame->stats_panel();
    level->player()->stats()->max_health = 9999;
    level->player()->stats()->set_health(9999);
    ASSERT_TRUE(play_until([&] { return level->wave_started; }));
    // The half second puts the start between two whole values; the clock then runs to a shown 0
    // with nine ticks on the way.
    level->wave_progress_timer()->start(10.5);
    CueRecorder cues;
    ASSERT_TRUE(play_until([&] {
        if (minigame->upgrade()->active) take_offer();
        return level->get_wave_time_left() == 0;
    }, 12.0));
    EXPECT_EQ(cues.plays_of("minigames/clock_tick.wav"), 9);
    EXPECT_TRUE(hud->low_time);

    const struct {
        double health;
        const char* mood;
    } moods[] = {{3, "angry"}, {9, "sweat"}};
    for (const auto& m : moods) {
        level->player()->stats()->max_health = 20;
        // Filled up first, so that each case is a fall from 20: to 3 makes the mood angry, to 9
        // only sweating.
        level->player()->stats()->set_health(20);
        level->player()->stats()->set_health(m.health);
        EXPECT_EQ(hud->status_emote()->get_current(), m.mood);
    }
    hud->status_emote()->normal();
    // From 9 to 10 is a gain, and a gain leaves the mood as it was.
    level->player()->stats()->set_health(10);
    EXPECT_EQ(hud->status_emote()->get_current(), "normal");
    EXPECT_EQ(hud->hp_label()->get_text(), "10/20");
}

TEST_F(VuzuZodIrevMinigameTest, TheScoreCountsUpToItsValue) {
    ArenaStatsPanel* hud = minigame->stats_panel();
    globals->set_current_score(1234.5);
    // The label climbs to a new score over this time, so it is read after it.
    play(ArenaStatsPanel::kScoreSeconds + kFrame);
    // The half of 1234.5 is not rounded up, and the number is filled to ten digits.
    EXPECT_EQ(hud->score_label()->get_text(), "0000001234");
}

TEST_F(VuzuZodIrevMinigameTest, IconsShowTheirFramesBadgesAndLevels) {
    IconUpgrade icon;
    const struct {
        int type, frame;
    } frames[] = {{G::HP, 1},          {G::EXP, 2},        {G::PICKUP_AREA, 3},      {G::SPEED, 4},
                  {G::LUNAS_GUARDIAN, 5}, {G::STARFIRE, 6}, {G::ANGRY_CLOUD, 7},     {G::CRAZY_POT, 8},
                  {G::SPRINKLER_SPRAY, 9}, {G::MOAI_TAI, 10}, {G::POISON_SHROOM, 11}, {G::RANDOM_STUFF, 12}};
    for (const auto& f : frames) EXPECT_EQ(IconUpgrade::frame_of(f.type), f.frame);
    // Frames run from 1 to 12; -1 stands for no icon.
    EXPECT_EQ(IconUpgrade::frame_of(G::NONE), -1);
    EXPECT_EQ(IconUpgrade::level_text(0), "");
    // The escape takes exactly four hex digits, so the last 4 is the level and not a part of the
    // star.
    EXPECT_EQ(IconUpgrade::level_text(4), "\u26054");
    EXPECT_EQ(IconUpgrade::level_text(10), "MAX");
}

TEST_F(VuzuZodIrevMinigameTest, TheTimeScaleStepsAndStops) {
    GlobalControls* bar_controls = minigame->global_controls();
    // Below 1 a step is a quarter, and 0.25 is the floor: the fourth press changes nothing.
    const double down[] = {0.75, 0.5, 0.25, 0.25};
    for (double expected : down) {
        bar_controls->_on_SpeedDown_pressed();
        EXPECT_DOUBLE_EQ(bar_controls->get_time_scale(), expected);
    }
    // Upwards a step is a whole 1 even from 0.25, and the last one stops at 5.0 instead of 5.25.
    const double up[] = {1.25, 2.25, 3.25, 4.25, 5.0};
    for (double expected : up) {
        bar_controls->_on_SpeedUp_pressed();
        EXPECT_DOUBLE_EQ(bar_controls->get_time_scale(), expected);
    }
    bar_controls->set_time_scale(1.25);
    bar_controls->_on_SpeedDown_pressed();
    // Above 1 the step down is a whole 1 too, so 1.25 goes straight to 0.25 and not to 1.0.
    EXPECT_DOUBLE_EQ(bar_controls->get_time_scale(), 0.25);
    EXPECT_EQ(bar_controls->scale_label()->get_text(), "0.25X");
    // Put back to normal speed, so the test does not end with a slowed clock.
    bar_controls->set_time_scale(1.0);
}

}  // namespace
}  // namespace qm::test
