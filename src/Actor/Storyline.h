#pragma once
#include <array>
#include <string>

#include "engine/core/Node.h"

namespace qm {

// The story state of the running game as far as the rest of the game consults it today: the
// story switch, the cutscene flag and the five skill experiences with the day's snapshot the
// morning recap compares with. The dialogue queue, counters, flags and story events grow here.
class Storyline : public Node {
public:
    static constexpr const char* kName = "Storyline";
    static constexpr const char* kStoryDisabledSetting = "custom/debug/story_disabled";
    static constexpr double kMaxExp = 999999.0;
    enum Skill { FARMING, MINING, FORAGING, CRAFTING, FISHING, kSkillCount };

    Storyline();

    void _ready() override;

    // The story is switched off (the project setting or the world picker's switch).
    bool disabled = false;
    // A cutscene or a level change runs.
    bool cutscene = false;

    double get_exp(Skill skill) const { return exp_[skill]; }
    // Held to 0 to kMaxExp.
    void set_exp(Skill skill, double value);
    // The experiences as they stood at the last capture.
    double get_day_exp(Skill skill) const { return day_exp_[skill]; }
    // After waking, after loading and in a new game.
    void capture_day_exp();
    // Clears the per-game story state before a return to the title or a new world.
    void restart();

private:
    std::array<double, kSkillCount> exp_{};
    std::array<double, kSkillCount> day_exp_{};
};

}  // namespace qm
