#pragma once
#include <SDL.h>

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/Vector2.h"
#include "engine/input/InputEvent.h"
#include "engine/input/InputEventFinger.h"

namespace qm {

// Turns SDL's events into the game's input events: window pixels into base-area coordinates,
// SDL's gamepad numbering into ours, touch fingers into indices from 0, triggers into buttons
// as well as axes. SDL's own mouse events made from touches are dropped (touch arrives as
// touch); with touch emulation on, the left mouse button also acts as finger 0.
class SdlInputTranslator {
public:
    // A trigger pulled past this presses its L2/R2 button; it lets go below the lower mark.
    static constexpr double kTriggerPress = 0.55;
    static constexpr double kTriggerRelease = 0.45;
    // The window a touch is mapped over when SDL names none (as in headless runs).
    static constexpr double kFallbackWidth = 1280.0;
    static constexpr double kFallbackHeight = 720.0;
    static constexpr int kMaxFingers = InputEventFinger::kMaxFingers;

    // Appends what `event` stands for to `out`; events that are not input add nothing. Text
    // typed by the key press just before joins that press.
    void translate(const SDL_Event& event, std::vector<std::unique_ptr<InputEvent>>& out);

    // Our button number for SDL's, -1 for none.
    static int joy_button_from_sdl(int sdl_button);
    static int joy_axis_from_sdl(int sdl_axis);
    static int mouse_button_from_sdl(int sdl_button);
    static uint32_t modifiers_from_sdl(uint16_t sdl_mod);

private:
    Vector2 to_base(int x, int y) const;
    Vector2 finger_to_base(const SDL_TouchFingerEvent& finger) const;
    int finger_index(SDL_FingerID finger, bool claim);
    void translate_mouse_button(const SDL_MouseButtonEvent& e, std::vector<std::unique_ptr<InputEvent>>& out);
    void translate_mouse_motion(const SDL_MouseMotionEvent& e, std::vector<std::unique_ptr<InputEvent>>& out);
    void translate_wheel(const SDL_MouseWheelEvent& e, std::vector<std::unique_ptr<InputEvent>>& out);
    void translate_touch(const SDL_TouchFingerEvent& e, uint32_t type, std::vector<std::unique_ptr<InputEvent>>& out);
    void translate_axis(const SDL_ControllerAxisEvent& e, std::vector<std::unique_ptr<InputEvent>>& out);

    Vector2 mouse_position_{};
    int button_mask_ = 0;
    // Finger ids in the order they touched; the slot number is the touch index.
    std::array<SDL_FingerID, kMaxFingers> fingers_{};
    std::array<bool, kMaxFingers> finger_used_{};
    std::array<Vector2, kMaxFingers> finger_position_{};
    // Which triggers hold their button down, per pad.
    std::map<int, std::array<bool, 2>> trigger_down_;
};

}  // namespace qm
