#include "Level/Storyline.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ProjectSettings.h"

namespace qm {

void Storyline::_ready() {
    disabled = ProjectSettings::get_bool("custom/debug/story_disabled");
    capture_day_exp();
}

double Storyline::clamp_exp(double value) { return std::clamp(value, 0.0, kMaxExp); }

double Storyline::exp_factor() const { return ProjectSettings::is_debug_build() ? kDebugExpFactor : kExpFactor; }

double Storyline::exp_to_stars(double exp_value) const {
    const double c = exp_factor();
    return std::clamp((c + std::sqrt(c * c + 4.0 * c * exp_value)) / (2.0 * c) - 1.0, 0.0, kMaxStars);
}

void Storyline::capture_day_exp() { day_exps_ = {farming_exp, mining_exp, foraging_exp, crafting_exp, fishing_exp}; }

int Storyline::get_farming_level() const { return static_cast<int>(std::floor(exp_to_stars(day_exps_[0]) + 1e-9)); }

double Storyline::total_exp() const { return farming_exp + mining_exp + foraging_exp + crafting_exp + fishing_exp; }

void Storyline::restart() {
    cutscene = false;
    rescuing = false;
    farming_exp = mining_exp = foraging_exp = crafting_exp = fishing_exp = 0.0;
    day_exps_ = {};
}

}  // namespace qm
