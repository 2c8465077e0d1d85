#pragma once
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Signal.h"
#include "engine/core/Value.h"
#include "engine/core/WeakRef.h"

namespace qm {

class Timer;

// The buffs a food or a gift gives for a while. The numbers are stored in the content
// database and in saves.
enum class Buffs { SPEED = 0, ENERGY = 1, LOVE = 2, LUCK = 3 };

// The value block of an actor: health, stamina, coins, experience with its level curve, and
// timed buffs, each change announced by a signal. The island player owns one; the arena's
// actors reuse it, which is why it carries combat values the island never reads.
class Stats : public Node {
public:
    static constexpr int kBuffCount = 4;
    static constexpr double kMaxLevel = 100.0;
    // A new stamina ceiling announces itself only when it rose by more than this.
    static constexpr double kUpgradeNotice = 0.2;
    // The ceiling grows by the total skill experience over these two.
    static constexpr double kSkillCount = 5.0;
    static constexpr double kExpPerStamina = 20.0;
    // The global modifier a LUCK buff adds while it lasts.
    static constexpr const char* kLuckModifier = "luck";
    // Energy a buff of ENERGY adds to the discount on spending stamina.
    static constexpr double kEnergyBuffBonus = 0.25;

    // One active buff: its timer runs out when the buff ends.
    struct Buff {
        Buffs type = Buffs::SPEED;
        WeakRef<Timer> timer;
        double duration = 0.0;
        double time_left() const;
    };

    explicit Stats(std::string name = "Stats") : Node(std::move(name)) {}

    // --- settings of a scene ---
    double max_health = 1.0;
    double max_stamina = 1.0;
    double max_coins = 1.0;
    double start_coins = 0.0;
    double toughness = 0.0;
    double damage = 1.0;
    double knockback_strength = 0.0;
    double knockback_resistance = 0.0;
    double speed = 10.0;
    double acceleration = 10.0;
    double attack_range = 10.0;
    double exp_factor = 10.0;

    bool prevent_leveling = false;
    bool has_speed_buff = false;
    bool has_energy_buff = false;
    int current_level = 0;
    double baseline_health = 1.0;
    double baseline_stamina = 1.0;

    void _ready() override;

    double get_health() const { return health_; }
    void set_health(double value);
    double get_stamina() const { return stamina_; }
    // Spending is discounted by the player's energy; a rise is taken as it comes.
    void set_stamina(double value);
    // Puts stamina at exactly `value` (within 0..max_stamina), for a restore or a night's
    // rest, without the discount that only spending earns.
    void restore_stamina(double value);
    double get_coins() const { return coins_; }
    void set_coins(double value);
    double get_current_exp() const { return current_exp_; }
    void set_current_exp(double value);

    double get_level() const;
    // The stamina ceiling from the total skill experience; run at every wake-up.
    void upgrade_stats();

    // --- buffs ---
    void add_buff(Buffs type, double duration, double time_left = -1.0);
    // {"type", "time_left", "duration"} for every active buff.
    Value preserve_buffs() const;
    void clean_buffs();
    // Cleans, then adds each saved buff; an entry with an unknown type or a duration that is
    // not a positive number is skipped.
    void restore_buffs(const Value& list);
    const std::vector<Buff>& get_buffs() const { return buffs_; }
    const Buff* find_buff(Buffs type) const;

    Signal<> health_depleted;
    Signal<double> health_chaged;
    Signal<double> health_endured;
    Signal<> stamina_depleted;
    Signal<double> stamina_changed;
    Signal<double> exp_changed;
    Signal<int> level_up;
    Signal<double> coins_changed;
    Signal<> stamina_upgraded;
    Signal<const Buff&> buff_added;
    Signal<const Buff&> buff_expired;

private:
    double energy_factor() const;
    // Stores a stamina value and announces it.
    void store_stamina(double value);
    void switch_effect(Buffs type, bool on);
    void on_buff_timeout(Timer* timer);

    double health_ = 1.0;
    double stamina_ = 1.0;
    double coins_ = 0.0;
    double current_exp_ = 0.0;
    std::vector<Buff> buffs_;
};

}  // namespace qm
