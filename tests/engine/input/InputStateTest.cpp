/*
 * Checks the state that Input keeps from frame to frame: held actions, the edges of a press and
 * release, stick strength, connected pads and keys by place. Events and injected presses wait in a
 * queue until frame() applies them, so a test reads new state only after that call. Edges are
 * counted apart for process and physics, and begin_process or begin_physics_step chooses which of
 * the two the polling calls answer for. Several tests add a node that records what it hears, to
 * check that state changes also arrive as events.
 */
#include <SDL.h>

#include <cmath>

#include "InputTestFixture.h"
#include "engine/input/InputEventAction.h"
#include "engine/input/InputEventJoypadButton.h"
#include "engine/input/InputEventJoypadMotion.h"
#include "engine/input/InputEventKey.h"

using namespace qm;

namespace {
// The three polled answers of one action, compared together so that each step of a press is
// checked as a whole.
struct Snapshot {
    bool pressed, just_pressed, just_released;
    bool operator==(const Snapshot&) const = default;
};
Snapshot snap(const std::string& action) {
    const Input& in = Input::get();
    // The values fill the fields by position, so their order must match the declaration.
    return {in.is_action_pressed(action), in.is_action_just_pressed(action), in.is_action_just_released(action)};
}
}  // namespace

TEST_F(InputTest, InjectedPressLastsOneFrameAsJustPressedThenHolds) {
    // No event is bound: an injected press works by the action's name alone.
    InputMap::get().add_action("ui_interact");
    Input& in = Input::get();
    in.action_press("ui_interact");
    EXPECT_EQ(snap("ui_interact"), (Snapshot{false, false, false})) << "applied only when the frame's events are";
    frame();
    EXPECT_EQ(snap("ui_interact"), (Snapshot{true, true, false}));
    frame();
    EXPECT_EQ(snap("ui_interact"), (Snapshot{true, false, false}));
    in.action_release("ui_interact");
    frame();
    EXPECT_EQ(snap("ui_interact"), (Snapshot{false, false, true}));
    frame();
    EXPECT_EQ(snap("ui_interact"), (Snapshot{false, false, false}));
}

// The press has to outlive the frame it came in. It is over for process after the next frame, yet
// still new to the first physics step, and over again in the second.
TEST_F(InputTest, PhysicsStepSeesAPressOnceEvenWhenAFrameHasNoStep) {
    InputMap::get().add_action("ui_shoulder_accept");
    Input& in = Input::get();
    in.action_press("ui_shoulder_accept");
    frame();  // a fast display: this frame runs no physics step
    in.begin_process();
    EXPECT_TRUE(in.is_action_just_pressed("ui_shoulder_accept"));
    frame();
    in.begin_process();
    EXPECT_FALSE(in.is_action_just_pressed("ui_shoulder_accept"));
    // From here the polling calls answer for physics, so the same question gets a different answer
    // without any new event.
    in.begin_physics_step();
    EXPECT_TRUE(in.is_action_just_pressed("ui_shoulder_accept")) << "the first step after the press";
    in.begin_physics_step();
    EXPECT_FALSE(in.is_action_just_pressed("ui_shoulder_accept"));
}

TEST_F(InputTest, AnActionStaysHeldWhileAnyOfItsInputsIsHeld) {
    InputMap& map = InputMap::get();
    map.add_action("ui_accept");
    map.action_add_event("ui_accept", InputEventKey(SDLK_RETURN, true));
    map.action_add_event("ui_accept", InputEventKey(SDLK_SPACE, true));
    Input& in = Input::get();
    in.parse_input_event(InputEventKey(SDLK_RETURN, true));
    in.parse_input_event(InputEventKey(SDLK_SPACE, true));
    // Return goes up while Space is still down, all within one frame, so the action must count its
    // inputs one by one and not just follow the latest event.
    in.parse_input_event(InputEventKey(SDLK_RETURN, false));
    frame();
    EXPECT_TRUE(in.is_action_pressed("ui_accept"));
    // An injected release only lets go of the injected press, not of a key still held.
    in.action_press("ui_accept");
    in.action_release("ui_accept");
    frame();
    EXPECT_TRUE(in.is_action_pressed("ui_accept"));
    in.parse_input_event(InputEventKey(SDLK_SPACE, false));
    frame();
    EXPECT_FALSE(in.is_action_pressed("ui_accept"));
    // The release edge comes only when the last held input lets go.
    EXPECT_TRUE(in.is_action_just_released("ui_accept"));
}

