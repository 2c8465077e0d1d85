#pragma once
#include <SDL.h>

#include "engine/core/FrameServer.h"
#include "engine/core/Signal.h"
#include "engine/input/DeviceKind.h"
#include "engine/input/SdlInputTranslator.h"

namespace qm {

// Brings the player's input into each frame: polls SDL's events at the start of the frame,
// turns them into input events, updates the input state and delivers them. It also quits the
// tree when the window is closed, lets go of everything held when the window loses the focus,
// and opens and closes gamepads as they come and go. Headless runs poll too (no window, no
// pads), so a quit request still ends them.
class InputServer : public FrameServer {
public:
    // Extra gamepad mappings in the game's data folder.
    static constexpr const char* kMappingsFile = "gamecontrollerdb.txt";

    explicit InputServer(bool headless);
    ~InputServer() override;
    InputServer(const InputServer&) = delete;
    InputServer& operator=(const InputServer&) = delete;

    void begin_frame(SceneTree& tree) override;

    // Handles one SDL event as polling would; what it brings is delivered with the frame's
    // other events at the end of begin_frame. Tests feed events through it.
    void handle_event(const SDL_Event& event, SceneTree& tree);

    static DeviceKind kind_from_sdl(SDL_GameControllerType type);

    // While set, keys, buttons, the pointer and touches are dropped as they come, so a scripted
    // run plays its own input alone; window events still come (closing the window quits).
    void set_device_input_ignored(bool ignored) { device_input_ignored_ = ignored; }
    bool is_device_input_ignored() const { return device_input_ignored_; }

    // Every window event (resize, focus, close); the renderer follows the window size here.
    Signal<const SDL_WindowEvent&> window_event;

private:
    void load_extra_mappings();
    void open_joypad(int sdl_index);
    // Queues the translated events in Input, in order, so typed text can join its key press
    // across SDL events.
    void submit_batch();
    void hook_tree(SceneTree& tree);

    SdlInputTranslator translator_;
    std::vector<std::unique_ptr<InputEvent>> batch_;
    Uint32 subsystems_ = 0;
    SceneTree* hooked_tree_ = nullptr;
    bool device_input_ignored_ = false;
};

}  // namespace qm
