/*
 * Holds skill experience clamped between 0 and kMaxExp, with a copy taken on request as the day's
 * snapshot; a restart clears both but leaves `disabled` as it was.
 */
#include "Actor/Storyline.h"

#include <algorithm>

#include "engine/core/ProjectSettings.h"

namespace qm {

Storyline::Storyline() : Node(kName) {}

void Storyline::_ready() { disabled = ProjectSettings::get_bool(kStoryDisabledSetting); }

void Storyline::set_exp(Skill skill, double value) { exp_[skill] = std::clamp(value, 0.0, kMaxExp); }

void Storyline::capture_day_exp() { day_exp_ = exp_; }

void Storyline::restart() {
    cutscene = false;
    exp_ = {};
    day_exp_ = {};
}

}  // namespace qm
