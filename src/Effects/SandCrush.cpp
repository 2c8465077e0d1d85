/*
 * Sets up a one-shot burst and a timer that limits its life. _ready starts the timer but not the
 * emission, so the node goes one second later even if nobody made it emit.
 */
#include "Effects/SandCrush.h"

#include "engine/core/SceneRegistry.h"
#include "engine/core/Timer.h"

namespace qm {

namespace {
// The palette's sand, the grains fading as they land.
constexpr Color kSand{0xe8 / 255.0, 0xc9 / 255.0, 0x8e / 255.0};
}  // namespace

SandCrush::SandCrush() : CPUParticles2D("SandCrush") {
    set_one_shot(true);
    set_emitting(false);
    set_amount(kGrains);
    set_lifetime(kGrainSeconds);
    set_explosiveness(1.0);
    set_direction({0.0, -1.0});
    set_spread(70.0);
    set_initial_velocity(60.0);
    set_initial_velocity_random(0.6);
    set_gravity({0.0, 220.0});
    set_scale_amount(kGrainSize);
    set_color(kSand);
    // The white ramp leaves the sand colour as it is and changes only the alpha, from 70% of a
    // grain's life: 0.35 of its 0.5 seconds.
    set_color_ramp(Gradient{{0.0, Color(1, 1, 1, 1)}, {0.7, Color(1, 1, 1, 1)}, {1.0, Color(1, 1, 1, 0)}});
    life_timer_ = add_child(std::make_unique<Timer>("LifeTimer", kLifeSeconds, true));
    life_timer_->timeout.connect(this, [this] { queue_free(); });
}

void SandCrush::register_scene() {
    SceneRegistry::add(kSceneName, [] { return std::make_unique<SandCrush>(); });
}

void SandCrush::_ready() {
    // This override hides the base version, so the particles' own start-up has to be called
    // explicitly.
    CPUParticles2D::_ready();
    life_timer_->start();
}

}  // namespace qm
