#include <gtest/gtest.h>

#include "InputTestFixture.h"
#include "engine/input/InputEventJoypadMotion.h"
#include "engine/input/InputEventKey.h"
#include "engine/input/InputEventMouseMotion.h"
#include "engine/input/InputServer.h"

using namespace qm;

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
    in.last_device_changed.connect([&](DeviceKind k) { kinds.push_back(k); });
    in.add_joypad(3, "Pad", DeviceKind::PlayStation, nullptr);
    // A stick resting near its centre is no sign of use.
    in.parse_input_event(InputEventJoypadMotion(JOY_AXIS_LEFT_X, 0.2, 3));
    frame();
    EXPECT_EQ(in.get_last_device_kind(), DeviceKind::KeyboardMouse);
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
    EXPECT_FALSE(in.start_joy_vibration(99, 0.5, 0.5, 0.2));
}
