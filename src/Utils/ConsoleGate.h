#pragma once

namespace qm {

// Whether the developer console is open, which keeps the player's emote keys and fan still.
// The console is not in the game yet, so it counts as closed.
inline bool console_open() { return false; }

}  // namespace qm
