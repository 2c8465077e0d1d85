#pragma once
#include <SDL.h>

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/core/Vector2.h"
#include "engine/input/CursorShape.h"
#include "engine/input/DeviceKind.h"
#include "engine/input/InputEvent.h"

namespace qm {

class SceneTree;

// The input state of the game: which actions are held, how strongly, which were pressed or
// released this frame, where the pointer is, which gamepads are connected and which kind of
// device the player used last.
//
// Every event, from a device or injected, goes through parse_input_event: it is queued and
// applied (state first, then delivery through the input router) when the events are flushed,
// which the input server does at the start of each frame. Events injected while the events
// are being delivered are delivered in the same flush, after the current one; events injected
// later in the frame (from _process) arrive at the start of the next frame, exactly like a key
// pressed at that moment would.
//
// "Just pressed" lasts for the frame the press was delivered in; polled from _physics_process
// it lasts for the first physics step after the press instead, so no step-driven code misses
// a press whatever the frame rate.
class Input {
public:
    // Past this tilt a stick or trigger makes its pad the last used device.
    static constexpr double kDeviceSwitchAxis = 0.5;
    // Past this many pixels of movement in one event the mouse becomes the last used device.
    static constexpr double kDeviceSwitchMouseMotion = 2.0;
    // A flush delivers at most this many events; handlers that keep injecting cannot hang a frame.
    static constexpr int kMaxEventsPerFlush = 4096;

    static Input& get();

    // --- actions ---
    bool is_action_pressed(const std::string& action) const;
    bool is_action_just_pressed(const std::string& action) const;
    bool is_action_just_released(const std::string& action) const;
    // 0..1 with the dead zone taken out; 1 for keys and buttons.
    double get_action_strength(const std::string& action) const;
    double get_action_raw_strength(const std::string& action) const;
    // strength(positive) - strength(negative).
    double get_axis(const std::string& negative, const std::string& positive) const;
    // A direction from four actions, at most 1 long. Within the dead zone (the four actions'
    // average when `deadzone` is negative) it is zero; beyond it the length grows from 0.
    Vector2 get_vector(const std::string& negative_x, const std::string& positive_x, const std::string& negative_y,
                       const std::string& positive_y, double deadzone = -1.0) const;

    // --- raw device state ---
    bool is_key_pressed(Keycode keycode) const;
    // A key held at this place of the keyboard (an SDL scancode), whatever the layout types there.
    bool is_physical_key_pressed(int scancode) const;
    bool is_mouse_button_pressed(int button) const { return (mouse_button_mask_ & mouse_button_bit(button)) != 0; }
    int get_mouse_button_mask() const { return mouse_button_mask_; }
    bool is_joy_button_pressed(int device, int button) const;
    double get_joy_axis(int device, int axis) const;
    // The pointer in base-area coordinates; a touch moves it too.
    Vector2 get_mouse_position() const { return mouse_position_; }

    // --- injection ---
    void action_press(const std::string& action, double strength = 1.0);
    void action_release(const std::string& action);
    void parse_input_event(const InputEvent& event);
    // Applies and delivers the queued events. Without a tree the state still changes.
    void flush_events(SceneTree* tree);
    // Lets go of every held key, button, stick and finger, as releases delivered with the next
    // flush (the window lost the focus, so their releases will never come).
    void release_all_held();

    // --- frames (the input server calls these) ---
    void begin_frame();
    void begin_physics_step();
    void begin_process();

    // --- options ---
    // Key repeats are delivered as echo events unless filtered out here.
    void set_key_repeat_filtered(bool filtered) { repeat_filtered_ = filtered; }
    bool is_key_repeat_filtered() const { return repeat_filtered_; }
    // The left mouse button also acts as finger 0 on a touch screen.
    void set_emulate_touch_from_mouse(bool on) { emulate_touch_ = on; }
    bool is_emulating_touch_from_mouse() const { return emulate_touch_; }

    // --- window to base area ---
    // The renderer sets how window pixels map onto the 1280x720 base area (letterboxing,
    // scaling); until then the two are the same.
    void set_window_to_base(std::function<Vector2(Vector2)> transform) { window_to_base_ = std::move(transform); }
    Vector2 window_to_base(const Vector2& window_position) const;

    // --- devices ---
    DeviceKind get_last_device_kind() const { return last_device_; }
    bool is_gamepad_connected() const { return !joypads_.empty(); }
    std::vector<int> get_connected_joypads() const;
    std::string get_joy_name(int device) const;
    DeviceKind get_joy_kind(int device) const;
    // The input server hands over each pad it opens; Input closes it when removed.
    void add_joypad(int device, const std::string& name, DeviceKind kind, SDL_GameController* handle);
    void remove_joypad(int device);
    // Strengths 0..1; false when the pad is unknown or cannot rumble.
    bool start_joy_vibration(int device, double weak, double strong, double seconds);
    void stop_joy_vibration(int device);

    // --- pointer look ---
    // A PNG image (a name inside the data directory, or an absolute path) with its hot spot for
    // one cursor shape. False when the image cannot be read or there is no window to show a
    // pointer in.
    bool set_custom_mouse_cursor(const std::string& png_path, CursorShape shape, const Vector2& hotspot);
    void set_cursor_shape(CursorShape shape);
    CursorShape get_cursor_shape() const { return cursor_shape_; }
    void set_mouse_visible(bool visible);
    bool is_mouse_visible() const { return mouse_visible_; }

    // Back to the start: nothing held, nothing queued, no pads, default cursors and options.
    void reset();

    // The last used device changed kind.
    Signal<DeviceKind> last_device_changed;
    // A gamepad was connected (true) or removed (false).
    Signal<int, bool> joy_connection_changed;

private:
    Input() = default;
    ~Input();

    struct ActionState {
        std::unordered_map<uint64_t, ActionMatch> sources;
        bool pressed = false;
        double strength = 0.0;
        double raw_strength = 0.0;
        uint64_t pressed_frame = UINT64_MAX;
        uint64_t released_frame = UINT64_MAX;
        uint64_t pressed_physics = UINT64_MAX;
        uint64_t released_physics = UINT64_MAX;
    };
    struct Joypad {
        std::string name;
        DeviceKind kind = DeviceKind::OtherPad;
        SDL_GameController* handle = nullptr;
    };

    void apply(const InputEvent& event);
    void update_actions(const InputEvent& event);
    void refresh_action(ActionState& state);
    void note_device(const InputEvent& event);
    void set_last_device(DeviceKind kind);
    const ActionState* state(const std::string& action) const;
    void apply_cursor();

    std::unordered_map<std::string, ActionState> actions_;
    std::unordered_map<uint64_t, std::unique_ptr<InputEvent>> held_;
    std::deque<std::unique_ptr<InputEvent>> queue_;
    std::map<int, Joypad> joypads_;
    std::array<SDL_Cursor*, static_cast<size_t>(CursorShape::Count)> custom_cursors_{};
    std::array<SDL_Cursor*, static_cast<size_t>(CursorShape::Count)> system_cursors_{};
    std::function<Vector2(Vector2)> window_to_base_;
    Vector2 mouse_position_{};
    int mouse_button_mask_ = 0;
    uint64_t frame_ = 0;
    uint64_t physics_frame_ = 0;
    bool in_physics_ = false;
    bool repeat_filtered_ = false;
    bool emulate_touch_ = false;
    bool mouse_visible_ = true;
    CursorShape cursor_shape_ = CursorShape::Arrow;
    DeviceKind last_device_ = DeviceKind::KeyboardMouse;
};

}  // namespace qm
