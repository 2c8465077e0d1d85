#pragma once
#include <memory>
#include <string>

#include "engine/core/Signal.h"
#include "engine/gui/Control.h"

namespace qm {
class AnimationPlayer;
class Button;
class CPUParticles2D;
class LabelControl;
class Sprite;
class Timer;
class Tween;
}  // namespace qm

namespace qm::vuzuzodirev {

// The Won and the Lost screens: the hero happy or cross, the run's score after a star, and a
// button that takes the rewards home, answering only after a moment and only once.
class EndScreen : public Control {
public:
    static constexpr double kFadeSeconds = 0.5;
    static constexpr double kStayVisibleSeconds = 1.0;
    static constexpr int kScoreDigits = 10;
    static constexpr const char* kButtonKey = "MENU_OK";

    // `won` makes the Won screen (node "Won"), else the Lost one (node "Lost").
    explicit EndScreen(bool won);
    ~EndScreen() override;

    void _ready() override;

    void activate();
    void deactivate();
    void grab_back_focus();
    // The press of its button as the player makes it.
    void press();

    // The whole score (any fraction cut off) padded with zeros to ten digits.
    static std::string padded_score(double score);
    // "🌠 " and the padded score.
    static std::string score_text(double score);

    const bool won;
    bool active = false;

    Button* button() const { return button_; }
    LabelControl* score_label() const { return score_label_; }
    Timer* stay_visible_timer() const { return stay_timer_; }
    AnimationPlayer* character_animation() const { return character_animation_; }
    CPUParticles2D* particles() const { return particles_; }

    // `win_accepted` on Won, `loss_accepted` on Lost.
    Signal<> accepted;

private:
    Button* button_ = nullptr;
    LabelControl* score_label_ = nullptr;
    Sprite* character_ = nullptr;
    AnimationPlayer* character_animation_ = nullptr;
    CPUParticles2D* particles_ = nullptr;
    Timer* stay_timer_ = nullptr;
    std::shared_ptr<Tween> tween_;
};

}  // namespace qm::vuzuzodirev
