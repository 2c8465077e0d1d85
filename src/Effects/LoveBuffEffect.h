#pragma once
#include "engine/core/Node2D.h"

namespace qm {

class AnimationPlayer;
class Sprite;

// Hearts rising over the player while a LOVE buff lasts.
class LoveBuffEffect : public Node2D {
public:
    static constexpr const char* kSceneName = "src/Effects/LoveBuffEffect";
    static constexpr const char* kSheet = "assets/effects/hearts.png";
    static constexpr int kFrames = 4;
    static constexpr double kLoopSeconds = 1.2;
    // The hearts rise from the shoulder over the head.
    static constexpr Vector2 kStart{-7.0, -18.0};
    static constexpr Vector2 kEnd{-7.0, -32.0};

    LoveBuffEffect();

    static void register_scene();

    AnimationPlayer* get_animation() const { return animation_; }

private:
    Sprite* hearts_ = nullptr;
    AnimationPlayer* animation_ = nullptr;
};

}  // namespace qm
