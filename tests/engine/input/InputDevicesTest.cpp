/*
 * Checks how controller types, injected events and SDL's own queue reach Input, and which device
 * kind then counts as the last one used. The fixture tests feed events to Input and run a frame
 * before reading any state. The server test instead pushes raw SDL events and lets begin_frame
 * collect them, so polling, repeat filtering and button translation are exercised together.
 */
#include <gtest/gtest.h>

#include "InputTestFixture.h"
#include "engine/input/InputEventJoypadButton.h"
#include "engine/input/InputEventJoypadMotion.h"
#include "engine/input/InputEventKey.h"
#include "engine/input/InputEventMouseMotion.h"
#include "engine/input/InputServer.h"

using namespace qm;

// kind_from_sdl is called on the class itself, so the mapping needs no server, tree or fixture.
// Unknown and virtual controllers both fall back to OtherPad.
TEST(InputDeviceKindTest, ControllerTypesGiveTheGlyphLook) {
    const std::pair<SDL_GameControllerType, DeviceKind> cases[] = {
        {SDL_CONTROLLER_TYPE_XBOX360, DeviceKind::Xbox},
        {SDL_CONTROLLER_TYPE_XBOXONE, DeviceKind::Xbox},
        {SDL_CONTROLLER_TYPE_PS3, DeviceKind::PlayStation},
        {SDL_CONTROLLER_TYPE_PS4, DeviceKind::PlayStation},
        {SDL_CONTROLLER_TYPE_PS5, DeviceKind::PlayStation},
        {SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_PRO, DeviceKind::Switch},
        {SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_JOYCON_PAIR, DeviceKind::Switch},
        {SDL_CONTROLLER_TYPE_UNKNOWN, DeviceKind::OtherPad},
        {SDL_CONTROLLER_TYPE_VIRTUAL, DeviceKind::OtherPad},
    };
    for (const auto& [type, kind] : cases) EXPECT_EQ(InputServer::kind_from_sdl(type), kind) << type;
}

TEST_F(InputTest, LastDeviceFollowsRealUseNotNoise) {
    Input& in = Input::get();
    std::vector<DeviceKind> kinds;
    // Each emission is kept, so the comparison at the end also proves that the resting stick and
    // the small nudge emitted nothing.
    in.last_device_changed.connect([&](DeviceKind k) { kinds.push_back(k); });
    in.add_joypad(3, "Pad", DeviceKind::PlayStation, nullptr);
    // A stick resting near its centre is no sign of use.
    in.parse_input_event(InputEventJoypadMotion(JOY_AXIS_LEFT_X, 0.2, 3));
    frame();
    EXPECT_EQ(in.get_last_device_kind(), DeviceKind::KeyboardMouse);
    // The limit between drift and use lies somewhere from 0.2 to 0.9; only these two sides are
    // pinned down.
    in.parse_input_event(InputEventJoypadMotion(JOY_AXIS_LEFT_X, 0.9, 3));
    frame();
    EXPECT_EQ(in.get_last_device_kind(), DeviceKind::PlayStation);
    // Nor is a mouse nudged by a pixel.
    InputEventMouseMotion nudge;
    nudge.set_relative({1.0, 0.0});
    in.parse_input_event(nudge);
    frame();
    EXPECT_EQ(in.get_last_device_kind(), DeviceKind::PlayStation);
    in.parse_input_event(InputEventKey(SDLK_w, true));
    frame();
    EXPECT_EQ(in.get_last_device_kind(), DeviceKind::KeyboardMouse);
    EXPECT_EQ(kinds, (std::vector<DeviceKind>{DeviceKind::PlayStation, DeviceKind::KeyboardMouse}));
    EXPECT_FALSE(in.start_joy_vibration(3, 0.5, 0.5, 0.2)) << "a pad without a device cannot rumble";
    // An id that was never added is answered with false as well.
    EXPECT_FALSE(in.start_joy_vibration(99, 0.5, 0.5, 0.2));
}

TEST_F(InputTest, ServerPollsSdlsQueueEachFrameAndFiltersRepeats) {
    InputServer server(true);
    InputMap::get().add_action("ui_up");
    InputMap::get().action_add_event("ui_up", InputEventKey(SDLK_w, true));
    InputMap::get().add_action("ui_accept");
    InputMap::get().action_add_event("ui_accept", InputEventJoypadButton(JOY_BUTTON_BOTTOM, true));
    // Counts key events that reach a node, whether press or release, so a repeat that slipped
    // through would raise it to 2.
    struct Counter : Node {
        int keys = 0;
        void _input(InputEvent& e) override { keys += e.get_type() == InputEventType::Key ? 1 : 0; }
    };
    auto* counter = tree.get_root()->add_child(std::make_unique<Counter>());
    Input& in = Input::get();
    // The id must equal the one in cbutton.which below.
    in.add_joypad(4, "Pad", DeviceKind::Xbox, nullptr);
    in.set_key_repeat_filtered(true);
    auto key = [](Uint32 type, bool repeat) {
        SDL_Event e{};
        e.type = type;
        e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.key.repeat = repeat ? 1 : 0;
        e.key.keysym.sym = SDLK_w;
        e.key.keysym.scancode = SDL_SCANCODE_W;
        return e;
    };
    SDL_Event down = key(SDL_KEYDOWN, false);
    SDL_Event again = key(SDL_KEYDOWN, true);
    // SDL_PushEvent returns 1 only when the event was queued, so a dropped event stops the test
    // here. Both events are queued before begin_frame, so one frame sees the press and its repeat.
    ASSERT_EQ(SDL_PushEvent(&down), 1);
    ASSERT_EQ(SDL_PushEvent(&again), 1);
    server.begin_frame(tree);
    EXPECT_TRUE(in.is_action_just_pressed("ui_up"));
    EXPECT_EQ(counter->keys, 1) << "the repeat was filtered out";

    SDL_Event up = key(SDL_KEYUP, false);
    SDL_Event pad{};
    pad.type = SDL_CONTROLLERBUTTONDOWN;
    pad.cbutton.which = 4;
    pad.cbutton.button = SDL_CONTROLLER_BUTTON_A;
    pad.cbutton.state = SDL_PRESSED;
    SDL_PushEvent(&up);
    // The pad event is queued last, so the device kind read below comes from the newer of two
    // events handled in one frame.
    SDL_PushEvent(&pad);
    server.begin_frame(tree);
    EXPECT_TRUE(in.is_action_just_released("ui_up"));
    EXPECT_TRUE(in.is_action_just_pressed("ui_accept")) << "SDL's A is the bottom face button";
    EXPECT_EQ(in.get_last_device_kind(), DeviceKind::Xbox);
}
