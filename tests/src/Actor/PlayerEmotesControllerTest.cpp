/*
 * Drives the emote bubble through injected key events, direct calls and story signals, and checks
 * which emote shows, how it sounds and how long it stays. Time moves in whole frames of 1/60
 * second, so a test that waits for something to end leaves a few frames of margin. Cases that
 * share one controller close the bubble or let it run out before the next begins, and where keys
 * are used the debounce has to pass as well, or a key would be ignored for the wrong reason.
 */
#include "Actor/PlayerEmotesController.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "../Utils/CueRecorder.h"
#include "PlayerFixture.h"
#include "engine/audio/AudioStreamPlayer.h"
#include "engine/core/AnimationPlayer.h"
#include "engine/core/Timer.h"
#include "engine/input/InputEventKey.h"
#include "engine/render/Sprite.h"

namespace qm::test {

class PlayerEmotesControllerTest : public PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        emotes = player->get_emotes();
    }
    // A key of the top row held down (by its place) or let go.
    void key(int digit, bool down) {
        InputEventKey event(digit == 0 ? SDLK_0 : SDLK_1 + digit - 1, down);
        // For digits 1 to 9 the codes follow on from the 1 key, so 4 gives SDL_SCANCODE_4. Zero
        // needs its own branch because SDL puts its scancode after 9; counting down from
        // SDL_SCANCODE_1 would land on a letter key.
        event.set_physical_keycode(digit == 0 ? SDL_SCANCODE_0 : SDL_SCANCODE_1 + digit - 1);
        Input::get().parse_input_event(event);
        frame();
    }
    // Press and release each run a frame, so two frames of an emote's time have gone when this
    // returns.
    void tap(int digit) {
        key(digit, true);
        key(digit, false);
    }
    PlayerEmotesController* emotes = nullptr;
};

// Keys 1 to 8: the emote, its voice and pitch, the animation's speed and how long it stays.
TEST_F(PlayerEmotesControllerTest, EachNumberKeyShowsItsEmoteWithItsVoiceSpeedAndTime) {
    struct Case {
        int digit;
        PlayerEmotesController::Emote emote;
        const char* voice;
        const char* animation;
        double speed;
        double seconds;
    };
    const Case cases[] = {
        {1, PlayerEmotesController::EXCLAMATION, "Happy01", "exclamation", 0.6, 1.5},
        {2, PlayerEmotesController::LOVE, "Surprised01", "love", 0.4, 3.0},
        {3, PlayerEmotesController::SING, "Happy04", "sing", 0.4, 3.0},
        {4, PlayerEmotesController::PUZZLED, "Happy03", "puzzled", 0.4, 3.0},
        {5, PlayerEmotesController::SWEAT, "Happy02", "sweat", 0.4, 1.5},
        {6, PlayerEmotesController::IDEA, "Happy01", "idea", 0.4, 3.0},
        {7, PlayerEmotesController::DOT, "Happy03", "dot", 0.4, 3.0},
        {8, PlayerEmotesController::SUN, "Happy01", "sun", 0.4, 3.0},
    };
    for (const Case& c : cases) {
        // A fresh recorder for each case keeps the count at one even for voices used again, such
        // as Happy01 for digits 1, 6 and 8.
        CueRecorder cues;
        tap(c.digit);
        EXPECT_TRUE(emotes->active) << c.digit;
        EXPECT_EQ(emotes->get_emote(), c.emote) << c.digit;
        EXPECT_EQ(emotes->get_animation_player()->get_current_animation(), c.animation) << c.digit;
        EXPECT_DOUBLE_EQ(emotes->get_animation_player()->get_playing_speed(), c.speed) << c.digit;
        EXPECT_EQ(cues.plays_of(std::string("emotes/") + c.voice + ".wav"), 1) << c.digit;
        const double pitch = emotes->get_voice(c.voice)->get_pitch_scale();
        EXPECT_GE(pitch, 0.9) << c.digit;
        EXPECT_LE(pitch, 1.1) << c.digit;
        // Up for its time, then popped out.
        seconds(c.seconds - 0.1);
        // For a 1.5 second emote, the tap's 2 frames and the 84 waited make 86 of 90, so the
        // bubble is still up. The next 12 frames bring it to 98, past the end.
        EXPECT_TRUE(emotes->active) << c.digit;
        seconds(0.2);
        EXPECT_FALSE(emotes->active) << c.digit;
        seconds(PlayerEmotesController::kPopSeconds);
    }
}

