#pragma once
#include <cstdint>

namespace qm {

// Keyboard keys are SDL key codes (SDLK_a, SDLK_ESCAPE, ...): they follow the keyboard layout,
// so a binding to "E" is the key that types E.
using Keycode = int32_t;

// Modifier keys held with a key or mouse button, as bits.
enum KeyModifier : uint32_t {
    KEY_MASK_SHIFT = 1u << 0,
    KEY_MASK_CTRL = 1u << 1,
    KEY_MASK_ALT = 1u << 2,
    KEY_MASK_META = 1u << 3,
};

// Mouse buttons. The wheel arrives as a press and release of its own buttons.
enum MouseButtonIndex : int {
    MOUSE_BUTTON_NONE = 0,
    MOUSE_BUTTON_LEFT = 1,
    MOUSE_BUTTON_RIGHT = 2,
    MOUSE_BUTTON_MIDDLE = 3,
    MOUSE_BUTTON_WHEEL_UP = 4,
    MOUSE_BUTTON_WHEEL_DOWN = 5,
    MOUSE_BUTTON_WHEEL_LEFT = 6,
    MOUSE_BUTTON_WHEEL_RIGHT = 7,
    MOUSE_BUTTON_XBUTTON1 = 8,
    MOUSE_BUTTON_XBUTTON2 = 9,
};

// The bit of a button in a button mask.
constexpr int mouse_button_bit(int button) { return button > 0 ? 1 << (button - 1) : 0; }

// Gamepad buttons in the standard gamepad layout, by position: button 0 is always the bottom
// face button, whatever letter or symbol the pad prints on it. Key-map files store these numbers.
enum JoyButtonIndex : int {
    JOY_BUTTON_BOTTOM = 0,  // Xbox A, PlayStation cross, Switch B
    JOY_BUTTON_RIGHT = 1,   // Xbox B, PlayStation circle, Switch A
    JOY_BUTTON_LEFT = 2,    // Xbox X, PlayStation square, Switch Y
    JOY_BUTTON_TOP = 3,     // Xbox Y, PlayStation triangle, Switch X
    JOY_BUTTON_L = 4,
    JOY_BUTTON_R = 5,
    JOY_BUTTON_L2 = 6,  // the left trigger pulled past half way
    JOY_BUTTON_R2 = 7,
    JOY_BUTTON_L3 = 8,
    JOY_BUTTON_R3 = 9,
    JOY_BUTTON_SELECT = 10,
    JOY_BUTTON_START = 11,
    JOY_BUTTON_DPAD_UP = 12,
    JOY_BUTTON_DPAD_DOWN = 13,
    JOY_BUTTON_DPAD_LEFT = 14,
    JOY_BUTTON_DPAD_RIGHT = 15,
    JOY_BUTTON_GUIDE = 16,
    JOY_BUTTON_MISC = 17,
    JOY_BUTTON_PADDLE1 = 18,
    JOY_BUTTON_PADDLE2 = 19,
    JOY_BUTTON_PADDLE3 = 20,
    JOY_BUTTON_PADDLE4 = 21,
    JOY_BUTTON_TOUCHPAD = 22,
    JOY_BUTTON_COUNT = 23,
};

// Gamepad axes; sticks run from -1 to 1 (y grows downward), triggers from 0 to 1.
enum JoyAxisIndex : int {
    JOY_AXIS_LEFT_X = 0,
    JOY_AXIS_LEFT_Y = 1,
    JOY_AXIS_RIGHT_X = 2,
    JOY_AXIS_RIGHT_Y = 3,
    JOY_AXIS_TRIGGER_LEFT = 4,
    JOY_AXIS_TRIGGER_RIGHT = 5,
    JOY_AXIS_COUNT = 6,
};

// Device number of an event that stands for every gamepad (in bindings), or for no gamepad.
constexpr int DEVICE_ALL = -1;

}  // namespace qm
