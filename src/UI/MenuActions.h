#pragma once

namespace qm {

// The input actions of the menus beyond the engine's "ui_..." set, with their default keys
// and gamepad buttons: the pause key, the page keys, the world map's accept and custom-island
// keys and the left stick's four directions. Actions that already exist keep their bindings.
class MenuActions {
public:
    static void add_defaults();
};

}  // namespace qm
