/*
 * Moves an action's key or pad button to a new one, together with the actions linked to it, and
 * keeps the live input map in step with the JSON copy in `keymaps` that goes to disk. At start the
 * live map is first copied into `keymaps`, then the file is laid over both, action by action. A
 * remap edits only the live map; finish_remap() then copies it back into `keymaps`, emits the
 * signal and writes the file.
 */
#include "Utils/Keymaps.h"

#include <algorithm>
#include <array>
#include <memory>

#include "engine/core/FileAccess.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/SafeSave.h"
#include "engine/input/InputEventJoypadButton.h"
#include "engine/input/InputEventKey.h"
#include "engine/input/InputMap.h"

namespace qm {

namespace {

// Actions that always share their bindings.
const std::vector<std::string> kLinkedKeys = {"ui_interact", "ui_accept", "ui_skip_dialog"};
// Pads link more actions than keys do: ui_select moves alone on the keyboard but takes
// ui_select_tool along on a pad. No action stands in two groups, so the first match in joy_group()
// is the only one.
const std::array<std::vector<std::string>, 3> kLinkedButtons = {{
    {"ui_interact", "ui_accept", "ui_skip_dialog"},
    {"ui_select", "ui_select_tool"},
    {"ui_cancel", "ui_improved_action"},
}};

std::string file_path() { return Paths::user_file(Keymaps::kFileName); }

bool contains(const std::vector<std::string>& list, const std::string& action) {
    return std::find(list.begin(), list.end(), action) != list.end();
}

// The file's list as events, or nothing when any entry is not a stored event.
std::optional<std::vector<std::unique_ptr<InputEvent>>> stored_events(const Value& list) {
    // An empty list is valid and gives no events, so an action saved without bindings is loaded
    // without any.
    if (!list.is_array()) return std::nullopt;
    std::vector<std::unique_ptr<InputEvent>> events;
    for (const Value& entry : list) {
        std::unique_ptr<InputEvent> event = InputEvent::from_value(entry);
        if (!event) return std::nullopt;
        events.push_back(std::move(event));
    }
    return events;
}

// Moves every action of `group` from one binding to another (built by `make`), and an action
// outside the group that holds exactly the new one takes the old one in exchange. `holds`
// tells whether a binding of another action is exactly the new one.
template <typename Make, typename Holds>
void replace_in_group(const std::vector<std::string>& group, Make make, Holds holds) {
    InputMap& map = InputMap::get();
    const auto old_event = make(true);
    const auto new_event = make(false);
    // Say the ui_interact group moves from E to F while ui_cancel holds F. The first pass gives
    // ui_cancel E in place of F; the later passes no longer find F there and only move the
    // remaining members of the group.
    for (const std::string& action : group) {
        for (const std::string& other : map.get_actions()) {
            if (contains(group, other)) continue;
            bool held = false;
            for (const auto& event : map.action_get_events(other)) held = held || holds(*event);
            if (!held) continue;
            // Only the clashing binding is exchanged; the other action keeps its remaining ones.
            map.action_erase_event(other, new_event);
            map.action_add_event(other, old_event);
        }
        map.action_erase_event(action, old_event);
        map.action_add_event(action, new_event);
    }
}

}  // namespace

Keymaps::Keymaps() : Node(kName) { keymaps = Json::object(0); }

void Keymaps::_ready() {
    // The copy must come first: load_keymaps() walks the entries of `keymaps`, and with none there
    // it would take nothing from the file.
    update_keymaps();
    load_keymaps();
}

std::vector<std::string> Keymaps::key_group(const std::string& action) {
    if (contains(kLinkedKeys, action)) return kLinkedKeys;
    return {action};
}

std::vector<std::string> Keymaps::joy_group(const std::string& action) {
    for (const auto& group : kLinkedButtons) {
        if (contains(group, action)) return group;
    }
    return {action};
}

void Keymaps::update_keymaps() {
    const InputMap& map = InputMap::get();
    // Each action's list is replaced as a whole, while an entry that is no action, such as
    // "_version", stays.
    for (const std::string& action : map.get_actions()) {
        Value list = Json::array(0);
        for (const auto& event : map.action_get_events(action)) list.push_back(event->to_value());
        keymaps[action] = std::move(list);
    }
}

void Keymaps::load_keymaps() {
    const std::string path = file_path();
    std::string text;
    const FileAccess::UserRead read = FileAccess::read_user_file(path, kMaxFileBytes, text);
    if (read == FileAccess::UserRead::NotFound) return;
    std::optional<Value> parsed;
    // Any read result other than Ok leaves `parsed` empty and so ends in the same warning as
    // broken JSON.
    if (read == FileAccess::UserRead::Ok) parsed = Json::parse(text);
    if (!parsed || !parsed->is_object()) {
        // Kept as it is until a remap writes a sound one: the player may want it back.
        Log::warning(std::string("'") + kFileName + "' is not a key-map object; the default keys are used");
        return;
    }
    const auto stored_version = parsed->find(kVersionKey);
    // The end test stands first because the later ones read through the iterator. A missing,
    // non-numeric or different version deletes the file, whereas one that does not parse is kept.
    if (stored_version == parsed->end() || !stored_version->is_number() ||
        stored_version->get<double>() != version) {
        SafeSave::remove(path);
        return;
    }
    InputMap& map = InputMap::get();
    for (auto it = keymaps.begin(); it != keymaps.end(); ++it) {
        const std::string& action = it.key();
        if (action == kVersionKey || !map.has_action(action)) continue;
        const auto stored = parsed->find(action);
        // An action the file does not name keeps its defaults.
        if (stored == parsed->end()) continue;
        auto events = stored_events(*stored);
        if (!events) {
            Log::warning("'" + std::string(kFileName) + "': the keys of '" + action + "' are not bindings; its defaults stay");
            continue;
        }
        // Cleared only once the whole list has been decoded, so a bad entry cannot leave the
        // action half bound. The stored list replaces the defaults rather than adding to them.
        map.action_erase_events(action);
        Value list = Json::array(events->size());
        for (const auto& event : *events) {
            map.action_add_event(action, *event);
            list.push_back(event->to_value());
        }
        *it = std::move(list);
    }
}

bool Keymaps::save_keymaps() {
    // Stamped before writing, since load_keymaps() deletes a file without this number.
    keymaps[kVersionKey] = version;
    if (!SafeSave::write(file_path(), Json::stringify(keymaps) + "\n")) {
        Log::warning(std::string("the key maps could not be written to '") + kFileName + "'");
        return false;
    }
    return true;
}

void Keymaps::remap_keys(const std::string& target_action, Keycode old_key, Keycode new_key) {
    replace_in_group(
        key_group(target_action), [&](bool old) { return InputEventKey(old ? old_key : new_key, true); },
        [&](const InputEvent& event) {
            const auto* key = dynamic_cast<const InputEventKey*>(&event);
            // The code is compared with its modifiers included, so Ctrl+F does not count as
            // holding F. A pad binding fails the cast and never clashes with a key.
            return key && key->get_keycode_with_modifiers() == static_cast<int64_t>(new_key);
        });
    finish_remap();
}

void Keymaps::remap_joy_keys(const std::string& target_action, int old_button, int new_button) {
    replace_in_group(
        joy_group(target_action),
        [&](bool old) { return InputEventJoypadButton(old ? old_button : new_button, true); },
        [&](const InputEvent& event) {
            const auto* button = dynamic_cast<const InputEventJoypadButton*>(&event);
            return button && button->get_button_index() == new_button;
        });
    finish_remap();
}

void Keymaps::finish_remap() {
    // `keymaps` is refreshed first because both the listeners and the save may read it; the
    // listeners run before the file is written.
    update_keymaps();
    keymaps_changed.emit();
    save_keymaps();
}

void Keymaps::reset_keymaps() {
    InputMap::get().restore_defaults();
    keymaps_changed.emit();
    SafeSave::remove(file_path());
}

}  // namespace qm
