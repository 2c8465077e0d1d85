#pragma once
#include <memory>

#include "engine/core/Node2D.h"
#include "engine/core/WeakRef.h"

namespace qm {

class AnimationPlayer;
class Stats;
class StaminaBar;
class Timer;
class Tween;

// The stamina ring above the player: fades in when stamina changes, shakes when there is
// none to spend, pulses when the ceiling rose. It is also where every tool's stamina charge
// lands (the `stamina_action` of GameUtils).
class PlayerStaminaController : public Node2D {
public:
    static constexpr int kDrawOrder = 5;
    static constexpr double kFadeSeconds = 0.25;
    static constexpr double kShowSeconds = 2.0;
    static constexpr double kShakeSeconds = 0.05;
    static constexpr double kUpgradedSeconds = 1.0;
    // The ENERGY tutorial is asked for while the ring shows between these shares.
    static constexpr double kEnergyTutorialLow = 26.0;
    static constexpr double kEnergyTutorialHigh = 30.0;
    // Where the ring floats, above the player's head.
    static constexpr Vector2 kOffset{12.0, -30.0};
    static constexpr double kShakeReach = 2.0;
    static constexpr double kShakeLength = 0.3;
    static constexpr double kUpgradeLength = 0.6;
    static constexpr double kUpgradeScale = 1.4;

    PlayerStaminaController();
    ~PlayerStaminaController() override;

    void _ready() override;

    void set_stats(Stats* stats);
    void shake();
    void cancel_shake();

    StaminaBar* get_bar() const { return bar_; }
    Timer* get_shake_timer() const { return shake_timer_; }
    Timer* get_show_timer() const { return show_timer_; }
    AnimationPlayer* get_animation() const { return animation_; }

    void _on_stamina_changed(double value);

private:
    double share(double value) const;
    // Shows the ring at share `p` for a while.
    void show_share(double p);
    void fade_to(double alpha);
    void _on_GameUtils_stamina_action(double amount);

    WeakRef<Stats> stats_;
    StaminaBar* bar_ = nullptr;
    AnimationPlayer* animation_ = nullptr;
    Timer* shake_timer_ = nullptr;
    Timer* show_timer_ = nullptr;
    Timer* upgraded_timer_ = nullptr;
    std::shared_ptr<Tween> fade_;
};

}  // namespace qm
