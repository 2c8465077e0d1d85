/*
 * Checks how touches on the on-screen controls turn into input actions, signals and movement. Each
 * test writes the settings it wants, has with_vjoy build the player again, then sends touch and
 * drag events by finger number and lets a frame deliver them. Action presses are gathered by a
 * watcher on the input router, while Input tells whether an action is still held. What a touch
 * means depends on where it lands, which menu is active and whether another finger already holds a
 * control.
 */
#include "UI/PlayerJoystick.h"

#include <gtest/gtest.h>

#include "../Actor/PlayerFixture.h"
#include "UI/DPad.h"
#include "UI/JoystickButton.h"
#include "Utils/Singleton.h"
#include "engine/core/Node2D.h"
#include "engine/gui/TouchScreenButton.h"
#include "engine/input/InputEventAction.h"
#include "engine/input/InputEventScreenDrag.h"
#include "engine/input/InputEventScreenTouch.h"
#include "engine/input/InputRouter.h"

namespace qm::test {

// The touch controls of a player made with "vjoy" set as each test wants; the synthesised
// action presses are counted as they are delivered.
class PlayerJoystickTest : public PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        settings = singleton<Settings>();
        // Records presses of synthesised actions and skips releases and raw touches, so presses
        // lists exactly what the controls sent, in order.
        watcher = InputRouter::add_watcher([this](const InputEvent& e) {
            if (const auto* a = dynamic_cast<const InputEventAction*>(&e); a && a->is_pressed()) {
                presses.push_back(a->get_action());
            }
        });
    }
    void TearDown() override {
        // The callback captures this, so it has to go before the fixture does, or later events
        // would reach a destroyed object.
        InputRouter::remove_watcher(watcher);
        PlayerFixture::TearDown();
    }
    // A player whose controls read the settings as they stand now.
    void with_vjoy(bool on, bool mobile = true) {
        settings->settings_data["vjoy"] = on;
        utils->is_mobile = mobile;
        // The settings are written first because the controls read them when the player is made.
        // Remaking replaces the player, so the joystick pointer must be fetched again, and presses
        // sent meanwhile are dropped.
        remake_player();
        joystick = player->get_joystick();
        presses.clear();
    }
    void touch(int finger, bool down, const Vector2& at) {
        // The event takes effect in the frame that follows, so callers can check the result as
        // soon as this returns.
        Input::get().parse_input_event(InputEventScreenTouch(finger, down, at));
        frame();
    }
    void drag(int finger, const Vector2& at) {
        Input::get().parse_input_event(InputEventScreenDrag(finger, at, {}));
        frame();
    }
    Vector2 centre_of(PlayerJoystick::Button b) const { return joystick->get_button(b)->get_global_position(); }
    int count(const std::string& action) const { return static_cast<int>(std::count(presses.begin(), presses.end(), action)); }

    Settings* settings = nullptr;
    PlayerJoystick* joystick = nullptr;
    std::vector<std::string> presses;
    ConnectionId watcher = 0;
    // Empty ground, away from every control.
    static constexpr Vector2 kWorld{640.0, 200.0};
};

TEST_F(PlayerJoystickTest, WithVjoyOffNothingShowsNoTapActsAndTheStickIgnoresTouches) {
    with_vjoy(false);
    EXPECT_FALSE(joystick->get_joystick_container()->is_visible());
    EXPECT_FALSE(joystick->get_buttons_container()->is_visible());
    touch(0, true, kWorld);
    touch(0, false, kWorld);
    touch(1, true, PlayerJoystick::kStickAt);
    // The same place and a similar drag do walk the player when vjoy is on, so the zero direction
    // below comes from the setting.
    drag(1, PlayerJoystick::kStickAt + Vector2{60.0, 0.0});
    EXPECT_TRUE(presses.empty());
    EXPECT_EQ(joystick->get_direction(), Vector2());
}

