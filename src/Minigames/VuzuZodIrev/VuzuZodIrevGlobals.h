#pragma once
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Signal.h"
#include "engine/core/Value.h"

namespace qm {

class Random;

// What every piece of the arena minigame shares: its enumerations and limits, the chosen
// difficulty and the wave played, the run's scaled score, the three offers of a level-up and
// the tiers that turn the final score into rewards for the island. Nothing of it is saved.
class VuzuZodIrevGlobals : public Node {
public:
    static constexpr const char* kName = "VuzuZodIrevGlobals";

    enum UpgradeTypes {
        NONE = 0,
        LUNAS_GUARDIAN,
        STARFIRE,
        ANGRY_CLOUD,
        CRAZY_POT,
        SPRINKLER_SPRAY,
        MOAI_TAI,
        POISON_SHROOM,
        RANDOM_STUFF,
        HP,
        EXP,
        PICKUP_AREA,
        SPEED,
    };
    enum EnemyTypes { GREEN_SLIME = 0, BLUE_SLIME, RED_SLIME, GOLD_SLIME, SLIME_KING };
    static constexpr int kEnemyTypeCount = 5;

    static constexpr int max_waves = 10;
    static constexpr int max_weapons = 3;
    static constexpr int max_weapon_level = 10;

    // Reward draws.
    static constexpr double kRewardFloor = 75000.0;
    static constexpr double kRewardStep = 800000.0;
    static constexpr double kRewardsPerStep = 5.0;
    // Upgrade bag weights.
    static constexpr double kOfferWeight = 500.0;

    struct RewardTier {
        double threshold;
        int draws;
        std::vector<std::pair<const char*, double>> entries;
    };
    static const std::vector<RewardTier>& reward_tiers();

    VuzuZodIrevGlobals() : Node(kName) {}

    int current_difficulty = 1;
    int current_wave = 1;
    double current_score_multiplier = 1.0;

    double get_current_score() const { return current_score_; }
    // Writing a score adds the difference scaled by difficulty, wave and multiplier.
    void set_current_score(double value);
    void reset_current_score();
    void reduce_loss_score();

    // [[item id, count], ...] for the final score.
    Value assign_rewards();
    // Three distinct offers for the player found in group "Player" (three NONE without one).
    std::vector<UpgradeTypes> roll_upgrades();

    static std::vector<UpgradeTypes> get_weapon_types();
    static std::vector<UpgradeTypes> get_stat_types();
    static bool is_weapon_type(int type);
    static bool is_stat_type(int type);

    // Reseeds the global generator from a high-resolution clock before each roll, as the
    // game does; a test turns it off and installs a seeded generator of its own.
    static bool reseed_from_clock;
    static void reseed(Random& random);

    Signal<double> score_changed;

private:
    double current_score_ = 0.0;
};

}  // namespace qm
