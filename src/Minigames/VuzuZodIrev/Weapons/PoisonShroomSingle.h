/*
 * Declares the mushroom that the weapon configures, places and then leaves to run by itself until
 * it signals its end.
 */
#pragma once
#include "engine/core/Node2D.h"
#include "engine/core/Signal.h"

namespace qm {
class AnimationPlayer;
class AudioStreamPlayer2D;
class Stats;
class Timer;
}  // namespace qm

namespace qm::vuzuzodirev {

class Hurtbox;

// A poison mushroom: sprouts near the player, hurts what walks into its cloud, and withers.
class PoisonShroomSingle : public Node2D {
public:
    static constexpr const char* kSound = "assets/sounds/minigames/mushroom_spawn.wav";
    static constexpr double kSpawnSeconds = 0.4;
    static constexpr double kPoisonSeconds = 0.8;
    static constexpr double kDespawnSeconds = 0.4;
    static constexpr double kRadius = 20.0;

    PoisonShroomSingle();

    void _ready() override;

    // Must be set before the node enters the tree, because _ready starts the timer with it. The
    // fade of kDespawnSeconds comes on top: 3.0 + 0.4 = 3.4 seconds in all.
    double lifetime = 3.0;
    void set_stats(Stats* stats);
    void despawned();

    AnimationPlayer* animation() const { return animation_; }
    Timer* lifetime_timer() const { return lifetime_timer_; }
    Hurtbox* hurtbox() const { return hurtbox_; }

    // Emitted once the fade is over, not when the lifetime runs out.
    Signal<> despawned_signal;

private:
    Hurtbox* hurtbox_ = nullptr;
    AnimationPlayer* animation_ = nullptr;
    Timer* lifetime_timer_ = nullptr;
    AudioStreamPlayer2D* sound_ = nullptr;
};

}  // namespace qm::vuzuzodirev
