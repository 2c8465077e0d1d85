#pragma once
#include "engine/core/Node2D.h"

namespace qm {

class AnimatedSprite;

// A raindrop hitting the ground: a short splash that frees itself when it ends. The weather
// adds it at kSplashScale, so its sheet is shown at kShownScale inside.
class WaterSplash : public Node2D {
public:
    static constexpr const char* kSceneName = "src/Weather/WaterSplash";
    static constexpr const char* kSheet = "assets/effects/rain_drop.png";
    static constexpr int kSheetFrames = 4;
    // The sheet's hitting frames.
    static constexpr int kFirstFrame = 2;
    static constexpr int kFrames = 2;
    static constexpr double kFps = 10.0;
    static constexpr double kShownScale = 5.0;

    WaterSplash();

    static void register_scene();
    void _ready() override;

    AnimatedSprite* sprite() const { return sprite_; }

private:
    AnimatedSprite* sprite_ = nullptr;
};

}  // namespace qm
