#pragma once

namespace qm {

// The game's input actions with their default keys and buttons: the menus' own, then the
// player's (walking, running, tools, the backpack, the tool wheel). The result becomes the
// defaults the controls screen resets to.
void add_game_actions();

}  // namespace qm
