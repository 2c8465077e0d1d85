#pragma once
#include "engine/core/Node2D.h"

namespace qm {
class AnimationPlayer;
class AudioStreamPlayer2D;
class CollisionShape;
class Stats;
class Timer;
}  // namespace qm

namespace qm::vuzuzodirev {

class Hurtbox;

// A falling star shard: after its delay it drops from the sky and hits where it lands.
class StarfireShard : public Node2D {
public:
    static constexpr const char* kSound = "assets/sounds/minigames/shard_drop.wav";
    static constexpr double kDropSeconds = 0.6;
    static constexpr double kImpact = 0.4;
    static constexpr double kHitWindow = 0.1;
    static constexpr double kFallHeight = 600.0;
    // The piece is scaled small (0.1 to 0.35); its picture is drawn this much larger.
    static constexpr double kPictureScale = 4.0;
    static constexpr double kRadius = 40.0;

    StarfireShard();

    void _ready() override;

    double delay = 0.0;
    void set_stats(Stats* stats);
    void _on_drop_ends();

    Hurtbox* hurtbox() const { return hurtbox_; }
    AnimationPlayer* animation() const { return animation_; }
    Timer* delay_timer() const { return delay_timer_; }

private:
    Hurtbox* hurtbox_ = nullptr;
    CollisionShape* shape_ = nullptr;
    AnimationPlayer* animation_ = nullptr;
    Timer* delay_timer_ = nullptr;
    AudioStreamPlayer2D* sound_ = nullptr;
};

}  // namespace qm::vuzuzodirev
