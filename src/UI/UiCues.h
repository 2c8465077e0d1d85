#pragma once
#include <string>

namespace qm {

// The menus' sounds by cue name ("focus", "click", "switch", "popup", "popdown", "error",
// "pop_remove"), played through the game's sound cues; quiet when they are not there (tests of
// a single screen).
class UiCues {
public:
    static void play(const std::string& cue);
    // The next focus sound is swallowed (a screen that moves the focus itself as it opens).
    static void surpress_focus();
};

}  // namespace qm
