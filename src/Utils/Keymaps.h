#pragma once
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Signal.h"
#include "engine/core/Value.h"
#include "engine/input/InputCodes.h"

namespace qm {

// The player's bindings beyond the game's defaults: a remap moves an action (and the actions
// linked to it) to a new key or pad face button, a conflicting action takes the old one in
// exchange, and the whole input map is kept in "keymaps.cfg" of the user directory, one JSON
// object of each action's bindings in the engine's stored event form and "_version". The file
// is read once at start; Reset brings the defaults back and deletes it.
class Keymaps : public Node {
public:
    static constexpr const char* kName = "Keymaps";
    static constexpr const char* kFileName = "keymaps.cfg";
    static constexpr const char* kVersionKey = "_version";
    static constexpr double version = 1.0;
    // A key-map file is a few kilobytes; anything past this is not one.
    static constexpr size_t kMaxFileBytes = size_t{1} << 20;

    Keymaps();

    void _ready() override;

    // Every action of the input map to the list of its bindings in stored form; after the first
    // save also "_version".
    Value keymaps;

    // Moves `target_action` with its linked key actions from `old_key` to `new_key` (no
    // modifiers); an action holding exactly `new_key` gets `old_key` in exchange. Saves.
    void remap_keys(const std::string& target_action, Keycode old_key, Keycode new_key);
    // The same for pad button numbers, with the pad's link groups.
    void remap_joy_keys(const std::string& target_action, int old_button, int new_button);
    // The game's default bindings again; the file (and its backup) deleted. `keymaps` is
    // refreshed at the next remap.
    void reset_keymaps();

    void update_keymaps();
    void load_keymaps();
    bool save_keymaps();

    // The actions remapped together with `action`: its key group, or its pad group.
    static std::vector<std::string> key_group(const std::string& action);
    static std::vector<std::string> joy_group(const std::string& action);

    Signal<> keymaps_changed;

private:
    void finish_remap();
};

}  // namespace qm