TEST_F(PlayerEmotesControllerTest, SleepingAndSleepyAreSlowLowAndLastTheirTimes) {
    for (auto [emote, seconds_up] : {std::pair{PlayerEmotesController::SLEEPING, 60.0},
                                     std::pair{PlayerEmotesController::SLEEPY, 3.0}}) {
        emotes->emote(emote);
        // Both emotes share this animation, speed and pitch range; the time on the timer is what
        // tells them apart here.
        EXPECT_EQ(emotes->get_animation_player()->get_current_animation(), "sleeping");
        EXPECT_DOUBLE_EQ(emotes->get_animation_player()->get_playing_speed(), 0.1);
        const double pitch = emotes->get_voice("Happy01")->get_pitch_scale();
        EXPECT_GE(pitch, 0.7);
        EXPECT_LE(pitch, 0.8);
        // No frame has run since the call, so the timer still holds its full time and needs no
        // tolerance.
        EXPECT_DOUBLE_EQ(emotes->get_max_emote_timer()->get_time_left(), seconds_up);
        emotes->ui_hide();
    }
}

TEST_F(PlayerEmotesControllerTest, AKeyWithinTheDebounceDoesNothingAndANewEmoteRestartsTheTime) {
    tap(5);
    EXPECT_EQ(emotes->get_emote(), PlayerEmotesController::SWEAT);
    // This press comes two frames after the first one, while the debounce is still running.
    tap(2);
    EXPECT_EQ(emotes->get_emote(), PlayerEmotesController::SWEAT) << "within the debounce";
    seconds(PlayerEmotesController::kDebounceSeconds);
    // Together the waits must stay below SWEAT's 1.5 seconds. Otherwise the bubble would close by
    // itself and the next key would open a new one instead of replacing the one shown.
    seconds(0.5);
    // A new emote over the shown one replaces it and its time starts over; the bubble does not
    // pop again.
    const Vector2 shown_scale = emotes->get_sprite()->get_scale();
    tap(2);
    EXPECT_EQ(emotes->get_emote(), PlayerEmotesController::LOVE);
    EXPECT_EQ(emotes->get_sprite()->get_scale(), shown_scale);
    // The tap ran two frames, so the timer may already be that much below 3 seconds. Time carried
    // over from SWEAT would leave far less.
    EXPECT_NEAR(emotes->get_max_emote_timer()->get_time_left(), 3.0, 2 * kFrame);
}

TEST_F(PlayerEmotesControllerTest, TheBubblePopsInAndOut) {
    emotes->love();
    frame();
    EXPECT_LT(emotes->get_sprite()->get_modulate().a, 1.0);
    // The extra 0.05 seconds is three frames, enough for the tween to end so that the final scale
    // and alpha can be compared exactly.
    seconds(PlayerEmotesController::kPopSeconds + 0.05);
    EXPECT_DOUBLE_EQ(emotes->get_sprite()->get_scale().x, PlayerEmotesController::kShownScale);
    EXPECT_DOUBLE_EQ(emotes->get_sprite()->get_modulate().a, 1.0);
    emotes->ui_hide();
    seconds(PlayerEmotesController::kPopSeconds + 0.05);
    EXPECT_DOUBLE_EQ(emotes->get_sprite()->get_scale().x, PlayerEmotesController::kHiddenScale);
    EXPECT_DOUBLE_EQ(emotes->get_sprite()->get_modulate().a, 0.0);
}

// The backpack and a popup leave the keys working; the tool wheel, a cutscene and the 0 key
// stop them.
TEST_F(PlayerEmotesControllerTest, TheKeysWaitForMenusOtherThanTheBackpackAndForCutscenes) {
    struct Case {
        const char* menu;
        bool cutscene;
        bool emotes;
    };
    const Case cases[] = {{"Inventory", false, true}, {"Popup", false, true}, {"Tool", false, false},
                          {"Dialog", false, false},   {"", true, false},       {"", false, true}};
    for (const Case& c : cases) {
        utils->set_menu_active(c.menu);
        story->cutscene = c.cutscene;
        tap(6);
        EXPECT_EQ(emotes->active, c.emotes) << c.menu << " " << c.cutscene;
        emotes->ui_hide();
        story->cutscene = false;
        utils->set_menu_active("");
        // With the debounce over and menu and cutscene cleared, a refusal in the next case can
        // only come from that case's own settings.
        seconds(PlayerEmotesController::kDebounceSeconds + 0.1);
    }
}