TEST_F(InputTest, RemappingWhileHeldNeverLeavesTheActionStuck) {
    InputMap& map = InputMap::get();
    map.add_action("ui_up");
    map.action_add_event("ui_up", InputEventKey(SDLK_w, true));
    Input& in = Input::get();
    in.parse_input_event(InputEventKey(SDLK_w, true));
    frame();
    ASSERT_TRUE(in.is_action_pressed("ui_up"));
    // The binding goes while its key is down, so the release of W below no longer matches ui_up. A
    // hold undone only by a matching release would last for good.
    map.action_erase_event("ui_up", InputEventKey(SDLK_w, true));
    map.action_add_event("ui_up", InputEventKey(SDLK_UP, true));
    in.parse_input_event(InputEventKey(SDLK_w, false));
    frame();
    EXPECT_FALSE(in.is_action_pressed("ui_up"));
}

// A binding's modifiers must be present on a press, and extra ones do no harm unless an exact
// match is asked for. So Tab alone presses only ui_focus_next, while Shift+Tab presses both.
TEST_F(InputTest, ModifiedBindingsNeedTheirModifiersOnPressOnly) {
    InputMap& map = InputMap::get();
    map.add_action("ui_focus_prev");
    map.action_add_event("ui_focus_prev", InputEventKey(SDLK_TAB, true, KEY_MASK_SHIFT));
    map.add_action("ui_focus_next");
    map.action_add_event("ui_focus_next", InputEventKey(SDLK_TAB, true));
    const InputEventKey tab(SDLK_TAB, true);
    const InputEventKey shift_tab(SDLK_TAB, true, KEY_MASK_SHIFT);
    EXPECT_FALSE(tab.is_action_pressed("ui_focus_prev"));
    EXPECT_TRUE(shift_tab.is_action_pressed("ui_focus_prev"));
    EXPECT_TRUE(shift_tab.is_action_pressed("ui_focus_next"));
    EXPECT_FALSE(shift_tab.is_action_pressed("ui_focus_next", false, true)) << "exact match";
    // Letting go of Shift before Tab still releases the action.
    Input& in = Input::get();
    in.parse_input_event(shift_tab);
    // Press and release fall in the same frame, so the action ends up not held but still reports
    // its release edge. The release carries no Shift and must match all the same.
    in.parse_input_event(InputEventKey(SDLK_TAB, false));
    frame();
    EXPECT_FALSE(in.is_action_pressed("ui_focus_prev"));
    EXPECT_TRUE(in.is_action_just_released("ui_focus_prev"));
}

TEST_F(InputTest, KeyRepeatsAreEchoesAndCanBeFilteredOut) {
    InputMap::get().add_action("ui_left");
    InputMap::get().action_add_event("ui_left", InputEventKey(SDLK_LEFT, true));
    InputEventKey repeat(SDLK_LEFT, true);
    repeat.set_echo(true);
    EXPECT_FALSE(repeat.is_action_pressed("ui_left"));
    // The second argument lets echoes count as presses.
    EXPECT_TRUE(repeat.is_action_pressed("ui_left", true));

    struct Counter : Node {
        int echoes = 0;
        void _input(InputEvent& e) override { echoes += e.is_echo() ? 1 : 0; }
    };
    auto* counter = tree.get_root()->add_child(std::make_unique<Counter>());
    Input& in = Input::get();
    in.parse_input_event(repeat);
    frame();
    // Switched on only after the first repeat was delivered, so the count shows one repeat let
    // through and one dropped.
    in.set_key_repeat_filtered(true);
    in.parse_input_event(repeat);
    frame();
    EXPECT_EQ(counter->echoes, 1);
}

