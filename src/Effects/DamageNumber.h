#pragma once
#include "engine/core/Node2D.h"
#include "engine/core/Vector2.h"

namespace qm {

class AnimationPlayer;
class Label;

// The number that jumps off an enemy of the arena when it is hit: it flies up at a random
// slant, slows, falls back and fades; its "spawn" animation frees it at its end.
class DamageNumber : public Node2D {
public:
    static constexpr const char* kSceneName = "DamageNumber";
    static constexpr const char* kSpawnAnimation = "spawn";
    // Each number's own draws.
    static constexpr double kSpeedMin = 1.0;
    static constexpr double kSpeedMax = 1.5;
    static constexpr double kOffset = 5.0;
    static constexpr double kVelocityX = 25.0;
    static constexpr double kVelocityYMin = -200.0;
    static constexpr double kVelocityYMax = -150.0;
    static constexpr double kGravityMin = 900.0;
    static constexpr double kGravityMax = 1100.0;
    // The "spawn" animation at speed 1: a quick swell, then a fade over its last part.
    static constexpr double kSpawnSeconds = 0.8;
    static constexpr double kSwellSeconds = 0.1;
    static constexpr double kSwellScale = 1.4;
    static constexpr double kFadeSeconds = 0.3;
    static constexpr int kFontSize = 16;

    DamageNumber();

    static void register_scene();

    void _ready() override;
    void _physics_process(double delta) override;

    // Frees the number (the end of its animation calls it).
    void despawn();

    int value = 0;
    Vector2 velocity;
    double gravity = 0.0;

    Label* get_label() const { return label_; }
    AnimationPlayer* get_animation_player() const { return animation_; }

private:
    Label* label_ = nullptr;
    AnimationPlayer* animation_ = nullptr;
};

}  // namespace qm
