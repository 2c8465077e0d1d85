#include "engine/input/InputServer.h"

#include "engine/core/FileAccess.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/SceneTree.h"
#include "engine/input/Input.h"

namespace qm {

InputServer::InputServer(bool headless) {
    // Button 0 is the bottom face button on every pad, whatever its label says.
    SDL_SetHint(SDL_HINT_GAMECONTROLLER_USE_BUTTON_LABELS, "0");
    // Touches arrive as touches; the game decides itself whether the mouse acts as a finger.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    subsystems_ = headless ? SDL_INIT_EVENTS : (SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER);
    if (SDL_InitSubSystem(subsystems_) != 0) {
        Log::error(std::string("Input could not start: ") + SDL_GetError());
        subsystems_ = 0;
    }
    if (subsystems_ & SDL_INIT_GAMECONTROLLER) load_extra_mappings();
}

void InputServer::load_extra_mappings() {
    // SDL knows most pads from its built-in controller database; a mapping file shipped with
    // the game's data adds pads it does not know yet (same text format as SDL's database).
    const std::string file = Paths::data_file(kMappingsFile);
    if (!FileAccess::file_exists(file)) return;
    const int added = SDL_GameControllerAddMappingsFromFile(file.c_str());
    if (added < 0) {
        Log::warning("Could not read the gamepad mappings in " + file + ": " + SDL_GetError());
    } else {
        Log::print("Gamepad mappings read: " + std::to_string(added));
    }
}

InputServer::~InputServer() {
    Input::get().reset();
    if (subsystems_) SDL_QuitSubSystem(subsystems_);
}

DeviceKind InputServer::kind_from_sdl(SDL_GameControllerType type) {
    switch (type) {
        case SDL_CONTROLLER_TYPE_XBOX360:
        case SDL_CONTROLLER_TYPE_XBOXONE: return DeviceKind::Xbox;
        case SDL_CONTROLLER_TYPE_PS3:
        case SDL_CONTROLLER_TYPE_PS4:
        case SDL_CONTROLLER_TYPE_PS5: return DeviceKind::PlayStation;
        case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_PRO:
        case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_JOYCON_LEFT:
        case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_JOYCON_RIGHT:
        case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_JOYCON_PAIR: return DeviceKind::Switch;
        default: return DeviceKind::OtherPad;
    }
}

void InputServer::hook_tree(SceneTree& tree) {
    if (hooked_tree_ == &tree) return;
    hooked_tree_ = &tree;
    // Tells Input whether it is polled from a physics step or from the frame's processing.
    tree.physics_frame_signal.connect([] { Input::get().begin_physics_step(); });
    tree.process_frame_signal.connect([] { Input::get().begin_process(); });
}

void InputServer::begin_frame(SceneTree& tree) {
    hook_tree(tree);
    Input& input = Input::get();
    input.begin_frame();
    if (subsystems_) {
        SDL_Event event;
        while (SDL_PollEvent(&event)) handle_event(event, tree);
    }
    submit_batch();
    input.flush_events(&tree);
}

void InputServer::handle_event(const SDL_Event& event, SceneTree& tree) {
    Input& input = Input::get();
    switch (event.type) {
        case SDL_QUIT: tree.quit(); return;
        case SDL_WINDOWEVENT:
            // What the devices hold is let go; ignored devices hold nothing, and what a
            // script holds stays held.
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST && !device_input_ignored_) {
                submit_batch();
                input.release_all_held();
            }
            window_event.emit(event.window);
            return;
        case SDL_CONTROLLERDEVICEADDED: open_joypad(event.cdevice.which); return;
        case SDL_CONTROLLERDEVICEREMOVED:
            submit_batch();
            input.remove_joypad(event.cdevice.which);
            return;
        default:
            if (!device_input_ignored_) translator_.translate(event, batch_);
            return;
    }
}

void InputServer::submit_batch() {
    for (const auto& e : batch_) Input::get().parse_input_event(*e);
    batch_.clear();
}

void InputServer::open_joypad(int sdl_index) {
    SDL_GameController* pad = SDL_GameControllerOpen(sdl_index);
    if (!pad) {
        Log::warning(std::string("A gamepad could not be opened: ") + SDL_GetError());
        return;
    }
    const int device = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
    for (int id : Input::get().get_connected_joypads()) {
        if (id == device) {
            // Already open (SDL may announce a pad present at start twice): drop the extra reference.
            SDL_GameControllerClose(pad);
            return;
        }
    }
    const char* name = SDL_GameControllerName(pad);
    Input::get().add_joypad(device, name ? name : "Gamepad", kind_from_sdl(SDL_GameControllerGetType(pad)), pad);
}

}  // namespace qm
