#pragma once
#include "engine/render/CPUParticles2D.h"

namespace qm {

class Timer;

// A burst of sand grains where ground is tilled (and in the arena). Its creator places it and
// starts the emission; it frees itself when its LifeTimer runs out.
class SandCrush : public CPUParticles2D {
public:
    static constexpr const char* kSceneName = "SandCrush";
    static constexpr double kLifeSeconds = 1.0;
    static constexpr int kGrains = 14;
    static constexpr double kGrainSeconds = 0.5;
    static constexpr double kGrainSize = 2.0;

    SandCrush();

    static void register_scene();

    void _ready() override;

    Timer* get_life_timer() const { return life_timer_; }

private:
    Timer* life_timer_ = nullptr;
};

}  // namespace qm
