#include "Utils/InputActions.h"

#include <SDL.h>

#include <vector>

#include "engine/input/InputCodes.h"
#include "engine/input/InputEventJoypadButton.h"
#include "engine/input/InputEventJoypadMotion.h"
#include "engine/input/InputEventKey.h"
#include "engine/input/InputEventMouseButton.h"
#include "engine/input/InputMap.h"

namespace qm {

namespace {

// A stick direction: the axis and the side of it that pushes the action.
struct StickSide {
    int axis;
    double side;
};

struct Binding {
    const char* action;
    std::vector<Keycode> keys;
    std::vector<int> pad_buttons;
    std::vector<StickSide> stick = {};
    std::vector<int> mouse_buttons = {};
};

// Keys and buttons the player can rebind later; the three actions the gamepad's bottom button
// confirms with (interact, accept, skip a line) share their keys, as the key maps keep them.
const std::vector<Binding>& bindings() {
    static const std::vector<Binding> table = {
        // Walking: the letters and the pad's cross; the arrows and the stick also move through menus.
        {"ui_dup", {SDLK_w}, {JOY_BUTTON_DPAD_UP}},
        {"ui_ddown", {SDLK_s}, {JOY_BUTTON_DPAD_DOWN}},
        {"ui_dleft", {SDLK_a}, {JOY_BUTTON_DPAD_LEFT}},
        {"ui_dright", {SDLK_d}, {JOY_BUTTON_DPAD_RIGHT}},
        {"ui_up", {}, {}, {{JOY_AXIS_LEFT_Y, -1.0}}},
        {"ui_down", {}, {}, {{JOY_AXIS_LEFT_Y, 1.0}}},
        {"ui_left", {}, {}, {{JOY_AXIS_LEFT_X, -1.0}}},
        {"ui_right", {}, {}, {{JOY_AXIS_LEFT_X, 1.0}}},
        {"ui_aup", {}, {}, {{JOY_AXIS_LEFT_Y, -1.0}}},
        {"ui_adown", {}, {}, {{JOY_AXIS_LEFT_Y, 1.0}}},
        {"ui_aleft", {}, {}, {{JOY_AXIS_LEFT_X, -1.0}}},
        {"ui_aright", {}, {}, {{JOY_AXIS_LEFT_X, 1.0}}},
        {"ui_shift", {SDLK_LSHIFT, SDLK_RSHIFT}, {JOY_BUTTON_L2}},
        // Acting on the target cell.
        {"ui_interact", {SDLK_RETURN, SDLK_KP_ENTER, SDLK_SPACE, SDLK_e}, {JOY_BUTTON_BOTTOM}},
        {"ui_skip_dialog", {SDLK_RETURN, SDLK_KP_ENTER, SDLK_SPACE}, {JOY_BUTTON_BOTTOM}},
        {"ui_click", {}, {}, {}, {MOUSE_BUTTON_LEFT}},
        {"ui_rclick", {}, {}, {}, {MOUSE_BUTTON_RIGHT}},
        {"ui_improved_action", {SDLK_q}, {JOY_BUTTON_RIGHT}},
        {"ui_shoulder_accept", {SDLK_f}, {JOY_BUTTON_R2}},
        // The backpack and the tool wheel.
        {"ui_inventory", {SDLK_i}, {JOY_BUTTON_LEFT}},
        {"ui_inventory_drop", {SDLK_g}, {}},
        {"ui_select_tool", {SDLK_r}, {JOY_BUTTON_TOP}},
        {"ui_select_amount", {SDLK_LCTRL, SDLK_RCTRL}, {JOY_BUTTON_R3}},
        {"ui_pg_up", {SDLK_z}, {JOY_BUTTON_L}},
        {"ui_pg_down", {SDLK_x}, {JOY_BUTTON_R}},
        {"ui_inventory_1", {SDLK_1}, {}},
        {"ui_inventory_2", {SDLK_2}, {}},
        {"ui_inventory_3", {SDLK_3}, {}},
        {"ui_inventory_4", {SDLK_4}, {}},
        {"ui_inventory_5", {SDLK_5}, {}},
        {"ui_inventory_6", {SDLK_6}, {}},
        {"ui_inventory_7", {SDLK_7}, {}},
        {"ui_inventory_8", {SDLK_8}, {}},
        {"ui_inventory_9", {SDLK_9}, {}},
        {"ui_inventory_10", {SDLK_0}, {}},
        {"ui_emotes", {SDLK_t}, {JOY_BUTTON_L3}},
        // Menus, cutscenes and the world picker.
        {"ui_pause", {SDLK_ESCAPE, SDLK_p}, {JOY_BUTTON_START}},
        {"ui_skip_cutscene", {SDLK_ESCAPE}, {JOY_BUTTON_START}},
        {"ui_map_accept", {SDLK_RETURN, SDLK_KP_ENTER}, {JOY_BUTTON_START}},
        {"ui_map_custom", {SDLK_c}, {JOY_BUTTON_SELECT}},
        // Pictures, the developer console and the debug restyle of the house.
        {"ui_screenshot", {SDLK_F12}, {}},
        {"ui_screenshot_clean", {SDLK_F11}, {}},
        {"ui_console", {SDLK_BACKQUOTE}, {}},
        {"ui_console_tab", {SDLK_TAB}, {}},
        {"ui_reload", {SDLK_F5}, {}},
    };
    return table;
}

bool is_stick_action(const Binding& b) { return !b.stick.empty() && b.keys.empty() && b.pad_buttons.empty(); }

}  // namespace

void InputActions::declare() {
    InputMap& map = InputMap::get();
    map.load_default_actions();
    for (const Binding& b : bindings()) {
        // The interface actions already stand with their keys; the table adds the stick.
        if (!map.has_action(b.action)) {
            map.add_action(b.action, is_stick_action(b) ? kStickDeadzone : InputMap::kDefaultDeadzone);
        }
        for (Keycode key : b.keys) map.action_add_event(b.action, InputEventKey(key, true));
        for (int button : b.pad_buttons) map.action_add_event(b.action, InputEventJoypadButton(button, true));
        for (const StickSide& s : b.stick) map.action_add_event(b.action, InputEventJoypadMotion(s.axis, s.side));
        for (int button : b.mouse_buttons) map.action_add_event(b.action, InputEventMouseButton(button, true));
    }
    map.store_as_defaults();
}

}  // namespace qm
