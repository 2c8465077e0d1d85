#pragma once
#include <string>

namespace qm {

class LevelGenerator;

// A developer's way straight into a cutscene: a debug build with the menus skipped plays the
// scene named by "custom/debug/cutscene". "OpeningCutscene" plays before the island is
// generated, as for a new home level; a level cutscene plays when the level's loading ends,
// its conditions unchecked, with the origin, actors and ids its trigger or the level gives it
// (the ids of the first supply crate). Any other name prints a line.
class CutsceneDebugRoad {
public:
    static constexpr const char* kSetting = "custom/debug/cutscene";
    static constexpr const char* kOpening = "OpeningCutscene";

    // The asked-for name; "" outside a debug build with the menus skipped.
    static std::string requested();
    static bool wants_opening() { return requested() == kOpening; }
    static void play_level_cutscene(LevelGenerator& level);
};

}  // namespace qm