TEST_F(PlayerEmotesControllerTest, ZeroHidesTheBubbleEvenOverAMenuAndTheKeypadCountsToo) {
    tap(7);
    ASSERT_TRUE(emotes->active);
    // The menu is set after the emote is up, because the tool wheel would have stopped key 7 from
    // showing it.
    utils->set_menu_active("Tool");
    // The key is pressed without a release, since the next part needs 0 to be still held.
    key(0, true);
    EXPECT_FALSE(emotes->active);
    // With 0 held nothing else happens.
    utils->set_menu_active("");
    // Clearing the menu and waiting out the debounce leaves the held 0 as the one reason for key 3
    // to do nothing.
    seconds(PlayerEmotesController::kDebounceSeconds + 0.1);
    tap(3);
    EXPECT_FALSE(emotes->active);
    key(0, false);
    InputEventKey keypad(SDLK_KP_4, true);
    keypad.set_physical_keycode(SDL_SCANCODE_KP_4);
    Input::get().parse_input_event(keypad);
    frame();
    EXPECT_EQ(emotes->get_emote(), PlayerEmotesController::PUZZLED);
}

// By its place: on a layout whose top row types other signs, the second key still loves.
TEST_F(PlayerEmotesControllerTest, TheTopRowCountsByPlaceWhateverTheLayoutTypes) {
    // Keycode and scancode disagree on purpose: the sign typed is an ampersand, so the 2 can only
    // be read from the scancode.
    InputEventKey event(SDLK_AMPERSAND, true);
    event.set_physical_keycode(SDL_SCANCODE_2);
    Input::get().parse_input_event(event);
    frame();
    EXPECT_EQ(emotes->get_emote(), PlayerEmotesController::LOVE);
}

TEST_F(PlayerEmotesControllerTest, AStorySignalShowsTheNumberedEmoteOnTheCharacterListening) {
    auto* zuro = level->add_child(std::make_unique<Node2D>("Zuro"));
    auto zuro_emotes = std::make_unique<PlayerEmotesController>();
    zuro_emotes->connect_signal = "zuro_emote";
    // The move leaves zuro_emotes empty, so the pointer returned by add_child is the one to use
    // from here on.
    PlayerEmotesController* listening = zuro->add_child(std::move(zuro_emotes));
    // Story numbers count from zero while the keys count from one: 3 gives PUZZLED, which is on
    // key 4.
    story->zuro_emote.emit(3);
    EXPECT_TRUE(listening->active);
    EXPECT_EQ(listening->get_emote(), PlayerEmotesController::PUZZLED);
    EXPECT_FALSE(emotes->active) << "the player listens to no story signal";
    listening->ui_hide();
    // The eight emotes on the keys take 0 to 7, so 8 is the first number past them and -1 the
    // first below. The bubble was hidden just before, so an accepted number would show up as
    // active.
    for (int number : {9, -1, 8}) {
        story->zuro_emote.emit(number);
        EXPECT_FALSE(listening->active) << number;
    }
    // Another name connects nothing.
    auto stranger = std::make_unique<PlayerEmotesController>();
    stranger->connect_signal = "sing_emote";
    PlayerEmotesController* deaf = zuro->add_child(std::move(stranger));
    story->zude_emote.emit(1);
    story->zuro_emote.emit(1);
    EXPECT_FALSE(deaf->active);
}

TEST_F(PlayerEmotesControllerTest, ClosingEveryWindowPopsTheBubbleOut) {
    emotes->sun();
    EXPECT_TRUE(emotes->is_window_open());
    // The bubble counts as an open window, which is how a call on the utilities reaches it without
    // naming the controller.
    utils->close_all_windows();
    EXPECT_FALSE(emotes->active);
    EXPECT_FALSE(emotes->is_window_open());
}

}  // namespace qm::test
