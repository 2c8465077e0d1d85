#include "Utils/GameActions.h"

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

struct Axis {
    int axis;
    double direction;
};

struct Binding {
    const char* action;
    std::vector<Keycode> keys;
    std::vector<int> buttons;
    std::vector<Axis> axes;
    std::vector<int> mouse_buttons;
};

}  // namespace

void add_game_actions() {
    InputMap& map = InputMap::get();
    map.load_default_actions();
    // Each row is the action's whole default binding. Linked actions (remapped together, see
    // Keymaps) share their link's defaults: the accept keys and the bottom face button of
    // interacting, accepting and skipping a line; the left face button of the grid's select and
    // the tool wheel; the right face button of cancel and the improved action. On the controls
    // screen a glyph shows an action's last key, so every listed row ends on a key the screen
    // allows, and no two unlinked rows end on the same one.
    const std::vector<Binding> bindings = {
        // The movement keys (menus also move with them) and the pad's cross and left stick.
        {"ui_up", {SDLK_UP, SDLK_w}, {JOY_BUTTON_DPAD_UP}, {}, {}},
        {"ui_down", {SDLK_DOWN, SDLK_s}, {JOY_BUTTON_DPAD_DOWN}, {}, {}},
        {"ui_left", {SDLK_LEFT, SDLK_a}, {JOY_BUTTON_DPAD_LEFT}, {}, {}},
        {"ui_right", {SDLK_RIGHT, SDLK_d}, {JOY_BUTTON_DPAD_RIGHT}, {}, {}},
        {"ui_dup", {}, {JOY_BUTTON_DPAD_UP}, {{JOY_AXIS_LEFT_Y, -1.0}}, {}},
        {"ui_ddown", {}, {JOY_BUTTON_DPAD_DOWN}, {{JOY_AXIS_LEFT_Y, 1.0}}, {}},
        {"ui_dleft", {}, {JOY_BUTTON_DPAD_LEFT}, {{JOY_AXIS_LEFT_X, -1.0}}, {}},
        {"ui_dright", {}, {JOY_BUTTON_DPAD_RIGHT}, {{JOY_AXIS_LEFT_X, 1.0}}, {}},
        {"ui_aup", {}, {}, {{JOY_AXIS_RIGHT_Y, -1.0}}, {}},
        {"ui_adown", {}, {}, {{JOY_AXIS_RIGHT_Y, 1.0}}, {}},
        {"ui_aleft", {}, {}, {{JOY_AXIS_RIGHT_X, -1.0}}, {}},
        {"ui_aright", {}, {}, {{JOY_AXIS_RIGHT_X, 1.0}}, {}},
        {"ui_shift", {SDLK_LSHIFT, SDLK_RSHIFT}, {JOY_BUTTON_L2}, {}, {}},
        {"ui_accept", {SDLK_RETURN, SDLK_KP_ENTER, SDLK_SPACE, SDLK_e}, {JOY_BUTTON_BOTTOM}, {}, {}},
        {"ui_interact", {SDLK_RETURN, SDLK_KP_ENTER, SDLK_SPACE, SDLK_e}, {JOY_BUTTON_BOTTOM}, {}, {}},
        {"ui_cancel", {SDLK_ESCAPE}, {JOY_BUTTON_RIGHT}, {}, {}},
        {"ui_select", {SDLK_SPACE}, {JOY_BUTTON_LEFT}, {}, {}},
        {"ui_click", {}, {}, {}, {MOUSE_BUTTON_LEFT}},
        {"ui_improved_action", {SDLK_q}, {JOY_BUTTON_RIGHT}, {}, {MOUSE_BUTTON_RIGHT}},
        {"ui_shoulder_accept", {SDLK_f}, {JOY_BUTTON_R}, {}, {}},
        {"ui_inventory", {SDLK_i}, {JOY_BUTTON_TOP}, {}, {}},
        {"ui_select_tool", {SDLK_t}, {JOY_BUTTON_LEFT}, {}, {}},
        {"ui_pg_up", {SDLK_PAGEUP, SDLK_COMMA}, {JOY_BUTTON_R2}, {}, {}},
        {"ui_pg_down", {SDLK_PAGEDOWN, SDLK_PERIOD}, {JOY_BUTTON_R3}, {}, {}},
        {"ui_inventory_drop", {SDLK_g}, {}, {}, {}},
        // Amounts step with the arrows or the pad's cross, as its glyph shows.
        {"ui_select_amount", {SDLK_LEFT, SDLK_RIGHT}, {JOY_BUTTON_DPAD_LEFT, JOY_BUTTON_DPAD_RIGHT}, {}, {}},
        {"ui_rclick", {}, {}, {}, {MOUSE_BUTTON_RIGHT}},
        {"ui_inventory_1", {SDLK_1}, {}, {}, {}},
        {"ui_inventory_2", {SDLK_2}, {}, {}, {}},
        {"ui_inventory_3", {SDLK_3}, {}, {}, {}},
        {"ui_inventory_4", {SDLK_4}, {}, {}, {}},
        {"ui_inventory_5", {SDLK_5}, {}, {}, {}},
        {"ui_inventory_6", {SDLK_6}, {}, {}, {}},
        {"ui_inventory_7", {SDLK_7}, {}, {}, {}},
        {"ui_inventory_8", {SDLK_8}, {}, {}, {}},
        {"ui_inventory_9", {SDLK_9}, {}, {}, {}},
        {"ui_inventory_10", {SDLK_0}, {}, {}, {}},
        {"ui_emotes", {SDLK_r}, {JOY_BUTTON_L3}, {}, {}},
        // Dialogue, cutscenes, menus and the world picker.
        {"ui_skip_dialog", {SDLK_RETURN, SDLK_KP_ENTER, SDLK_SPACE, SDLK_e}, {JOY_BUTTON_BOTTOM}, {}, {}},
        {"ui_skip_cutscene", {SDLK_ESCAPE}, {JOY_BUTTON_START}, {}, {}},
        {"ui_pause", {SDLK_ESCAPE, SDLK_p}, {JOY_BUTTON_START}, {}, {}},
        {"ui_map_accept", {SDLK_RETURN, SDLK_KP_ENTER}, {JOY_BUTTON_START}, {}, {}},
        {"ui_map_custom", {SDLK_c}, {JOY_BUTTON_SELECT}, {}, {}},
        // Pictures, the developer console and the debug restyle of the house.
        {"ui_screenshot", {SDLK_F12}, {}, {}, {}},
        {"ui_screenshot_clean", {SDLK_F11}, {}, {}, {}},
        {"ui_console", {SDLK_BACKQUOTE}, {}, {}, {}},
        {"ui_console_tab", {SDLK_TAB}, {}, {}, {}},
        {"ui_reload", {SDLK_F5}, {}, {}, {}},
        // Emotes: 1 to 8 show the fan's emotes over the head, 0 hides the bubble (the emote
        // controller also reads these keys by their place on the keyboard).
        {"ui_emote_0", {SDLK_0, SDLK_KP_0}, {}, {}, {}},
        {"ui_emote_1", {SDLK_1, SDLK_KP_1}, {}, {}, {}},
        {"ui_emote_2", {SDLK_2, SDLK_KP_2}, {}, {}, {}},
        {"ui_emote_3", {SDLK_3, SDLK_KP_3}, {}, {}, {}},
        {"ui_emote_4", {SDLK_4, SDLK_KP_4}, {}, {}, {}},
        {"ui_emote_5", {SDLK_5, SDLK_KP_5}, {}, {}, {}},
        {"ui_emote_6", {SDLK_6, SDLK_KP_6}, {}, {}, {}},
        {"ui_emote_7", {SDLK_7, SDLK_KP_7}, {}, {}, {}},
        {"ui_emote_8", {SDLK_8, SDLK_KP_8}, {}, {}, {}},
    };
    for (const Binding& b : bindings) {
        // A row replaces what the menus' own actions bring.
        if (!map.has_action(b.action)) map.add_action(b.action);
        map.action_erase_events(b.action);
        for (Keycode key : b.keys) map.action_add_event(b.action, InputEventKey(key, true));
        for (int button : b.buttons) map.action_add_event(b.action, InputEventJoypadButton(button, true));
        for (const Axis& a : b.axes) map.action_add_event(b.action, InputEventJoypadMotion(a.axis, a.direction));
        for (int button : b.mouse_buttons) map.action_add_event(b.action, InputEventMouseButton(button, true));
    }
    map.store_as_defaults();
}

}  // namespace qm
