#pragma once
#include <array>

#include "engine/core/Signal.h"
#include "engine/gui/Control.h"

namespace qm {
class AnimationPlayer;
class BaseButton;
class CPUParticles2D;
class Sprite;
class TextureRect;
class Timer;
}  // namespace qm

namespace qm::vuzuzodirev {

// The difficulty menu: three slime buttons over a flowing background with falling snow; the
// focused one's description shows in the notice bar, a confirming press starts the run.
class Menu : public Control {
public:
    static constexpr double kFocusSeconds = 0.25;
    static constexpr double kButtonSide = 192.0;
    static constexpr double kButtonGap = 64.0;
    static constexpr double kFlowSeconds = 8.0;
    static constexpr double kSnowAbove = 50.0;
    static constexpr double kSnowBand = 100.0;
    static constexpr int kSnowAmount = 120;
    static constexpr double kPictureSeconds = 0.3;
    static constexpr const char* kDescriptionKeys[3]{"MINIGAME_DIFFICULTY_1", "MINIGAME_DIFFICULTY_2",
                                                     "MINIGAME_DIFFICULTY_3"};

    Menu();
    ~Menu() override;

    void _ready() override;
    void _process(double delta) override;

    void activate();
    void deactivate();
    // The press of difficulty button n (1 to 3) as the player makes it.
    void press(int n);

    bool active = true;
    bool manual_focus = true;

    BaseButton* button(int n) const { return buttons_[static_cast<size_t>(n - 1)]; }
    int get_focused() const { return focused_; }
    Timer* focus_timer() const { return focus_timer_; }
    CPUParticles2D* snow() const { return snow_; }
    AnimationPlayer* background_animation() const { return bg_animation_; }

    Signal<int> started;

private:
    void on_focus_entered(int n);
    void on_focus_exited(int n);

    std::array<BaseButton*, 3> buttons_{};
    std::array<Sprite*, 3> pictures_{};
    std::array<AnimationPlayer*, 3> pulses_{};
    std::array<bool, 3> animating_{};
    double picture_clock_ = 0.0;
    int focused_ = 1;
    Timer* focus_timer_ = nullptr;
    CPUParticles2D* snow_ = nullptr;
    Control* bg_container_ = nullptr;
    TextureRect* flow_ = nullptr;
    AnimationPlayer* bg_animation_ = nullptr;
};

}  // namespace qm::vuzuzodirev
