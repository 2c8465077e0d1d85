#pragma once
#include <string_view>

namespace qm {

// Plays one of the game's named sound cues ("place", "ground_hit", "swoosh", "water",
// "error", "suck", "upgrade", "focus", "popup", "popdown").
void play_cue(std::string_view cue);

}  // namespace qm
