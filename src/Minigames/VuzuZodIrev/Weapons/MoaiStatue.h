/*
 * Declares the statue as a body of its own that holds weak references to the stats and the player,
 * since it owns neither.
 */
#pragma once
#include <optional>

#include "engine/core/WeakRef.h"
#include "engine/physics/KinematicBody.h"

namespace qm {
class AnimationPlayer;
class AudioStreamPlayer2D;
class CollisionShape;
class Sprite;
class Stats;
class Timer;
}  // namespace qm

namespace qm::vuzuzodirev {

class Hurtbox;
class Player;

// The stone statue: every hop period it jumps to where the player stood and lands hard.
class MoaiStatue : public KinematicBody {
public:
    static constexpr const char* kSound = "assets/sounds/minigames/statue_land.wav";
    static constexpr double speed = 140.0;
    // Full speed is reached from rest in 140 / 500 = 0.28 seconds.
    static constexpr double acceleration = 500.0;
    static constexpr double decceleration = 500.0;
    // Used while no stats are set.
    static constexpr double kDefaultPeriod = 3.0;
    static constexpr double kArrive = 10.0;
    static constexpr double kJumpSeconds = 1.0;
    static constexpr double kJumpHeight = 16.0;
    // Measured in animation time: at a playback speed of 1.5 it lasts 0.08 seconds.
    static constexpr double kHitWindow = 0.12;
    static constexpr double kRadius = 18.0;

    MoaiStatue();

    void _ready() override;
    void _physics_process(double delta) override;

    WeakRef<Stats> stats;
    WeakRef<Player> player;
    // Empty means that the statue is braking or standing. It is set at take-off and cleared within
    // kArrive of the spot.
    std::optional<Vector2> target;
    Vector2 velocity;

    // Reads the stats' speed field, which here holds the seconds to wait between hops and not a
    // speed of movement.
    double hop_period() const;
    // The jump's playback speed for a hop period: 3 / (2 × period), within 1.0 and 1.6.
    static double jump_speed(double period);
    // Called by the jump animation at the landing. It keeps the cycle going by restarting the
    // timer.
    void ground_hit();
    void _on_JumpTimer_timeout();

    Timer* jump_timer() const { return jump_timer_; }
    AnimationPlayer* animation() const { return animation_; }
    Sprite* sprite() const { return sprite_; }

private:
    Sprite* sprite_ = nullptr;
    Hurtbox* hurtbox_ = nullptr;
    CollisionShape* shape_ = nullptr;
    Timer* jump_timer_ = nullptr;
    AnimationPlayer* animation_ = nullptr;
    AudioStreamPlayer2D* sound_ = nullptr;
};

}  // namespace qm::vuzuzodirev
