#pragma once

namespace qm {

class Node;

// The developer's road straight into a minigame: a debug build with "custom/debug/skip_menus"
// and "custom/debug/minigame" naming a minigame ("VuzuZodIrevMinigame") starts that minigame
// under `Game` in place of a level, with the sound on and no island behind it.
class MinigameDebugRoad {
public:
    static constexpr const char* kSetting = "custom/debug/minigame";
    static constexpr const char* kScenePrefix = "src/Minigames/";

    static void declare_settings();
    // Puts the named minigame under `game` and answers true; false (with a line for a name no
    // scene answers to) when the road is not asked for, so the game starts as usual.
    static bool take(Node* game);
};

}  // namespace qm
