/*
 * Fills the input map with the menus' own actions, first those bound to keys and buttons, then the
 * four stick directions. The engine's defaults are loaded before them, and an action already in
 * the map is skipped whole, so its bindings are not mixed with the ones here.
 */
#include "UI/MenuActions.h"

#include <SDL.h>

#include <vector>

#include "engine/input/InputCodes.h"
#include "engine/input/InputEventJoypadButton.h"
#include "engine/input/InputEventJoypadMotion.h"
#include "engine/input/InputEventKey.h"
#include "engine/input/InputMap.h"

namespace qm {

namespace {
struct StickDirection {
    const char* name;
    int axis;
    double value;
};
struct Binding {
    const char* name;
    std::vector<SDL_Keycode> keys;
    std::vector<int> buttons;
};
}  // namespace

void MenuActions::add_defaults() {
    InputMap& map = InputMap::get();
    map.load_default_actions();
    const std::vector<Binding> bindings = {
        {"ui_pause", {SDLK_ESCAPE}, {JOY_BUTTON_START}},
        {"ui_pg_up", {SDLK_q, SDLK_PAGEUP}, {JOY_BUTTON_L}},
        {"ui_pg_down", {SDLK_e, SDLK_PAGEDOWN}, {JOY_BUTTON_R}},
        {"ui_map_accept", {SDLK_f}, {JOY_BUTTON_LEFT}},
        {"ui_map_custom", {SDLK_c}, {JOY_BUTTON_TOP}},
    };
    for (const Binding& b : bindings) {
        // Without this check a second call would add the events again. A new action gets one event
        // per entry: "ui_pg_up" ends up with two keys and one button.
        if (map.has_action(b.name)) continue;
        map.add_action(b.name);
        for (SDL_Keycode key : b.keys) map.action_add_event(b.name, InputEventKey(key, true));
        for (int button : b.buttons) map.action_add_event(b.name, InputEventJoypadButton(button, true));
    }
    // The sign picks the direction on a shared axis: -1 is up or left, 1 is down or right.
    const std::vector<StickDirection> stick = {{"ui_aup", JOY_AXIS_LEFT_Y, -1.0},
                                               {"ui_adown", JOY_AXIS_LEFT_Y, 1.0},
                                               {"ui_aleft", JOY_AXIS_LEFT_X, -1.0},
                                               {"ui_aright", JOY_AXIS_LEFT_X, 1.0}};
    for (const StickDirection& d : stick) {
        if (map.has_action(d.name)) continue;
        map.add_action(d.name);
        map.action_add_event(d.name, InputEventJoypadMotion(d.axis, d.value));
    }
}

}  // namespace qm
