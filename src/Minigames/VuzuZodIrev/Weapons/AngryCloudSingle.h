/*
 * Declares a cloud that its weapon configures through public fields and that then runs by itself
 * on its timers.
 */
#pragma once
#include "engine/core/Node2D.h"
#include "engine/core/WeakRef.h"

namespace qm {
class AnimationPlayer;
class AudioStreamPlayer2D;
class CollisionShape;
class Stats;
class Timer;
}  // namespace qm

namespace qm::vuzuzodirev {

class Hurtbox;

// One angry cloud: rides its point around the player and strikes the ground below it now and
// then.
class AngryCloudSingle : public Node2D {
public:
    static constexpr const char* kSound = "assets/sounds/minigames/cloud_strike.wav";
    static constexpr const char* kBurstColor = "#cbe0de";
    static constexpr double kStrikeEvery = 1.2;
    static constexpr double kStrikeSeconds = 0.6;
    // The moment of the hit within the clip; kBolt + kHitWindow must stay within kStrikeSeconds,
    // or the key that closes the hit shape falls past the end.
    static constexpr double kBolt = 0.3;
    static constexpr double kHitWindow = 0.15;
    static constexpr double kRadius = 14.0;

    AngryCloudSingle();

    void _ready() override;
    void _physics_process(double delta) override;

    void set_stats(Stats* stats);
    // Weak, because the point belongs to the weapon, which may go first.
    WeakRef<Node2D> pivot;
    bool enabled = false;
    // Read once in _ready, so it has to be set before the cloud enters the tree.
    double delay = 0.0;
    double strike_speed = 1.0;

    void play_sound();
    void strike_ground();

    Hurtbox* hurtbox() const { return hurtbox_; }
    Timer* strike_timer() const { return strike_timer_; }
    AnimationPlayer* animation() const { return animation_; }

private:
    Hurtbox* hurtbox_ = nullptr;
    CollisionShape* shape_ = nullptr;
    Timer* delay_timer_ = nullptr;
    Timer* strike_timer_ = nullptr;
    AnimationPlayer* animation_ = nullptr;
    AudioStreamPlayer2D* sound_ = nullptr;
};

}  // namespace qm::vuzuzodirev
