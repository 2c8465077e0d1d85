#pragma once
#include <array>

#include "engine/core/Node.h"

namespace qm {

// The story as the player and the world see it until the story engine lands: whether a
// cutscene or a paid rescue runs, whether the story is switched off, and the five skill
// experiences with their stars. The singleton is the node "Storyline".
class Storyline : public Node {
public:
    static constexpr const char* kName = "Storyline";
    // The constant c of the stars curve (smaller in debug builds, to test quickly).
    static constexpr double kExpFactor = 100.0;
    static constexpr double kDebugExpFactor = 20.0;
    static constexpr double kMaxStars = 5.0;
    static constexpr double kMaxExp = 999999.0;

    Storyline() : Node(kName) {}

    void _ready() override;

    bool cutscene = false;
    bool rescuing = false;
    bool disabled = false;

    double farming_exp = 0.0;
    double mining_exp = 0.0;
    double foraging_exp = 0.0;
    double crafting_exp = 0.0;
    double fishing_exp = 0.0;

    // Clamped to 0..kMaxExp as every assignment of an experience is.
    static double clamp_exp(double value);
    double exp_factor() const;
    // The stars 0..5 an experience is worth.
    double exp_to_stars(double exp_value) const;
    // The five experiences as they are now become the day's snapshot.
    void capture_day_exp();
    // The snapshot: farming, mining, foraging, crafting and fishing, in that order.
    const std::array<double, 5>& get_day_exps() const { return day_exps_; }
    // The whole stars of the snapshot's farming experience.
    int get_farming_level() const;
    // Every experience added up.
    double total_exp() const;

    // Clears the story's per-game state (before a return to the title or a new story).
    void restart();

private:
    std::array<double, 5> day_exps_{};
};

}  // namespace qm