TEST_F(InputTest, StickStrengthDeadZoneAndVector) {
    InputMap& map = InputMap::get();
    const struct {
        const char* name;
        int axis;
        double dir;
    } bindings[] = {{"ui_aleft", JOY_AXIS_LEFT_X, -1.0},
                    {"ui_aright", JOY_AXIS_LEFT_X, 1.0},
                    {"ui_aup", JOY_AXIS_LEFT_Y, -1.0},
                    {"ui_adown", JOY_AXIS_LEFT_Y, 1.0}};
    for (const auto& b : bindings) {
        // Two actions share each axis, and the sign of the direction picks the half that an action
        // listens to. All four have a dead zone of 0.2.
        map.add_action(b.name, 0.2);
        map.action_add_event(b.name, InputEventJoypadMotion(b.axis, b.dir));
    }
    Input& in = Input::get();
    in.parse_input_event(InputEventJoypadMotion(JOY_AXIS_LEFT_X, 0.1, 0));
    frame();
    EXPECT_FALSE(in.is_action_pressed("ui_aright")) << "inside the dead zone";
    EXPECT_EQ(in.get_vector("ui_aleft", "ui_aright", "ui_aup", "ui_adown"), Vector2());

    in.parse_input_event(InputEventJoypadMotion(JOY_AXIS_LEFT_X, 0.6, 0));
    frame();
    EXPECT_TRUE(in.is_action_pressed("ui_aright"));
    // The range past the dead zone is stretched to run from 0 to 1: (0.6 - 0.2) / (1 - 0.2) = 0.5.
    // Without this, strength would jump from 0 to 0.2 at the edge.
    EXPECT_NEAR(in.get_action_strength("ui_aright"), 0.5, 1e-9);
    EXPECT_NEAR(in.get_vector("ui_aleft", "ui_aright", "ui_aup", "ui_adown").x, 0.5, 1e-9);

    // Flicked straight to the other side: the right lets go, the left takes over.
    in.parse_input_event(InputEventJoypadMotion(JOY_AXIS_LEFT_X, -1.0, 0));
    in.parse_input_event(InputEventJoypadMotion(JOY_AXIS_LEFT_Y, 1.0, 0));
    frame();
    EXPECT_FALSE(in.is_action_pressed("ui_aright"));
    EXPECT_TRUE(in.is_action_pressed("ui_aleft"));
    // Left and down at full strength give (-1, 1), which is about 1.414 long. It is scaled back to
    // length 1, about (-0.707, 0.707), so x and y stay opposite and equal in size.
    const Vector2 diagonal = in.get_vector("ui_aleft", "ui_aright", "ui_aup", "ui_adown");
    EXPECT_NEAR(diagonal.length(), 1.0, 1e-9) << "never longer than 1";
    EXPECT_NEAR(diagonal.x, -diagonal.y, 1e-9);
    // The axis itself is reported as it was sent, without the shortening applied to the vector.
    EXPECT_DOUBLE_EQ(in.get_joy_axis(0, JOY_AXIS_LEFT_X), -1.0);
}

// Ordered comparisons with NaN are false, so a NaN kept as dead zone or strength would upset each
// later test against it. The value is turned to 0 on all three ways in: add_action,
// action_set_deadzone and the event's constructor.
TEST_F(InputTest, ANaNDeadZoneOrStrengthCountsAsZero) {
    InputMap& map = InputMap::get();
    map.add_action("ui_aright", std::nan(""));
    map.action_add_event("ui_aright", InputEventJoypadMotion(JOY_AXIS_LEFT_X, 1.0));
    EXPECT_EQ(map.action_get_deadzone("ui_aright"), 0.0);
    map.action_set_deadzone("ui_aright", std::nan(""));
    EXPECT_EQ(map.action_get_deadzone("ui_aright"), 0.0);
    Input& in = Input::get();
    in.parse_input_event(InputEventJoypadMotion(JOY_AXIS_LEFT_X, 0.5, 0));
    frame();
    EXPECT_TRUE(in.is_action_pressed("ui_aright")) << "a stick half over presses past a dead zone of 0";
    EXPECT_EQ(InputEventAction("ui_skip_dialog", true, std::nan("")).get_strength(), 0.0);
}