TEST_F(PlayerJoystickTest, EachButtonSendsItsActionsAndLetsGoOfThem) {
    with_vjoy(true);
    int tools_signal = 0, inventory_signal = 0, interact_signal = 0, run_signal = 0;
    joystick->tools_pressed.connect([&] { ++tools_signal; });
    joystick->inventory_pressed.connect([&] { ++inventory_signal; });
    joystick->interact_pressed.connect([&] { ++interact_signal; });
    joystick->run_pressed.connect([&] { ++run_signal; });
    // The expected actions are compared as whole lists, so extra presses or another order fail
    // too. Interact sends two actions, and run sends none, being reported by its signal and state
    // alone.
    const struct {
        PlayerJoystick::Button button;
        std::vector<std::string> actions;
    } cases[] = {{PlayerJoystick::TOOL, {"ui_select_tool"}},
                 {PlayerJoystick::INVENTORY, {"ui_inventory"}},
                 {PlayerJoystick::INTERACT, {"ui_interact", "ui_accept"}},
                 {PlayerJoystick::RUN, {}}};
    for (const auto& c : cases) {
        presses.clear();
        touch(2, true, centre_of(c.button));
        EXPECT_EQ(presses, c.actions) << c.button;
        for (const std::string& a : c.actions) EXPECT_TRUE(Input::get().is_action_pressed(a)) << a;
        touch(2, false, centre_of(c.button));
        for (const std::string& a : c.actions) EXPECT_FALSE(Input::get().is_action_pressed(a)) << a;
        // Close what the press opened.
        utils->close_all_windows();
        // Gives the closing time to finish before the next button is touched, as an active menu
        // changes what a touch sends.
        seconds(0.5);
    }
    // By now presses holds just the last round, that of RUN; the exact lists compared in the loop
    // cover the rounds before it.
    EXPECT_EQ(count("ui_click"), 0) << "a button's touch is never a click";
    EXPECT_EQ(tools_signal, 1);
    EXPECT_EQ(inventory_signal, 1);
    EXPECT_EQ(interact_signal, 1);
    EXPECT_EQ(run_signal, 1);
    // Finger 3 stays down while finger 4 presses another button, so states of several fingers must
    // be kept side by side.
    touch(3, true, centre_of(PlayerJoystick::RUN));
    EXPECT_TRUE(joystick->is_run_pressed());
    EXPECT_TRUE(joystick->is_any_button_pressed());
    EXPECT_FALSE(joystick->is_interact_pressed());
    touch(4, true, centre_of(PlayerJoystick::IMPROVED_ACTION));
    EXPECT_TRUE(joystick->is_interact_pressed()) << "the improved action counts as interacting";
}

TEST_F(PlayerJoystickTest, ATapOnTheWorldIsAClickAndWithTheBackpackOpenItClosesIt) {
    with_vjoy(true);
    touch(0, true, kWorld);
    EXPECT_EQ(count("ui_click"), 1);
    EXPECT_TRUE(Input::get().is_action_pressed("ui_click"));
    touch(0, false, kWorld);
    EXPECT_FALSE(Input::get().is_action_pressed("ui_click"));
    presses.clear();
    // With the backpack's gate set, the same tap gives "ui_cancel" in place of the click. The
    // exact comparison proves that no click is sent along with it.
    utils->set_menu_active("Inventory");
    touch(0, true, kWorld);
    touch(0, false, kWorld);
    EXPECT_EQ(presses, std::vector<std::string>{"ui_cancel"});
    // A second finger while a button is held is the controls' too.
    utils->set_menu_active("");
    presses.clear();
    touch(0, true, centre_of(PlayerJoystick::RUN));
    // Finger 0 still holds RUN, so this touch on bare ground must not become a click, unlike the
    // single tap above.
    touch(1, true, kWorld);
    EXPECT_EQ(count("ui_click"), 0);
}

TEST_F(PlayerJoystickTest, AnyPressSkipsTheDialogueLine) {
    with_vjoy(true);
    utils->set_menu_active("Dialog");
    touch(0, true, centre_of(PlayerJoystick::RUN));
    EXPECT_EQ(count("ui_skip_dialog"), 1);
    // The first finger is still down, but in a dialogue a second one counts as well, whether on a
    // button or on the ground.
    touch(1, true, kWorld);
    EXPECT_EQ(count("ui_skip_dialog"), 2);
    // Both fingers still rest on the screen, so the action's release cannot have come from lifting
    // them; it is sent along with the press.
    EXPECT_FALSE(Input::get().is_action_pressed("ui_skip_dialog")) << "pressed and let go";
}

// The release goes out when the press did, even if holding began meanwhile (the holding
// preview's timer), so no press is left standing to repeat every tool action.
TEST_F(PlayerJoystickTest, TheImprovedActionIsReleasedExactlyWhenItWasPressed) {
    with_vjoy(true);
    const Vector2 at = centre_of(PlayerJoystick::IMPROVED_ACTION);
    touch(0, true, at);
    EXPECT_EQ(count("ui_improved_action"), 1);
    // Holding begins while the finger is down. Were the release decided by the state at that
    // moment, it would be left out and the action would stay pressed.
    player->enter_holding();
    touch(0, false, at);
    EXPECT_FALSE(Input::get().is_action_pressed("ui_improved_action"));
    // Held: the button only ends the holding.
    presses.clear();
    ASSERT_TRUE(player->is_holding);
    // This touch is used up by ending the holding, so neither it nor its release may send the
    // action, although the player is no longer holding when the finger lifts.
    touch(0, true, at);
    EXPECT_FALSE(player->is_holding);
    touch(0, false, at);
    EXPECT_EQ(count("ui_improved_action"), 0);
}

