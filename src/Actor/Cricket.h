#pragma once
#include <memory>

#include "engine/core/Node2D.h"

namespace qm {

class AnimationPlayer;
class PointLight2D;
class Sprite;
class Tween;

// A cricket glowing in the grass by a tree or bush on a clear night; it blinks softly and
// `despawn` fades it away in a second before it frees itself.
class Cricket : public Node2D {
public:
    static constexpr const char* kSceneName = "src/Actor/Cricket";
    static constexpr const char* kGroup = "Cricket";
    static constexpr const char* kSheet = "assets/creatures/cricket.png";
    static constexpr const char* kGlowTexture = "assets/lights/light_soft.png";
    static constexpr double kDespawnSeconds = 1.0;
    static constexpr double kFadeInSeconds = 1.0;
    // The glow: a small green-gold spot that blinks once every kBlinkSeconds, from a start
    // each cricket draws for itself so that a bush's crickets do not blink together.
    static constexpr double kGlowScale = 0.12;
    static constexpr double kBlinkSeconds = 2.4;
    static constexpr double kBlinkOn = 1.4;
    static constexpr double kDimEnergy = 0.25;

    Cricket();

    static void register_scene();

    void _ready() override;

    // Fades out in kDespawnSeconds, then frees itself.
    void despawn();
    bool is_despawning() const { return despawning_; }

    PointLight2D* get_glow() const { return glow_; }

private:
    Sprite* sprite_ = nullptr;
    PointLight2D* glow_ = nullptr;
    AnimationPlayer* animation_player_ = nullptr;
    std::shared_ptr<Tween> tween_;
    bool despawning_ = false;
};

}  // namespace qm
