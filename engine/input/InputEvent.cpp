/*
 * Holds the parts of an input event that do not depend on its kind: questions about actions, the
 * stored form and the key that names a held input. The action questions keep no result here; each
 * asks the InputMap singleton again and reads the ActionMatch it fills. Storing and loading share
 * one name table, and the fields of a kind go through its own write_fields and read_fields.
 */
#include "engine/input/InputEvent.h"

#include "engine/input/InputEventAction.h"
#include "engine/input/InputEventJoypadButton.h"
#include "engine/input/InputEventJoypadMotion.h"
#include "engine/input/InputEventKey.h"
#include "engine/input/InputEventMouseButton.h"
#include "engine/input/InputEventMouseMotion.h"
#include "engine/input/InputEventScreenDrag.h"
#include "engine/input/InputEventScreenTouch.h"
#include "engine/input/InputMap.h"
#include "engine/input/InputValueFields.h"

namespace qm {

namespace {

// Gamepad instance numbers grow with every connection; a stored one beyond this is damage.
constexpr int64_t kMaxDevice = 1 << 20;

// Read in both directions: to_value looks up the name by type, from_value the type by name. A new
// kind needs a row here and a case in make_event, or its stored form will not load.
struct KindName {
    InputEventType type;
    const char* name;
};

// The stored names of the event kinds; a stored event of any other name is refused.
constexpr KindName kKindNames[] = {
    {InputEventType::Key, "key"},
    {InputEventType::MouseButton, "mouse_button"},
    {InputEventType::MouseMotion, "mouse_motion"},
    {InputEventType::JoypadButton, "joypad_button"},
    {InputEventType::JoypadMotion, "joypad_motion"},
    {InputEventType::ScreenTouch, "screen_touch"},
    {InputEventType::ScreenDrag, "screen_drag"},
    {InputEventType::Action, "action"},
};

std::unique_ptr<InputEvent> make_event(InputEventType type) {
    switch (type) {
        case InputEventType::Key: return std::make_unique<InputEventKey>();
        case InputEventType::MouseButton: return std::make_unique<InputEventMouseButton>();
        case InputEventType::MouseMotion: return std::make_unique<InputEventMouseMotion>();
        case InputEventType::JoypadButton: return std::make_unique<InputEventJoypadButton>();
        case InputEventType::JoypadMotion: return std::make_unique<InputEventJoypadMotion>();
        case InputEventType::ScreenTouch: return std::make_unique<InputEventScreenTouch>();
        case InputEventType::ScreenDrag: return std::make_unique<InputEventScreenDrag>();
        case InputEventType::Action: return std::make_unique<InputEventAction>();
    }
    // Reached only by a value outside the cases above; from_value then refuses the event.
    return nullptr;
}

}  // namespace

bool InputEvent::is_action(const std::string& action, bool exact_match) const {
    return InputMap::get().event_is_action(*this, action, exact_match);
}

bool InputEvent::is_action_pressed(const std::string& action, bool allow_echo, bool exact_match) const {
    ActionMatch m;
    if (!InputMap::get().event_get_action_status(*this, action, exact_match, &m)) return false;
    // A repeat of a held key still matches the action, so it is dropped here unless echoes are
    // allowed.
    return m.pressed && (allow_echo || !is_echo());
}

bool InputEvent::is_action_released(const std::string& action, bool exact_match) const {
    ActionMatch m;
    // Not the opposite of is_action_pressed: an event that does not match the action is neither,
    // and a filtered echo is neither too.
    return InputMap::get().event_get_action_status(*this, action, exact_match, &m) && !m.pressed;
}

double InputEvent::get_action_strength(const std::string& action, bool exact_match) const {
    ActionMatch m;
    return InputMap::get().event_get_action_status(*this, action, exact_match, &m) ? m.strength : 0.0;
}

Value InputEvent::to_value() const {
    Value out = Value::object();
    for (const auto& kind : kKindNames) {
        if (kind.type == get_type()) out["type"] = kind.name;
    }
    out["device"] = device_;
    write_fields(out);
    return out;
}

std::unique_ptr<InputEvent> InputEvent::from_value(const Value& value) {
    if (!value.is_object()) return nullptr;
    auto type = value.find("type");
    if (type == value.end() || !type->is_string()) return nullptr;
    std::unique_ptr<InputEvent> event;
    for (const auto& kind : kKindNames) {
        if (type->get<std::string>() == kind.name) event = make_event(kind.type);
    }
    if (!event) return nullptr;
    int64_t device = 0;
    if (!InputValueFields::read_int(value, "device", DEVICE_ALL, kMaxDevice, device, 0)) return nullptr;
    event->set_device(static_cast<int>(device));
    // The device is already set when the kind reads its fields. If they do not fit, the
    // half-filled event is destroyed and the caller gets null.
    if (!event->read_fields(value)) return nullptr;
    return event;
}

uint64_t InputEvent::make_source_key(InputEventType type, int device, int64_t code) {
    // Kind plus one sits from bit 56, 16 bits of device from bit 40, the code below. The plus one
    // keeps the key from being 0, which means "holds nothing", even for Key, whose value is 0. The
    // masks stop a negative device or code from spilling into its neighbours: DEVICE_ALL becomes
    // 0xFFFF. JoypadButton (3), device 1, code 0 gives 0x0400010000000000.
    return (static_cast<uint64_t>(type) + 1) << 56 | (static_cast<uint64_t>(device) & 0xFFFFu) << 40 |
           (static_cast<uint64_t>(code) & 0xFFFFFFFFFFull);
}

}  // namespace qm
