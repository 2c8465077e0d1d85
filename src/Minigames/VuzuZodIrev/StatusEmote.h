#pragma once
#include <string>

#include "engine/core/Node2D.h"

namespace qm {
class AnimationPlayer;
class Sprite;
class Timer;
}  // namespace qm

namespace qm::vuzuzodirev {

// The hero's face on the HUD: it pops in with each wave, and shows a mood for a while.
class StatusEmote : public Node2D {
public:
    static constexpr int kFrames = 8;
    enum Frame { NORMAL = 0, BLINK, HYPE, SWEAT, ANGRY, LOVE, YAWN, SLEEP };
    static constexpr double kFrameSide = 32.0;
    static constexpr double kResetSeconds = 2.0;
    static constexpr double kAppearSeconds = 0.5;
    static constexpr double kNormalSeconds = 3.0;
    static constexpr double kMoodSeconds = 0.6;

    StatusEmote();

    void _ready() override;

    void appear();
    void normal();
    void reset();
    void hype() { mood("hype"); }
    void sweat() { mood("sweat"); }
    void angry() { mood("angry"); }
    void love() { mood("love"); }
    void yawn() { mood("yawn"); }
    void sleep() { mood("sleep"); }

    // The clip playing or last played.
    std::string get_current() const;
    AnimationPlayer* animation() const { return animation_; }
    Timer* emote_reset_timer() const { return reset_timer_; }

private:
    void mood(const std::string& name);

    Sprite* sprite_ = nullptr;
    AnimationPlayer* animation_ = nullptr;
    Timer* reset_timer_ = nullptr;
};

}  // namespace qm::vuzuzodirev
