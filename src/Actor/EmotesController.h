#pragma once
#include "engine/core/Node2D.h"

namespace qm {

class Sprite;
class Timer;

// The bubble over the player's head: shows one emote (a row of the emotes sheet) until told
// to hide it, or for a while.
class EmotesController : public Node2D {
public:
    enum Emote { EXCLAMATION = 0, LOVE = 1, SING = 2, PUZZLED = 3, SWEAT = 4, IDEA = 5, DOT = 6, SUN = 7, SLEEPING = 8 };
    static constexpr const char* kSheet = "assets/effects/emotes.png";
    static constexpr int kColumns = 4;
    static constexpr int kRows = 9;
    // The full bubble of each row, and where it floats above the feet.
    static constexpr int kFullFrame = 2;
    static constexpr Vector2 kBubbleOffset{6.0, -26.0};
    static constexpr Vector2 kAnchor{8.0, 15.0};
    // How long the puzzled look of a failed pull stays up.
    static constexpr double kPuzzledSeconds = 3.0;

    EmotesController();

    void _ready() override;

    // Shown until hidden, or for `seconds` when above 0 (a new emote restarts the time).
    void show_emote(Emote emote, double seconds = 0.0);
    void hide_emote();
    void exclamation() { show_emote(EXCLAMATION); }
    void puzzled() { show_emote(PUZZLED, kPuzzledSeconds); }
    bool is_showing() const;
    // The emote shown last.
    Emote get_emote() const { return emote_; }

private:
    Sprite* bubble_ = nullptr;
    Timer* max_emote_timer_ = nullptr;
    Emote emote_ = EXCLAMATION;
};

}  // namespace qm
