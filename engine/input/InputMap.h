#pragma once
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/input/InputEvent.h"

namespace qm {

// The named actions of the game and the inputs bound to each ("ui_accept": Enter, Space,
// gamepad button 0). Bindings can be listed, added and erased while the game runs (the
// player's remapping); actions keep the order they were added in.
class InputMap {
public:
    // How far a stick or trigger must move before its action counts as pressed.
    static constexpr double kDefaultDeadzone = 0.5;

    using EventList = std::vector<std::shared_ptr<const InputEvent>>;

    static InputMap& get();

    // False (with a line) when the action already exists.
    bool add_action(const std::string& action, double deadzone = kDefaultDeadzone);
    bool erase_action(const std::string& action);
    bool has_action(const std::string& action) const { return index_.count(action) != 0; }
    std::vector<std::string> get_actions() const;

    bool action_set_deadzone(const std::string& action, double deadzone);
    double action_get_deadzone(const std::string& action) const;

    // The binding is copied; one already bound (same input) is not added twice.
    bool action_add_event(const std::string& action, const InputEvent& event);
    // Removes the bindings of the same input; false when there was none.
    bool action_erase_event(const std::string& action, const InputEvent& event);
    void action_erase_events(const std::string& action);
    bool action_has_event(const std::string& action, const InputEvent& event) const;
    // A copy of the bindings in their order; stays valid while the map changes.
    EventList action_get_events(const std::string& action) const;

    bool event_is_action(const InputEvent& event, const std::string& action, bool exact_match = false) const;
    // Whether the event belongs to the action, and how (pressed, strength).
    bool event_get_action_status(const InputEvent& event, const std::string& action, bool exact_match,
                                 ActionMatch* out) const;

    // Every action the event belongs to, in the map's order, with how it matched.
    std::vector<std::pair<std::string, ActionMatch>> match_event(const InputEvent& event) const;

    // Removes every action.
    void clear();
    // The interface actions every menu relies on: ui_accept, ui_select, ui_cancel,
    // ui_focus_next, ui_focus_prev, ui_left, ui_right, ui_up, ui_down, ui_page_up,
    // ui_page_down, ui_home, ui_end. Existing actions of those names are left as they are.
    void load_default_actions();
    // Remembers the map as it stands as the game's defaults, which restore_defaults brings back
    // (the controls screen's reset).
    void store_as_defaults();
    void restore_defaults();

private:
    struct Action {
        std::string name;
        double deadzone = kDefaultDeadzone;
        EventList events;
    };

    Action* find(const std::string& action);
    const Action* find(const std::string& action) const;
    void reindex();

    std::vector<Action> actions_;
    std::unordered_map<std::string, size_t> index_;
    std::vector<Action> defaults_;
};

}  // namespace qm
