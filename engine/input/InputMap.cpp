/*
 * Keeps named actions with their dead zones and bindings, and tells which actions an event
 * triggers. The actions sit in a vector that preserves the order they were added, with index_
 * mapping each name to its position, so a change to the vector must be followed by a matching
 * change to the index. Queries look the action up by name, then ask its bindings in turn through
 * action_match. Bindings are held as shared pointers to const events, which lets lists and stored
 * defaults be copied without copying the events.
 */
#include "engine/input/InputMap.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/MathUtils.h"
#include "engine/input/InputEventAction.h"
#include "engine/input/InputEventJoypadButton.h"
#include "engine/input/InputEventKey.h"

namespace qm {

// The map is created on the first call and shared by all later callers.
InputMap& InputMap::get() {
    static InputMap map;
    return map;
}

// The pointer leads into actions_, so it must not be kept across a call that adds, erases or
// replaces actions.
InputMap::Action* InputMap::find(const std::string& action) {
    auto it = index_.find(action);
    return it == index_.end() ? nullptr : &actions_[it->second];
}

const InputMap::Action* InputMap::find(const std::string& action) const {
    auto it = index_.find(action);
    return it == index_.end() ? nullptr : &actions_[it->second];
}

// Rebuilds the whole index, as needed when positions shift or the vector is replaced.
void InputMap::reindex() {
    index_.clear();
    for (size_t i = 0; i < actions_.size(); ++i) index_[actions_[i].name] = i;
}

bool InputMap::add_action(const std::string& action, double deadzone) {
    if (action.empty()) return false;
    if (has_action(action)) {
        Log::warning("Input action '" + action + "' already exists");
        return false;
    }
    actions_.push_back({action, math::clamp(deadzone, 0.0, 1.0), {}});
    // Appending moves no earlier position, so one new index entry is enough.
    index_[action] = actions_.size() - 1;
    return true;
}

bool InputMap::erase_action(const std::string& action) {
    auto it = index_.find(action);
    if (it == index_.end()) return false;
    actions_.erase(actions_.begin() + static_cast<std::ptrdiff_t>(it->second));
    // Later actions have moved down: erasing position 1 of 4 turns positions 2 and 3 into 1 and 2.
    reindex();
    return true;
}

std::vector<std::string> InputMap::get_actions() const {
    std::vector<std::string> names;
    names.reserve(actions_.size());
    for (const auto& a : actions_) names.push_back(a.name);
    return names;
}

bool InputMap::action_set_deadzone(const std::string& action, double deadzone) {
    Action* a = find(action);
    if (!a) return false;
    a->deadzone = math::clamp(deadzone, 0.0, 1.0);
    return true;
}

double InputMap::action_get_deadzone(const std::string& action) const {
    const Action* a = find(action);
    // An unknown action gives the default dead zone, so the result does not tell whether the
    // action exists.
    return a ? a->deadzone : kDefaultDeadzone;
}

bool InputMap::action_add_event(const std::string& action, const InputEvent& event) {
    Action* a = find(action);
    if (!a) {
        Log::warning("No input action '" + action + "' to bind " + event.as_text() + " to");
        return false;
    }
    for (const auto& e : a->events) {
        // An equivalent binding counts as success and the existing one stays. For a joypad axis
        // only the sign of the value is compared, so -0.5 and -1 on one axis and device are the
        // same binding.
        if (e->is_same_binding(event)) return true;
    }
    auto copy = event.clone();
    // The event may have been handled already when it is captured for binding; the stored copy
    // starts unhandled.
    copy->set_handled(false);
    a->events.push_back(std::move(copy));
    return true;
}

bool InputMap::action_erase_event(const std::string& action, const InputEvent& event) {
    Action* a = find(action);
    if (!a) return false;
    const size_t before = a->events.size();
    std::erase_if(a->events, [&](const std::shared_ptr<const InputEvent>& e) { return e->is_same_binding(event); });
    // The size changes only if a binding was removed, so erasing one that is absent returns false.
    return a->events.size() != before;
}

void InputMap::action_erase_events(const std::string& action) {
    if (Action* a = find(action)) a->events.clear();
}

bool InputMap::action_has_event(const std::string& action, const InputEvent& event) const {
    const Action* a = find(action);
    if (!a) return false;
    return std::any_of(a->events.begin(), a->events.end(),
                       [&](const std::shared_ptr<const InputEvent>& e) { return e->is_same_binding(event); });
}

InputMap::EventList InputMap::action_get_events(const std::string& action) const {
    const Action* a = find(action);
    // Returns a copy of the list, so a caller can go through it while bindings are added or
    // erased.
    return a ? a->events : EventList{};
}

bool InputMap::event_is_action(const InputEvent& event, const std::string& action, bool exact_match) const {
    // True means that the event concerns the action, which includes releases; it does not mean
    // pressed.
    return event_get_action_status(event, action, exact_match, nullptr);
}

bool InputMap::event_get_action_status(const InputEvent& event, const std::string& action, bool exact_match,
                                       ActionMatch* out) const {
    const Action* a = find(action);
    if (!a) return false;
    ActionMatch m;
    bool matched = false;
    // An action event bearing this action's name matches without any binding. One with another
    // name can still match below, through a binding that is itself an action event.
    if (event.get_type() == InputEventType::Action) {
        const auto& ae = static_cast<const InputEventAction&>(event);
        if (ae.get_action() == action) {
            m.pressed = ae.is_pressed();
            m.strength = m.raw_strength = ae.is_pressed() ? ae.get_strength() : 0.0;
            matched = true;
        }
    }
    // The first binding that matches settles the result, so the order of bindings counts when
    // several fit one event.
    for (size_t i = 0; !matched && i < a->events.size(); ++i) {
        matched = a->events[i]->action_match(event, exact_match, a->deadzone, m);
    }
    // `out` is written only on a match, and may be null when the caller needs just the answer.
    if (matched && out) *out = m;
    return matched;
}

std::vector<std::pair<std::string, ActionMatch>> InputMap::match_event(const InputEvent& event) const {
    std::vector<std::pair<std::string, ActionMatch>> matches;
    for (const auto& a : actions_) {
        ActionMatch m;
        // Matching is not exact here, so a Shift+Tab press reports actions bound to Tab as well as
        // those bound to Shift+Tab. Releases are reported too, with pressed false.
        if (event_get_action_status(event, a.name, false, &m)) matches.emplace_back(a.name, m);
    }
    return matches;
}

void InputMap::clear() {
    actions_.clear();
    index_.clear();
}

void InputMap::load_default_actions() {
    struct Default {
        const char* name;
        std::vector<InputEventKey> keys;
        std::vector<int> buttons;
    };
    const std::vector<Default> defaults = {
        {"ui_accept", {{SDLK_RETURN, true}, {SDLK_KP_ENTER, true}, {SDLK_SPACE, true}}, {JOY_BUTTON_BOTTOM}},
        {"ui_select", {{SDLK_SPACE, true}}, {JOY_BUTTON_TOP}},
        {"ui_cancel", {{SDLK_ESCAPE, true}}, {JOY_BUTTON_RIGHT}},
        {"ui_focus_next", {{SDLK_TAB, true}}, {}},
        {"ui_focus_prev", {{SDLK_TAB, true, KEY_MASK_SHIFT}}, {}},
        {"ui_left", {{SDLK_LEFT, true}}, {JOY_BUTTON_DPAD_LEFT}},
        {"ui_right", {{SDLK_RIGHT, true}}, {JOY_BUTTON_DPAD_RIGHT}},
        {"ui_up", {{SDLK_UP, true}}, {JOY_BUTTON_DPAD_UP}},
        {"ui_down", {{SDLK_DOWN, true}}, {JOY_BUTTON_DPAD_DOWN}},
        {"ui_page_up", {{SDLK_PAGEUP, true}}, {}},
        {"ui_page_down", {{SDLK_PAGEDOWN, true}}, {}},
        {"ui_home", {{SDLK_HOME, true}}, {}},
        {"ui_end", {{SDLK_END, true}}, {}},
    };
    for (const auto& d : defaults) {
        // An action that exists already is left whole, including its bindings and dead zone, so
        // calling this again adds nothing to it.
        if (has_action(d.name)) continue;
        add_action(d.name);
        for (const auto& key : d.keys) action_add_event(d.name, key);
        // No device is given, so these buttons work from any gamepad.
        for (int button : d.buttons) action_add_event(d.name, InputEventJoypadButton(button, true));
    }
}

// Copies names, dead zones and binding lists; later changes to the live actions do not reach this
// copy.
void InputMap::store_as_defaults() { defaults_ = actions_; }

void InputMap::restore_defaults() {
    actions_ = defaults_;
    // The index still describes the replaced actions until it is rebuilt.
    reindex();
}

}  // namespace qm
