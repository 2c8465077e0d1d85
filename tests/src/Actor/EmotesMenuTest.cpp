/*
 * Drives the emote menu through the player's input and checks its opening, folding, focus and
 * choice of emote. The same action opens and folds the fan, which passes through Closed, Opening
 * and Closing states while its buttons move between the centre and a ring. The menu also shares a
 * gate in utils, the name of the active menu, with other windows, so several tests check both the
 * fan's state and that name. The last test draws the open fan and looks for its buttons in the
 * picture.
 */
#include "Actor/EmotesMenu.h"

#include <gtest/gtest.h>

#include "../Utils/CueRecorder.h"
#include "Actor/PlayerEmotesController.h"
#include "PlayerFixture.h"
#include "engine/gui/TextureButton.h"

namespace qm::test {

class EmotesMenuTest : public PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        emotes = player->get_emotes();
        fan = emotes->get_menu();
    }
    // A full press and release of the action. On an open fan the same call folds it, which the
    // first test uses.
    void open() {
        press("ui_emotes");
        release("ui_emotes");
    }
    // A button's centre, from the fan's centre.
    Vector2 centre_of(int index) const {
        const TextureButton* b = fan->get_button(index);
        // Positions are a button's top left corner, so half the size is added to get a point that
        // can be compared with the ring.
        return b->get_position() + Vector2{EmotesMenu::kButtonSize, EmotesMenu::kButtonSize} / 2.0;
    }
    PlayerEmotesController* emotes = nullptr;
    EmotesMenu* fan = nullptr;
};

TEST_F(EmotesMenuTest, UiEmotesFansTheEightButtonsOutClockwiseFromTheTop) {
    CueRecorder cues;
    open();
    EXPECT_EQ(cues.plays_of("ui/popup.wav"), 1);
    EXPECT_EQ(utils->get_menu_active(), "Emotes");
    EXPECT_TRUE(fan->get_button(0)->has_focus()) << "Exclamation first";
    EXPECT_FALSE(fan->active) << "not open before the fan is out";
    seconds(fan->speed + 0.05);
    EXPECT_TRUE(fan->active);
    const struct {
        // The ring has a radius of 24 px and 45 degrees between buttons, with y pointing down.
        // Button 1 is therefore at 24 * sin 45 = 16.97 to the right and as much upwards, and
        // button 2 at (24, 0).
        int index;
        Vector2 at;
    } ends[] = {{0, {0, -24}}, {1, {16.97, -16.97}}, {2, {24, 0}}, {4, {0, 24}}, {6, {-24, 0}}, {7, {-16.97, -16.97}}};
    for (const auto& e : ends) {
        EXPECT_NEAR(centre_of(e.index).x, e.at.x, 0.01) << e.index;
        EXPECT_NEAR(centre_of(e.index).y, e.at.y, 0.01) << e.index;
        EXPECT_DOUBLE_EQ(fan->get_button(e.index)->get_scale().x, 1.0) << e.index;
    }
    // "ui_emotes" again folds it: the gate opens at once, the buttons go once folded.
    open();
    EXPECT_EQ(cues.plays_of("ui/popdown.wav"), 1);
    EXPECT_EQ(utils->get_menu_active(), "");
    seconds(fan->speed + 0.05);
    EXPECT_FALSE(fan->active);
    EXPECT_FALSE(fan->get_button(3)->is_visible());
    EXPECT_NEAR(centre_of(3).x, 0.0, 1e-9);
    EXPECT_DOUBLE_EQ(fan->get_button(3)->get_scale().x, EmotesMenu::kFoldedScale);
}

// One obstacle at a time: each is removed before the next is set, so a refusal can have only one
// cause. The half second gives the tool wheel time to go away.
TEST_F(EmotesMenuTest, ItOpensOverNoOtherMenuNorWhileThePlayerSleeps) {
    tools->show_menu();
    open();
    EXPECT_EQ(fan->get_state(), EmotesMenu::State::Closed) << "the tool wheel is open";
    tools->hide_menu();
    seconds(0.5);
    player->sleeping = true;
    open();
    EXPECT_EQ(fan->get_state(), EmotesMenu::State::Closed) << "asleep";
    player->sleeping = false;
    story->cutscene = true;
    open();
    EXPECT_EQ(fan->get_state(), EmotesMenu::State::Closed) << "in a cutscene";
}

