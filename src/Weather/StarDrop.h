#pragma once
#include "engine/core/Node2D.h"

namespace qm {

class AnimationPlayer;
class AudioStreamPlayer2D;
class Line2D;
class Sprite;

// A falling star: it streaks down onto its spot, may leave a star fruit there and frees itself
// when its "drop" animation ends. The weather adds it at kStarScale, so its parts are laid out
// at kShownScale inside.
class StarDrop : public Node2D {
public:
    static constexpr const char* kSceneName = "src/Weather/StarDrop";
    static constexpr const char* kSheet = "assets/effects/star.png";
    static constexpr const char* kDropSound = "assets/sounds/world/star_drop.wav";
    static constexpr double kShownScale = 12.5;
    // The fall, in the level's pixels: from up and to the right down onto the spot.
    static constexpr double kFallFromX = 40.0;
    static constexpr double kFallFromY = -120.0;
    static constexpr double kFallSeconds = 0.9;
    static constexpr double kFadeSeconds = 0.5;
    static constexpr double kTrailLength = 0.35;
    static constexpr double kPitchMin = 0.8;
    static constexpr double kPitchMax = 1.2;
    // Where the star fruit lands from the star.
    static constexpr double kFruitOffsetX = -16.0;
    static constexpr double kFruitOffsetY = 8.0;

    StarDrop();

    static void register_scene();
    void _ready() override;
    // The end of the fall: maybe a star fruit, and the drop sound.
    void _on_drop_ends();

    AnimationPlayer* animation_player() const { return player_; }

private:
    // Places the star and its trail `t` (0 to 1) of the way down.
    void set_fall(double t);

    Sprite* star_ = nullptr;
    Line2D* trail_ = nullptr;
    AudioStreamPlayer2D* sound_ = nullptr;
    AnimationPlayer* player_ = nullptr;
};

}  // namespace qm
