#pragma once
#include <functional>

namespace qm {

class Node;

// The title flow's use of the screen transitions: uncovering the screen, covering it with a
// fade or a scene-change transition, and whether one plays. `then` runs once the cover is
// complete, in a later frame, unless `owner` has been freed by then.
class ScreenCover {
public:
    static void fade_in();
    static void fade_out(Node* owner, std::function<void()> then);
    // The scene change into a game: one of the four masks in "Wheatfield".
    static void pick_transition_out(Node* owner, std::function<void()> then);
    // The way back to the title: the zig-zag wipe in "Wheatfield".
    static void transition_out(Node* owner, std::function<void()> then);
    static bool is_playing();
};

}  // namespace qm
