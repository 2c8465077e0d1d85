#pragma once
#include <memory>
#include <string>

#include "engine/gui/Panel.h"

namespace qm {

class CPUParticles2D;
class LabelControl;
class Timer;
class Tween;

// One achievement toast: pops in with a burst of sparks and the `win` cue, shows the
// achievement's name and description for a while, fades and frees itself.
class Achievement : public Panel {
public:
    static constexpr const char* kNotAvailableKey = "ACHIEVEMENT_NOT_AVAILABLE";
    static constexpr double kShowSeconds = 3.5;
    static constexpr double kPopSeconds = 0.3;
    static constexpr double kStartScale = 0.25;
    static constexpr double kWidth = 380.0;
    // Room for a goal of two lines: the longest ones, in English as in the longer languages,
    // do not fit one line of the toast's width.
    static constexpr int kDescriptionLines = 2;
    static constexpr double kHeight = 98.0;
    static constexpr double kPadding = 14.0;
    static constexpr int kTitleFontSize = 20;
    static constexpr int kDescriptionFontSize = 15;
    static constexpr int kSparks = 28;
    static constexpr double kSparkSeconds = 0.9;
    static constexpr double kSparkSize = 4.0;

    Achievement();
    ~Achievement() override;

    void _ready() override;

    std::string achievement_id;

    LabelControl* get_title() const { return title_; }
    LabelControl* get_description() const { return description_; }
    CPUParticles2D* get_particles() const { return particles_; }
    Timer* get_show_timer() const { return show_timer_; }

private:
    void on_animation_finished();

    LabelControl* title_ = nullptr;
    LabelControl* description_ = nullptr;
    CPUParticles2D* particles_ = nullptr;
    Timer* show_timer_ = nullptr;
    std::shared_ptr<Tween> tween_;
};

}  // namespace qm