// A dialogue closes every window while the fan is still opening: the fan folds from where it
// stands, and its gate is not cleared again later over the dialogue.
TEST_F(EmotesMenuTest, ClosingDuringTheOpeningFoldsTheFanFromWhereItIs) {
    CueRecorder cues;
    open();
    seconds(fan->speed / 2.0);
    ASSERT_EQ(fan->get_state(), EmotesMenu::State::Opening);
    // Button 2 moves along x alone, from 0 to 24, so its x shows how far the fan has come.
    const double halfway = centre_of(2).x;
    EXPECT_GT(halfway, 0.0);
    utils->close_all_windows();
    EXPECT_EQ(fan->get_state(), EmotesMenu::State::Closing);
    EXPECT_EQ(utils->get_menu_active(), "");
    // Stands in for the dialogue taking the gate while the fan still folds. Neither the repeated
    // hide_menu() nor the end of the fold may clear that name.
    utils->set_menu_active("Dialog");
    fan->hide_menu();
    EXPECT_EQ(cues.plays_of("ui/popdown.wav"), 1) << "a fold while folding does nothing";
    frame();
    // A fold that began from the fully open place would jump towards 24 here; the extra pixel only
    // leaves room for the frame's own movement.
    EXPECT_LT(centre_of(2).x, halfway + 1.0);
    seconds(fan->speed + 0.05);
    EXPECT_FALSE(fan->active);
    EXPECT_EQ(fan->get_state(), EmotesMenu::State::Closed);
    EXPECT_FALSE(fan->get_button(2)->is_visible());
    EXPECT_EQ(utils->get_menu_active(), "Dialog");
}

TEST_F(EmotesMenuTest, AButtonPlaysItsEmoteAndTheRightStickPicksTheNearestButton) {
    open();
    seconds(fan->speed + 0.05);
    Input::get().action_press("ui_aright", 1.0);
    frame();
    EXPECT_TRUE(fan->get_button(2)->has_focus()) << "Sing lies right";
    Input::get().action_release("ui_aright");
    // Down would pick button 4. At half strength the focus has to stay on button 2, where the full
    // tilt put it.
    Input::get().action_press("ui_adown", 0.5);
    frame();
    EXPECT_TRUE(fan->get_button(2)->has_focus()) << "a light tilt moves nothing";
    Input::get().action_release("ui_adown");
    frame();
    fan->get_button(2)->pressed.emit();
    EXPECT_EQ(emotes->get_emote(), PlayerEmotesController::SING);
    EXPECT_EQ(fan->get_state(), EmotesMenu::State::Closing);
}

TEST_F(EmotesMenuTest, CancelClosesTheOpenFan) {
    open();
    seconds(fan->speed + 0.05);
    press("ui_cancel");
    EXPECT_EQ(fan->get_state(), EmotesMenu::State::Closing);
}

}  // namespace qm::test

#include "../UI/ScreenPicture.h"
#include "engine/render/Camera2D.h"

namespace qm::test {

// The emote bubble is up at the same time, so the picture holds both the bubble and the fan.
TEST_F(EmotesMenuTest, TheOpenFanOverTheHeadWithABubble) {
    emotes->love();
    open();
    seconds(0.6);
    ScreenPicture picture;
    ASSERT_TRUE(picture.valid());
    picture.draw(*tree, "emote_fan.png");
    // Every button of the fan is drawn round the head.
    const Camera2D* camera = player->get_camera();
    for (int i = 0; i < 8; ++i) {
        // Uses the place meant for button i, not the button's own position, so a button drawn
        // elsewhere fails. More than 200 of the 1600 pixels in the box around it must differ from
        // the ground.
        const Vector2 at = camera->world_to_screen(fan->get_global_position() + fan->fanned_position(i));
        EXPECT_GT(picture.not_ground(static_cast<int>(at.x) - 20, static_cast<int>(at.y) - 20, 40, 40), 200) << i;
    }
}

}  // namespace qm::test