TEST_F(InputTest, RemovedGamepadLetsGoOfItsButtonsAndDeviceKindFollowsUse) {
    InputMap::get().add_action("ui_accept");
    InputMap::get().action_add_event("ui_accept", InputEventJoypadButton(JOY_BUTTON_BOTTOM, true));
    Input& in = Input::get();
    std::vector<DeviceKind> kinds;
    std::vector<std::pair<int, bool>> connections;
    in.last_device_changed.connect([&](DeviceKind k) { kinds.push_back(k); });
    in.joy_connection_changed.connect([&](int id, bool on) { connections.emplace_back(id, on); });

    // A null handle is enough here, since the test sends the pad's events itself and only the id 7
    // ties them to it.
    in.add_joypad(7, "Test pad", DeviceKind::Switch, nullptr);
    EXPECT_TRUE(in.is_gamepad_connected());
    in.parse_input_event(InputEventJoypadButton(JOY_BUTTON_BOTTOM, true, 7));
    frame();
    EXPECT_TRUE(in.is_action_pressed("ui_accept"));
    EXPECT_TRUE(in.is_joy_button_pressed(7, JOY_BUTTON_BOTTOM));
    EXPECT_EQ(in.get_last_device_kind(), DeviceKind::Switch);

    // The button never gets a release event of its own, so removing the pad has to let go of it,
    // or ui_accept would stay held.
    in.remove_joypad(7);
    frame();
    EXPECT_FALSE(in.is_action_pressed("ui_accept"));
    EXPECT_FALSE(in.is_gamepad_connected());
    // Losing the pad that was in use moves the kind back to KeyboardMouse, and listeners are told
    // of that too.
    EXPECT_EQ(kinds, (std::vector<DeviceKind>{DeviceKind::Switch, DeviceKind::KeyboardMouse}));
    EXPECT_EQ(connections, (std::vector<std::pair<int, bool>>{{7, true}, {7, false}}));
}

TEST_F(InputTest, LosingTheFocusReleasesEverythingHeldThroughHandlers) {
    InputMap::get().add_action("ui_shift");
    InputMap::get().action_add_event("ui_shift", InputEventKey(SDLK_LSHIFT, true));
    struct Watcher : Node {
        std::vector<std::string> seen;
        void _input(InputEvent& e) override { seen.push_back(e.as_text() + (e.is_pressed() ? " down" : " up")); }
    };
    auto* watcher = tree.get_root()->add_child(std::make_unique<Watcher>());
    Input& in = Input::get();
    in.parse_input_event(InputEventKey(SDLK_LSHIFT, true));
    frame();
    // The releases are sent as events, so a node that tracks held keys by itself hears them too.
    // They take effect with the next frame.
    in.release_all_held();
    frame();
    EXPECT_FALSE(in.is_action_pressed("ui_shift"));
    EXPECT_FALSE(in.is_key_pressed(SDLK_LSHIFT));
    // One down and one up, with no second release. The assertion also guards the index used next.
    ASSERT_EQ(watcher->seen.size(), 2u);
    // Only the ending is compared, so the test does not depend on how the key's name is written.
    EXPECT_EQ(watcher->seen[1].substr(watcher->seen[1].size() - 2), "up");
}

// A key is found by its place on the keyboard whatever the layout types there, held until its
// own release.
TEST_F(InputTest, AKeyIsHeldAtItsPlaceOnTheKeyboard) {
    Input& in = Input::get();
    InputEventKey ampersand(SDLK_AMPERSAND, true);
    // The key at the place of 1 types an ampersand here, as on a French layout, so keycode and
    // scancode name different things.
    ampersand.set_physical_keycode(SDL_SCANCODE_1);
    in.parse_input_event(ampersand);
    frame();
    EXPECT_TRUE(in.is_physical_key_pressed(SDL_SCANCODE_1));
    EXPECT_FALSE(in.is_physical_key_pressed(SDL_SCANCODE_2));
    // 0 is SDL's unknown scancode, so it must answer false even while a key is held.
    EXPECT_FALSE(in.is_physical_key_pressed(0)) << "no place names no key";
    EXPECT_FALSE(in.is_key_pressed(SDLK_1)) << "the layout's 1 is elsewhere";
    InputEventKey released(SDLK_AMPERSAND, false);
    // The release carries the same scancode as the press, which is what ends the hold at that
    // place.
    released.set_physical_keycode(SDL_SCANCODE_1);
    in.parse_input_event(released);
    frame();
    EXPECT_FALSE(in.is_physical_key_pressed(SDL_SCANCODE_1));
}
