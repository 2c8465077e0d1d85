/*
 * Keeps the state of keys, buttons, axes and named actions, fed by one queue of events.
 * parse_input_event() just queues a copy; flush_events() takes the events in order, updates the
 * state through apply() and then routes each into the scene tree. An action stays pressed while at
 * least one source holds it, and its edges are stamped with both a frame and a physics step
 * number, so each loop sees a press once. The gamepads, rumble and cursors are handled beside
 * this, with SDL doing the work.
 */
#include "engine/input/Input.h"

#include <SDL_image.h>

#include <algorithm>
#include <unordered_set>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/MathUtils.h"
#include "engine/input/InputEventAction.h"
#include "engine/input/InputEventJoypadButton.h"
#include "engine/input/InputEventJoypadMotion.h"
#include "engine/input/InputEventKey.h"
#include "engine/input/InputEventMouseButton.h"
#include "engine/input/InputEventMouseMotion.h"
#include "engine/input/InputEventScreenDrag.h"
#include "engine/input/InputEventScreenTouch.h"
#include "engine/input/InputMap.h"
#include "engine/input/InputRouter.h"

namespace qm {

namespace {

// SDL takes motor strengths as 16-bit numbers, with 0xFFFF as full power.
constexpr double kRumbleFullScale = 0xFFFF;

// Cursor calls need SDL's video part, so they are skipped when it is not running.
bool video_up() { return SDL_WasInit(SDL_INIT_VIDEO) != 0; }

SDL_SystemCursor system_cursor_for(CursorShape shape) {
    switch (shape) {
        case CursorShape::IBeam: return SDL_SYSTEM_CURSOR_IBEAM;
        case CursorShape::PointingHand: return SDL_SYSTEM_CURSOR_HAND;
        case CursorShape::Cross: return SDL_SYSTEM_CURSOR_CROSSHAIR;
        case CursorShape::Wait: return SDL_SYSTEM_CURSOR_WAIT;
        case CursorShape::Busy: return SDL_SYSTEM_CURSOR_WAITARROW;
        case CursorShape::Drag:
        case CursorShape::Move: return SDL_SYSTEM_CURSOR_SIZEALL;
        case CursorShape::Forbidden: return SDL_SYSTEM_CURSOR_NO;
        case CursorShape::VSize: return SDL_SYSTEM_CURSOR_SIZENS;
        case CursorShape::HSize: return SDL_SYSTEM_CURSOR_SIZEWE;
        // Arrow, and the shapes without a system look here: CanDrop and Help.
        default: return SDL_SYSTEM_CURSOR_ARROW;
    }
}

}  // namespace

Input& Input::get() {
    static Input input;
    return input;
}

Input::~Input() = default;

// --- actions ---

const Input::ActionState* Input::state(const std::string& action) const {
    auto it = actions_.find(action);
    // Null for an action that no event has matched yet. Asking does not add an entry.
    return it == actions_.end() ? nullptr : &it->second;
}

bool Input::is_action_pressed(const std::string& action) const {
    const ActionState* s = state(action);
    return s && s->pressed;
}

bool Input::is_action_just_pressed(const std::string& action) const {
    const ActionState* s = state(action);
    // The action must still be down: one pressed and let go before the question counts as just
    // released, not just pressed.
    if (!s || !s->pressed) return false;
    // Inside a physics step the step number decides, otherwise the frame number. A frame may run
    // several steps or none, so a single counter would repeat a press or miss it.
    return in_physics_ ? s->pressed_physics == physics_frame_ : s->pressed_frame == frame_;
}

bool Input::is_action_just_released(const std::string& action) const {
    const ActionState* s = state(action);
    if (!s || s->pressed) return false;
    return in_physics_ ? s->released_physics == physics_frame_ : s->released_frame == frame_;
}

double Input::get_action_strength(const std::string& action) const {
    const ActionState* s = state(action);
    return s ? s->strength : 0.0;
}

double Input::get_action_raw_strength(const std::string& action) const {
    const ActionState* s = state(action);
    return s ? s->raw_strength : 0.0;
}

double Input::get_axis(const std::string& negative, const std::string& positive) const {
    return get_action_strength(positive) - get_action_strength(negative);
}

Vector2 Input::get_vector(const std::string& negative_x, const std::string& positive_x, const std::string& negative_y,
                          const std::string& positive_y, double deadzone) const {
    // Raw strengths, so that the dead zone is applied once to the length of the whole vector and
    // not to each axis beforehand.
    Vector2 v(get_action_raw_strength(positive_x) - get_action_raw_strength(negative_x),
              get_action_raw_strength(positive_y) - get_action_raw_strength(negative_y));
    // A negative dead zone asks for the average of the four actions' own.
    if (deadzone < 0.0) {
        const InputMap& map = InputMap::get();
        deadzone = (map.action_get_deadzone(negative_x) + map.action_get_deadzone(positive_x) +
                    map.action_get_deadzone(negative_y) + map.action_get_deadzone(positive_y)) /
                   4.0;
    }
    const double length = v.length();
    if (length <= deadzone) return {};
    // Diagonals are cut to length 1: two keys giving (1, 1) become about (0.71, 0.71). Past this
    // line the length lies above the dead zone and at most at 1, so 1 - deadzone cannot be zero.
    // With a dead zone of 0.2, (0.6, 0) becomes (0.5, 0).
    if (length > 1.0) return v / length;
    // Grows from 0 at the dead zone's edge to 1 at full tilt.
    return v * ((length - deadzone) / (1.0 - deadzone) / length);
}

// --- raw device state ---

bool Input::is_key_pressed(Keycode keycode) const { return held_.count(InputEventKey(keycode, true).source_key()) != 0; }

bool Input::is_physical_key_pressed(int scancode) const {
    // 0 is SDL's unknown scancode, not a key to look for.
    if (scancode == 0) return false;
    // The map is keyed by source, not by scancode, so the held events are searched one by one.
    for (const auto& [key, event] : held_) {
        const auto* k = dynamic_cast<const InputEventKey*>(event.get());
        if (k && k->get_physical_keycode() == scancode) return true;
    }
    return false;
}

bool Input::is_joy_button_pressed(int device, int button) const {
    // The event is built just to get the key under which apply() stores such a button.
    return held_.count(InputEventJoypadButton(button, true, device).source_key()) != 0;
}

double Input::get_joy_axis(int device, int axis) const {
    auto it = held_.find(InputEventJoypadMotion(axis, 0.0, device).source_key());
    // An axis with no held entry reads as centred. The cast holds because the key was made from a
    // motion event of the same axis and device.
    return it == held_.end() ? 0.0 : static_cast<const InputEventJoypadMotion&>(*it->second).get_axis_value();
}

// --- injection and delivery ---

void Input::action_press(const std::string& action, double strength) {
    parse_input_event(InputEventAction(action, true, strength));
}

// Queued like the press, so the action's state changes at the next flush, not on return.
void Input::action_release(const std::string& action) { parse_input_event(InputEventAction(action, false)); }

void Input::parse_input_event(const InputEvent& event) {
    // Moves within one frame add up to one motion event: hover and dragging need only the
    // latest position, and every event costs a walk over the tree.
    if (event.get_type() == InputEventType::MouseMotion && !queue_.empty() &&
        queue_.back()->get_type() == InputEventType::MouseMotion) {
        // Merging with the newest event alone keeps the order: a click between two moves still
        // happens at the right place.
        auto& last = static_cast<InputEventMouseMotion&>(*queue_.back());
        const auto& next = static_cast<const InputEventMouseMotion&>(event);
        // A change of buttons or modifiers starts a new event, so a drag is not blended with a
        // plain move.
        if (last.get_button_mask() == next.get_button_mask() && last.get_modifiers() == next.get_modifiers()) {
            last.set_position(next.get_position());
            // Steps add up while the position is replaced: moves of 3 and 4 pixels arrive as one
            // of 7 at the latest point.
            last.set_relative(last.get_relative() + next.get_relative());
            return;
        }
    }
    // The queue owns its copy, as the caller's event may be a temporary. The handled mark is
    // cleared so that an event sent on again is delivered afresh.
    auto copy = event.clone();
    copy->set_handled(false);
    queue_.push_back(std::move(copy));
}

void Input::flush_events(SceneTree* tree) {
    // Handlers may queue more events during delivery, and these join the same loop. The cap stops
    // a handler that keeps feeding it from hanging the frame; what is left waits for the next
    // flush.
    for (int delivered = 0; delivered < kMaxEventsPerFlush && !queue_.empty(); ++delivered) {
        std::unique_ptr<InputEvent> event = std::move(queue_.front());
        queue_.pop_front();
        // Filtered echoes are dropped before they touch any state, though they still count towards
        // the cap.
        if (repeat_filtered_ && event->is_echo()) continue;
        // State first, then delivery, so a handler that asks about an action sees the result of
        // the event it is handling. Without a tree just the state changes.
        apply(*event);
        if (tree) InputRouter::route(*event, *tree);
    }
}

void Input::release_all_held() {
    for (const auto& [key, event] : held_) {
        // Releases go through the queue like real ones. held_ is not changed while it is being
        // walked; apply() erases the entries when the releases are flushed.
        if (auto release = event->make_release()) queue_.push_back(std::move(release));
    }
}

void Input::apply(const InputEvent& event) {
    // A key of 0 marks an event without a source that can be held.
    if (const uint64_t key = event.source_key()) {
        if (event.is_holding()) {
            // The whole event is kept, not just a flag, because a matching release may have to be
            // made from it later.
            held_[key] = event.clone();
        } else {
            held_.erase(key);
        }
    }
    switch (event.get_type()) {
        case InputEventType::MouseButton: {
            const auto& mb = static_cast<const InputEventMouseButton&>(event);
            mouse_position_ = mb.get_position();
            const int bit = mouse_button_bit(mb.get_button_index());
            // Sets or clears the one bit and leaves the other buttons as they were.
            mouse_button_mask_ = mb.is_pressed() ? (mouse_button_mask_ | bit) : (mouse_button_mask_ & ~bit);
            break;
        }
        case InputEventType::MouseMotion:
            mouse_position_ = static_cast<const InputEventMouseMotion&>(event).get_position();
            break;
        case InputEventType::ScreenTouch: {
            const auto& st = static_cast<const InputEventScreenTouch&>(event);
            // Lifting a finger leaves the pointer where the touch last was.
            if (st.is_pressed()) mouse_position_ = st.get_position();
            break;
        }
        case InputEventType::ScreenDrag:
            mouse_position_ = static_cast<const InputEventScreenDrag&>(event).get_position();
            break;
        default: break;
    }
    update_actions(event);
    note_device(event);
}

void Input::update_actions(const InputEvent& event) {
    const uint64_t source = event.source_key();
    const auto matches = InputMap::get().match_event(event);
    if (source) {
        // An input that no longer belongs to an action (its binding was erased or remapped
        // while held) lets go of it instead of leaving it stuck.
        std::unordered_set<std::string> matched;
        for (const auto& [name, m] : matches) matched.insert(name);
        for (auto& [name, st] : actions_) {
            // erase() returns 1 only if this source was holding the action, so untouched actions
            // are not refreshed.
            if (!matched.count(name) && st.sources.erase(source)) refresh_action(st);
        }
    }
    for (const auto& [name, m] : matches) {
        ActionState& st = actions_[name];
        if (m.pressed) {
            // Stored per source: with two keys on one action, letting go of the first leaves the
            // second holding it.
            st.sources[source] = m;
        } else {
            st.sources.erase(source);
        }
        // Done for every match, as an axis may change the strength without a new press.
        refresh_action(st);
    }
}

void Input::refresh_action(ActionState& st) {
    const bool was = st.pressed;
    st.pressed = !st.sources.empty();
    st.strength = 0.0;
    st.raw_strength = 0.0;
    for (const auto& [key, m] : st.sources) {
        // The strongest source counts and strengths do not add up: a key at 1.0 and a stick at 0.4
        // give 1.0, and 0.4 once the key is up.
        st.strength = std::max(st.strength, m.strength);
        st.raw_strength = std::max(st.raw_strength, m.raw_strength);
    }
    // A press delivered at the start of a frame counts for the next physics step; one made
    // inside a physics step counts for that step.
    const uint64_t physics = in_physics_ ? physics_frame_ : physics_frame_ + 1;
    // Only a change is stamped, so a second source joining is not a new press. With step 41 done,
    // a press between steps is stamped 42, the number the next step will carry.
    if (st.pressed && !was) {
        st.pressed_frame = frame_;
        st.pressed_physics = physics;
    } else if (!st.pressed && was) {
        st.released_frame = frame_;
        st.released_physics = physics;
    }
}

void Input::note_device(const InputEvent& event) {
    switch (event.get_type()) {
        case InputEventType::Key:
        case InputEventType::MouseButton:
        case InputEventType::ScreenTouch:
        case InputEventType::ScreenDrag: set_last_device(DeviceKind::KeyboardMouse); break;
        case InputEventType::MouseMotion:
            // Small moves are ignored, so a nudged mouse does not switch the hints away from the
            // gamepad.
            if (static_cast<const InputEventMouseMotion&>(event).get_relative().length() > kDeviceSwitchMouseMotion) {
                set_last_device(DeviceKind::KeyboardMouse);
            }
            break;
        case InputEventType::JoypadButton:
            // Letting go of a button does not count as using the pad, unlike pressing it.
            if (event.is_pressed()) set_last_device(get_joy_kind(event.get_device()));
            break;
        case InputEventType::JoypadMotion:
            // The absolute value, so both directions of an axis count; a stick resting slightly
            // off centre stays below the limit.
            if (std::abs(static_cast<const InputEventJoypadMotion&>(event).get_axis_value()) >= kDeviceSwitchAxis) {
                set_last_device(get_joy_kind(event.get_device()));
            }
            break;
        // Actions injected by code say nothing about the device in the player's hands.
        case InputEventType::Action: break;
    }
}

void Input::set_last_device(DeviceKind kind) {
    if (kind == last_device_) return;
    // Stored before the signal, so listeners that ask for the device get the new one.
    last_device_ = kind;
    last_device_changed.emit(kind);
}

// --- frames ---

void Input::begin_frame() {
    // Called before the frame's events are flushed, so their presses carry this frame's number.
    ++frame_;
    in_physics_ = false;
}

void Input::begin_physics_step() {
    ++physics_frame_;
    // From here until begin_process() or the next frame, the "just" questions are answered by the
    // step number.
    in_physics_ = true;
}

void Input::begin_process() { in_physics_ = false; }

Vector2 Input::window_to_base(const Vector2& window_position) const {
    // Without a mapping, window positions pass through unchanged.
    return window_to_base_ ? window_to_base_(window_position) : window_position;
}

// --- devices ---

std::vector<int> Input::get_connected_joypads() const {
    std::vector<int> ids;
    for (const auto& [id, pad] : joypads_) ids.push_back(id);
    return ids;
}

std::string Input::get_joy_name(int device) const {
    auto it = joypads_.find(device);
    return it == joypads_.end() ? std::string() : it->second.name;
}

DeviceKind Input::get_joy_kind(int device) const {
    auto it = joypads_.find(device);
    // An unknown device still counts as a gamepad, just of no particular make.
    return it == joypads_.end() ? DeviceKind::OtherPad : it->second.kind;
}

void Input::add_joypad(int device, const std::string& name, DeviceKind kind, SDL_GameController* handle) {
    // A second report of the same device is ignored, so the signal is not sent twice.
    if (joypads_.count(device)) return;
    joypads_[device] = {name, kind, handle};
    Log::print("Gamepad connected: " + name);
    joy_connection_changed.emit(device, true);
}

void Input::remove_joypad(int device) {
    auto it = joypads_.find(device);
    if (it == joypads_.end()) return;
    // What the pad still held is let go, or its actions would stay pressed.
    for (const auto& [key, event] : held_) {
        const InputEventType type = event->get_type();
        if ((type == InputEventType::JoypadButton || type == InputEventType::JoypadMotion) &&
            event->get_device() == device) {
            queue_.push_back(event->make_release());
        }
    }
    // The handle taken by add_joypad() is closed here, before the entry holding it goes.
    if (it->second.handle) SDL_GameControllerClose(it->second.handle);
    Log::print("Gamepad removed: " + it->second.name);
    joypads_.erase(it);
    // With no pad left, hints go back to the keyboard and mouse without waiting for a key.
    if (joypads_.empty()) set_last_device(DeviceKind::KeyboardMouse);
    // Sent last, so listeners already find the device gone from the list.
    joy_connection_changed.emit(device, false);
}

bool Input::start_joy_vibration(int device, double weak, double strong, double seconds) {
    auto it = joypads_.find(device);
    // Written as a negation so that NaN is refused along with zero and negative times.
    if (it == joypads_.end() || !it->second.handle || !(seconds > 0.0)) return false;
    // SDL takes the low-frequency motor first, and that is the strong one. Half strength becomes
    // 32767.
    const auto low = static_cast<Uint16>(math::clamp(strong, 0.0, 1.0) * kRumbleFullScale);
    const auto high = static_cast<Uint16>(math::clamp(weak, 0.0, 1.0) * kRumbleFullScale);
    // Cut to a minute before the conversion, so a huge time cannot overflow the integer: 90
    // seconds become 60000 ms.
    const auto ms = static_cast<Uint32>(std::min(seconds, 60.0) * 1000.0);
    return SDL_GameControllerRumble(it->second.handle, low, high, ms) == 0;
}

void Input::stop_joy_vibration(int device) {
    auto it = joypads_.find(device);
    // Zero strength ends a running rumble at once.
    if (it != joypads_.end() && it->second.handle) SDL_GameControllerRumble(it->second.handle, 0, 0, 0);
}

// --- pointer look ---

bool Input::set_custom_mouse_cursor(const std::string& png_path, CursorShape shape, const Vector2& hotspot) {
    // Count is the number of shapes, not a shape, and would index past the last slot.
    if (shape == CursorShape::Count) return false;
    if (!video_up()) return false;
    SDL_Surface* image = IMG_Load(Paths::resolve_data(png_path).c_str());
    if (!image) {
        Log::error("Could not read the cursor image " + png_path + ": " + IMG_GetError());
        return false;
    }
    // The hotspot must lie inside the image: x 40 on a 32 pixel wide picture becomes 31.
    const int x = std::clamp(math::to_int_or(hotspot.x, 0), 0, image->w - 1);
    const int y = std::clamp(math::to_int_or(hotspot.y, 0), 0, image->h - 1);
    SDL_Cursor* cursor = SDL_CreateColorCursor(image, x, y);
    // SDL copies the pixels into the cursor, so the surface can go whether or not that succeeded.
    SDL_FreeSurface(image);
    if (!cursor) {
        Log::error(std::string("Could not make a cursor of ") + png_path + ": " + SDL_GetError());
        return false;
    }
    SDL_Cursor*& slot = custom_cursors_[static_cast<size_t>(shape)];
    SDL_Cursor* old = slot;
    slot = cursor;
    // The new cursor is put on screen before the old one is freed, so the one in use is not
    // destroyed under the pointer.
    if (shape == cursor_shape_) apply_cursor();
    if (old) SDL_FreeCursor(old);
    return true;
}

void Input::set_cursor_shape(CursorShape shape) {
    if (shape == CursorShape::Count || shape == cursor_shape_) return;
    // Remembered even when video is down.
    cursor_shape_ = shape;
    apply_cursor();
}

void Input::apply_cursor() {
    if (!video_up()) return;
    const auto i = static_cast<size_t>(cursor_shape_);
    SDL_Cursor* cursor = custom_cursors_[i];
    if (!cursor) {
        // System cursors are made at first use and kept, so changing shapes back and forth creates
        // each one once.
        if (!system_cursors_[i]) system_cursors_[i] = SDL_CreateSystemCursor(system_cursor_for(cursor_shape_));
        cursor = system_cursors_[i];
    }
    if (cursor) SDL_SetCursor(cursor);
}

void Input::set_mouse_visible(bool visible) {
    // Stored even without video, so the wish can still be read back.
    mouse_visible_ = visible;
    if (video_up()) SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
}

void Input::reset() {
    for (auto& [id, pad] : joypads_) {
        if (pad.handle) SDL_GameControllerClose(pad.handle);
    }
    joypads_.clear();
    for (auto* list : {&custom_cursors_, &system_cursors_}) {
        for (SDL_Cursor*& c : *list) {
            // Once video is down the pointers are simply forgotten instead of being passed to SDL.
            if (c && video_up()) SDL_FreeCursor(c);
            c = nullptr;
        }
    }
    // Dropped without release events or signals, so listeners are not told. The frame and step
    // counters go on counting.
    actions_.clear();
    held_.clear();
    queue_.clear();
    window_to_base_ = nullptr;
    mouse_position_ = {};
    mouse_button_mask_ = 0;
    in_physics_ = false;
    repeat_filtered_ = false;
    emulate_touch_ = false;
    mouse_visible_ = true;
    cursor_shape_ = CursorShape::Arrow;
    // Set directly and not through set_last_device(), which would emit a signal.
    last_device_ = DeviceKind::KeyboardMouse;
    last_device_changed.disconnect_all();
    joy_connection_changed.disconnect_all();
}

}  // namespace qm
