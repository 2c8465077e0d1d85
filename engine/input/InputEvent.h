#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Value.h"
#include "engine/input/InputCodes.h"

namespace qm {

enum class InputEventType {
    Key,
    MouseButton,
    MouseMotion,
    JoypadButton,
    JoypadMotion,
    ScreenTouch,
    ScreenDrag,
    Action,
};

// How an event relates to one binding of an action.
struct ActionMatch {
    bool pressed = false;
    // 0..1, the dead zone taken out (stick tilt just past the dead zone gives about 0).
    double strength = 0.0;
    // 0..1 as the device reports it.
    double raw_strength = 0.0;

    // A key or button: full strength while held.
    static ActionMatch button(bool pressed) { return {pressed, pressed ? 1.0 : 0.0, pressed ? 1.0 : 0.0}; }
};

// One thing the player did with a device, or an injected action. Events travel through the
// input router (GUI, nodes' _input, _unhandled_input, then the last pass); a handler that
// acts on one marks it handled, which ends its delivery. Pointer positions are in the
// 1280x720 base-area coordinates.
class InputEvent {
public:
    virtual ~InputEvent() = default;

    virtual InputEventType get_type() const = 0;
    virtual std::unique_ptr<InputEvent> clone() const = 0;
    // A readable form for logs and the console ("Key E", "Joypad Button 0").
    virtual std::string as_text() const = 0;

    // The gamepad's instance number; DEVICE_ALL on a binding means any pad.
    int get_device() const { return device_; }
    void set_device(int device) { device_ = device; }

    virtual bool is_pressed() const { return false; }
    // Whether the input stays engaged after this event (a held button, a stick off centre).
    virtual bool is_holding() const { return is_pressed(); }
    // A key held down long enough that the system repeats it.
    virtual bool is_echo() const { return false; }

    // --- against the input map ---
    bool is_action(const std::string& action, bool exact_match = false) const;
    // Echoes count only when asked for.
    bool is_action_pressed(const std::string& action, bool allow_echo = false, bool exact_match = false) const;
    bool is_action_released(const std::string& action, bool exact_match = false) const;
    double get_action_strength(const std::string& action, bool exact_match = false) const;

    // Whether `event` triggers this binding; fills `out`. A binding without modifiers
    // matches a press with modifiers held unless `exact_match`.
    virtual bool action_match(const InputEvent& event, bool exact_match, double deadzone, ActionMatch& out) const = 0;
    // Two bindings of the same input (the same key with the same modifiers, the same button
    // of the same device, the same axis and direction): what remapping adds and erases.
    virtual bool is_same_binding(const InputEvent& other) const = 0;

    // --- delivery ---
    bool is_handled() const { return handled_; }
    void set_handled(bool handled = true) { handled_ = handled; }

    // --- held inputs (used by Input to keep per-device state) ---
    // A number naming the physical input this event presses or releases (key, button, axis,
    // finger); 0 for events that hold nothing, like motion.
    virtual uint64_t source_key() const { return 0; }
    // The event that lets go of what this one holds (a release, a stick back at rest).
    virtual std::unique_ptr<InputEvent> make_release() const { return nullptr; }

    // --- stored form (key-map file) ---
    // {"type": "key", ...}. Only bindings are meant to be stored: the handled flag is not.
    Value to_value() const;
    // An event of one of the known kinds; null for anything else or for fields that do not fit.
    static std::unique_ptr<InputEvent> from_value(const Value& value);

protected:
    InputEvent() = default;
    InputEvent(const InputEvent&) = default;
    InputEvent& operator=(const InputEvent&) = default;

    // The kind's own fields, beside "type" and "device".
    virtual void write_fields(Value& out) const = 0;
    // Reads them back; false when a field is missing or out of range.
    virtual bool read_fields(const Value& in) = 0;

    static uint64_t make_source_key(InputEventType type, int device, int64_t code);

private:
    int device_ = 0;
    bool handled_ = false;
};

}  // namespace qm
