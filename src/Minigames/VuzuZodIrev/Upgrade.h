#pragma once
#include <array>
#include <memory>

#include "engine/core/Signal.h"
#include "engine/gui/Control.h"

namespace qm {
class AnimationPlayer;
class BaseButton;
class Button;
class LabelControl;
class Timer;
class Tween;
}  // namespace qm

namespace qm::vuzuzodirev {

class IconUpgrade;
class Player;

// The level-up dialog: three offers rolled for the player, a limited number of rerolls, and
// the pick that is applied at once. The game waits, paused, while it is open.
class Upgrade : public Control {
public:
    static constexpr double kFocusSeconds = 0.2;
    static constexpr double kShowingSeconds = 0.5;
    static constexpr double kFadeSeconds = 0.5;
    static constexpr double kOptionWidth = 220.0;
    static constexpr double kOptionHeight = 240.0;
    static constexpr double kOptionGap = 40.0;
    static constexpr double kRerollWidth = 160.0;
    static constexpr double kRerollHeight = 64.0;

    Upgrade();
    ~Upgrade() override;

    void _ready() override;

    void activate();
    void deactivate();
    void grab_back_focus();
    void roll_upgrades();
    void apply_roll(BaseButton* button, int type, Player* player);

    bool active = false;
    bool manual_focus = true;
    int rerolls_available = 3;

    BaseButton* get_focused() const { return focused_; }
    BaseButton* option(int i) const { return options_[static_cast<size_t>(i)]; }
    IconUpgrade* icon(int i) const { return icons_[static_cast<size_t>(i)]; }
    BaseButton* reroll() const;
    Timer* focus_timer() const { return focus_timer_; }
    Timer* showing_timer() const { return showing_timer_; }
    // The press of a button as the player makes it.
    void press(BaseButton* button);

    Signal<> upgrade_accepted;

private:
    void on_focus_entered(BaseButton* button);
    void update_reroll();
    void take_focus(BaseButton* button);

    std::array<BaseButton*, 3> options_{};
    std::array<IconUpgrade*, 3> icons_{};
    std::array<AnimationPlayer*, 4> pulses_{};
    Button* reroll_ = nullptr;
    LabelControl* reroll_count_ = nullptr;
    BaseButton* focused_ = nullptr;
    Timer* focus_timer_ = nullptr;
    Timer* showing_timer_ = nullptr;
    std::shared_ptr<Tween> tween_;
};

}  // namespace qm::vuzuzodirev
