#pragma once

namespace qm {

// The game's input actions with their default keys and buttons: the menus' own, then the
// player's (walking, running, tools, the backpack, the tool wheel), then those of dialogue,
// cutscenes, pictures and the developer console. The result becomes the defaults the controls
// screen resets to, and the names a script's steps may press.
void add_game_actions();

}  // namespace qm
