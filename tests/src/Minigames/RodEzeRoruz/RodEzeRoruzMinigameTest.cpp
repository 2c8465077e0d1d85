/*
 * Checks the two ways out of the egg minigame: releasing a key once the final score has been read,
 * and the confirmation question, which can be asked at any time. Keys, mouse and stick go in as
 * input events, while buttons are pressed by emitting their signal. Tests then look at whether the
 * way back has begun, at the rewards left with the switcher and at whether the tree is still
 * paused. Popping boxes and the reading time both need run() before the next step counts.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "EggGameFixture.h"
#include "engine/core/Timer.h"
#include "engine/gui/Button.h"
#include "engine/gui/LabelControl.h"
#include "engine/gui/TextureButton.h"
#include "engine/gui/TouchScreenButton.h"
#include "engine/input/InputEventJoypadMotion.h"
#include "engine/input/InputCodes.h"
#include "engine/input/InputEventKey.h"
#include "engine/input/InputEventMouseButton.h"
#include "engine/input/InputEventMouseMotion.h"

namespace qm::test {
namespace {

class RodEzeRoruzMinigameTest : public EggGameFixture {
protected:
    // The game over and the score's reading time past.
    void finish_game() {
        // Set before the lives go, because the rewards are worked out from the score when the game
        // ends: 120 gives 12 energy and 24 money.
        game->score = 120;
        lose_all_lives();
        run(RodEzeRoruzMinigame::kGameOverSeconds + 0.1);
        ASSERT_TRUE(minigame->is_game_over);
    }
    void key(Keycode code, bool down) { send(InputEventKey(code, down)); }
    // The box takes an answer once it has popped in.
    void answer(bool yes) {
        run(PopupControl::kPopSeconds + 0.2);
        ConfirmationPopupMenu* menu = question_menu();
        ASSERT_NE(menu, nullptr);
        (yes ? menu->get_yes_button() : menu->get_no_button())->pressed.emit();
        // Gives the box time to close and its answer time to take effect.
        run(0.5);
    }
};

TEST_F(RodEzeRoruzMinigameTest, AfterTheScoreIsReadAReleaseLeadsBackAndAPressDoesNot) {
    game->score = 30;
    lose_all_lives();
    key(SDLK_x, true);
    // Stops 0.2 seconds before the reading time is over; the 0.3 seconds further down then cross
    // the limit.
    run(RodEzeRoruzMinigame::kGameOverSeconds - 0.2);
    key(SDLK_x, false);
    EXPECT_FALSE(returning()) << "while the score is read, nothing leads back";
    EXPECT_FALSE(minigame->get_back_hint()->is_visible());
    run(0.3);
    EXPECT_TRUE(minigame->is_game_over);
    EXPECT_TRUE(minigame->get_back_hint()->is_visible());
    key(SDLK_x, true);
    send(InputEventMouseButton(MOUSE_BUTTON_LEFT, true));
    EXPECT_FALSE(returning()) << "a press alone";
    key(SDLK_x, false);
    EXPECT_TRUE(returning());
    EXPECT_FALSE(minigame->is_input_on());
    EXPECT_EQ(switcher->rewards, Value::parse(R"([["energy", 3], ["money", 6]])"));
}

TEST_F(RodEzeRoruzMinigameTest, AKeyHeldAcrossTheEndOfTheReadingTimeLeadsBackWhenReleased) {
    lose_all_lives();
    // Pressed during the reading time and released after it: the moment of the release is what
    // counts.
    key(SDLK_SPACE, true);
    run(RodEzeRoruzMinigame::kGameOverSeconds + 0.2);
    EXPECT_FALSE(returning());
    key(SDLK_SPACE, false);
    EXPECT_TRUE(returning());
}

TEST_F(RodEzeRoruzMinigameTest, MotionsNeverLeadBack) {
    finish_game();
    InputEventMouseMotion mouse;
    mouse.set_position({100.0, 100.0});
    send(mouse);
    InputEventJoypadMotion stick;
    stick.set_axis(JOY_AXIS_LEFT_X);
    // A stick back at rest looks much like something let go, yet it must not count as a release.
    stick.set_axis_value(0.0);
    send(stick);
    EXPECT_FALSE(returning());
}

TEST_F(RodEzeRoruzMinigameTest, ThePauseKeyAsksBeforeTheEndAndNoKeepsTheGameGoing) {
    action("ui_pause", true);
    action("ui_pause", false);
    ASSERT_NE(question(), nullptr);
    EXPECT_FALSE(settings->window()->is_visible());
    EXPECT_TRUE(tree->is_paused()) << "the question holds the game";
    answer(false);
    EXPECT_FALSE(returning());
    EXPECT_FALSE(tree->is_paused());
    EXPECT_TRUE(minigame->is_input_on());
    // The closing box frees the pause key a moment later; the game keeps it blocked.
    run(GameUtils::kPauseBlockSeconds + 0.2);
    // The box lifting its own block must not open the way to the settings, so the flag has to be
    // still set after that time.
    EXPECT_TRUE(utils->pause_disabled);
    action("ui_pause", true);
    action("ui_pause", false);
    EXPECT_NE(question(), nullptr) << "asked again";
    EXPECT_FALSE(settings->window()->is_visible()) << "never the settings";
}

TEST_F(RodEzeRoruzMinigameTest, YesLeavesAtOnceWithoutRewardsBeforeTheEnd) {
    // High enough to bring rewards at the end of a round, so the empty list below comes from
    // leaving early and not from a low score.
    game->score = 250;
    minigame->get_exit_button(0)->pressed.emit();
    answer(true);
    EXPECT_TRUE(returning());
    EXPECT_TRUE(switcher->rewards.empty()) << "leaving early hands out nothing";
}

TEST_F(RodEzeRoruzMinigameTest, EveryExitButtonAsksAtAnyTimeAndLeavingAfterTheEndHandsOutTheRewards) {
    for (int i = 0; i < 3; ++i) {
        minigame->get_exit_button(i)->pressed.emit();
        ASSERT_NE(question(), nullptr) << i;
        // Declining closes the question, so the next button can open a new one.
        answer(false);
    }
    finish_game();
    minigame->get_exit_button(2)->pressed.emit();
    answer(true);
    EXPECT_TRUE(returning());
    // Just the first two entries are compared, because a score above 100 may add a surprise egg
    // behind them.
    EXPECT_EQ(switcher->rewards[0], Value::parse(R"(["energy", 12])"));
    EXPECT_EQ(switcher->rewards[1], Value::parse(R"(["money", 24])"));
}

TEST_F(RodEzeRoruzMinigameTest, AfterADeclinedQuestionTheAnsweringKeyIsNotTakenForTheWayBack) {
    finish_game();
    minigame->exit_mode();
    answer(false);
    // A release whose press went to the box. It is not taken as a wish to leave, but the full
    // press and release after it is.
    key(SDLK_RETURN, false);
    EXPECT_FALSE(returning()) << "the release of the key that said No";
    key(SDLK_RETURN, true);
    key(SDLK_RETURN, false);
    EXPECT_TRUE(returning());
}

TEST_F(RodEzeRoruzMinigameTest, AQuestionStillOpenWhenTheGameGoesClosesAsANo) {
    minigame->exit_mode();
    ASSERT_NE(question(), nullptr);
    // The question holds the pause and the active menu, so both have to be given back when the
    // game that asked goes away.
    minigame->queue_free();
    run(0.5);
    EXPECT_FALSE(returning());
    EXPECT_FALSE(tree->is_paused());
    EXPECT_EQ(utils->get_menu_active(), "");
}

TEST_F(RodEzeRoruzMinigameTest, TheCornerButtonsMoveTheBasket) {
    // The order of the button indices: the top row first, left before right.
    const char* expected[] = {"top_left", "top_right", "bottom_left", "bottom_right"};
    for (int i = 0; i < 4; ++i) {
        minigame->get_corner_button(i)->pressed.emit();
        EXPECT_EQ(game->chosen_corner(), expected[i]);
    }
}

}  // namespace
}  // namespace qm::test
