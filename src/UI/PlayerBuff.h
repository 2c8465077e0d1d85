#pragma once
#include <memory>

#include "Actor/Stats.h"
#include "engine/gui/Control.h"

namespace qm {

class AnimationPlayer;
class TextureRect;
class Timer;
class Tween;

// One active buff on the status display: its icon, which blinks through the last fifth of the
// buff and fades away when it runs out.
class PlayerBuff : public Control {
public:
    static constexpr const char* kIcons = "assets/ui/hud_icons.png";
    static constexpr int kFirstBuffFrame = 8;
    static constexpr double kIconSize = 16.0;
    static constexpr double kBlinkAt = 0.8;
    static constexpr double kBlinkPeriod = 0.4;
    static constexpr double kFadeSeconds = 0.3;

    PlayerBuff(Buffs type, double duration);
    ~PlayerBuff() override;

    Buffs type;
    double duration;

    void _ready() override;
    // Starts the buff's time again with `time` seconds, ending any blink.
    void refresh_duration(double time);
    // Fading out: gone for the display, another buff of its type gets an icon of its own.
    bool is_expiring() const { return expiring_; }

    Timer* get_expire_timer() const { return expire_timer_; }
    Timer* get_blink_timer() const { return blink_timer_; }
    AnimationPlayer* get_animation_player() const { return animation_; }
    TextureRect* get_icon() const { return icon_; }

private:
    void start_timers();
    void expire();

    TextureRect* icon_ = nullptr;
    Timer* expire_timer_ = nullptr;
    Timer* blink_timer_ = nullptr;
    AnimationPlayer* animation_ = nullptr;
    std::shared_ptr<Tween> expire_tween_;
    bool expiring_ = false;
};

}  // namespace qm