TEST_F(PlayerJoystickTest, OpacityAndScaleFollowTheSettingsWithinTheMenusRanges) {
    settings->settings_data["vjoy_opacity"] = 0.2;
    settings->settings_data["vjoy_scale"] = 0.0;
    with_vjoy(true);
    // The setting works as transparency: 0.2 gives an alpha of 1 - 0.2 = 0.8. At the full 1.0
    // further down the alpha stops at 0.1, so the controls remain faintly visible.
    EXPECT_DOUBLE_EQ(joystick->get_buttons_container()->get_modulate().a, 0.8);
    EXPECT_DOUBLE_EQ(joystick->get_buttons_container()->get_scale().x, PlayerJoystick::kMinScale * PlayerJoystick::kBaseScale)
        << "a scale of 0 is held to the menu's least";
    // A dialogue fades the controls out completely. Afterwards they must come back to the 0.8 of
    // the setting, not to full opacity.
    story->dialog_start.emit();
    seconds(PlayerJoystick::kFadeSeconds + 0.05);
    EXPECT_DOUBLE_EQ(joystick->get_joystick_container()->get_modulate().a, 0.0);
    story->dialog_end.emit();
    seconds(PlayerJoystick::kFadeSeconds + 0.05);
    EXPECT_DOUBLE_EQ(joystick->get_joystick_container()->get_modulate().a, 0.8);
    settings->vjoy_opacity_changed.emit(1.0);
    EXPECT_NEAR(joystick->get_buttons_container()->get_modulate().a, 0.1, 1e-9);
    // A value above the range is cut to the greatest scale, as 0 was raised to the least, this
    // time through the live signal instead of at creation.
    settings->vjoy_scale_changed.emit(5.0);
    EXPECT_DOUBLE_EQ(joystick->get_joystick_container()->get_scale().x, PlayerJoystick::kMaxScale * PlayerJoystick::kBaseScale);
}

// On a desktop the taps follow the setting as it was at start; on a phone they follow it live.
TEST_F(PlayerJoystickTest, TurningVjoyOnDuringPlayShowsTheControlsButOnlyPhonesTakeTaps) {
    for (bool mobile : {false, true}) {
        with_vjoy(false, mobile);
        // The controls were made with vjoy off; the signal is what switches them on during play.
        // On both platforms they appear, but the tap below gives a click just on the phone.
        settings->vjoy_changed.emit(true);
        EXPECT_TRUE(joystick->get_buttons_container()->is_visible()) << mobile;
        EXPECT_EQ(joystick->handles_touches(), mobile);
        touch(0, true, kWorld);
        touch(0, false, kWorld);
        EXPECT_EQ(count("ui_click"), mobile ? 1 : 0) << mobile;
    }
}

TEST_F(PlayerJoystickTest, TheDPadReplacesTheStickAndGivesAUnitDirection) {
    settings->settings_data["vjoy_dpad"] = true;
    with_vjoy(true);
    DPad* pad = joystick->get_dpad();
    EXPECT_TRUE(pad->is_visible());
    EXPECT_FALSE(joystick->get_stick_container()->is_visible());
    // The point (2, 2) in a button's own coordinates is turned into a screen position, so the
    // touch hits it wherever the pad sits and however it is scaled.
    touch(0, true, pad->get_button(0)->to_global({2.0, 2.0}));
    touch(1, true, pad->get_button(2)->to_global({2.0, 2.0}));
    // Two arrows together give (1, -1), whose length is about 1.41. The joystick scales that to 1,
    // as otherwise walking diagonally would be faster than walking straight.
    EXPECT_EQ(pad->get_direction(), Vector2(1.0, -1.0));
    EXPECT_NEAR(joystick->get_direction().length(), 1.0, 1e-9);
    EXPECT_TRUE(joystick->is_moving());
    EXPECT_EQ(count("ui_click"), 0) << "the arrows are the controls'";
}

TEST_F(PlayerJoystickTest, TheStickWalksThePlayer) {
    with_vjoy(true);
    touch(0, true, PlayerJoystick::kStickAt);
    drag(0, PlayerJoystick::kStickAt + Vector2{50.0, 0.0});
    // Far past the stick's reach the direction must still have length 1, not grow with the
    // distance of the finger.
    drag(0, PlayerJoystick::kStickAt + Vector2{200.0, 0.0});
    EXPECT_TRUE(joystick->is_moving());
    EXPECT_EQ(joystick->get_direction(), Vector2(1.0, 0.0));
    EXPECT_EQ(count("ui_click"), 0);
    const double x = player->get_position().x;
    seconds(0.5);
    // Requires more than 5 units of movement in half a second, enough to show real walking without
    // fixing the player's speed.
    EXPECT_GT(player->get_position().x, x + 5.0);
    touch(0, false, PlayerJoystick::kStickAt);
    // Lifting the finger must bring the stick back to zero, or the player would walk on without a
    // touch.
    EXPECT_EQ(joystick->get_direction(), Vector2());
}

}  // namespace qm::test
