#pragma once
#include "engine/core/Node2D.h"

namespace qm {

class AnimationPlayer;
class AudioStreamPlayer;
class Sprite;
class Timer;

// The walkie-talkie the player carries for the story's calls: it shakes and rings again and
// again until the call is answered.
class WalkieTalkie : public Node2D {
public:
    static constexpr const char* kSheet = "assets/player/walkie_talkie.png";
    static constexpr const char* kRingSound = "assets/sounds/player/walkie_ring.wav";
    static constexpr int kFrames = 3;
    // Beside the player's head, and how often it rings.
    static constexpr Vector2 kOffset{9.0, -22.0};
    static constexpr double kRingSeconds = 1.2;
    static constexpr double kShakeSeconds = 0.9;
    static constexpr double kResetSeconds = 0.05;

    WalkieTalkie();

    bool ringing = false;

    void _ready() override;
    void ring();
    void answer();

    Sprite* get_sprite() const { return sprite_; }
    AnimationPlayer* get_animation_player() const { return animation_; }
    AudioStreamPlayer* get_sound() const { return sound_; }
    Timer* get_ring_timer() const { return ring_timer_; }

private:
    void play_ring();

    Sprite* sprite_ = nullptr;
    AnimationPlayer* animation_ = nullptr;
    AudioStreamPlayer* sound_ = nullptr;
    Timer* ring_timer_ = nullptr;
};

}  // namespace qm
