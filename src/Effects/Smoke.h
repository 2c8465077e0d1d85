#pragma once
#include "engine/core/Node2D.h"

namespace qm {

class AnimatedSprite;

// Puffs of smoke where a stone is hit or breaks: a small puff, a big one, or a bigger one. It
// frees itself when the puff it plays has ended.
class Smoke : public Node2D {
public:
    static constexpr const char* kSceneName = "Smoke";
    static constexpr const char* kSheet = "assets/effects/smoke.png";
    static constexpr int kSheetFrames = 6;
    // The small puff is the sheet's first four frames; the big kinds play all six, scaled up.
    static constexpr int kSmallPuffFrames = 4;
    static constexpr double kSmallFps = 12.0;
    static constexpr double kBigFps = 10.0;
    static constexpr double kBigScale = 1.5;
    static constexpr double kBiggerScale = 2.0;

    Smoke();

    static void register_scene();

    // "smoke1", "smoke2" and "smoke3".
    void smoke_up();
    void big_smoke();
    void big_smoke2();

    AnimatedSprite* get_sprite() const { return sprite_; }

private:
    void play(const char* animation, double scale);

    AnimatedSprite* sprite_ = nullptr;
};

}  // namespace qm
