#pragma once
#include <deque>
#include <string>
#include <vector>

#include "Utils/Persistent.h"
#include "engine/core/Node.h"
#include "engine/core/Value.h"

namespace qm {

class Timer;

// The lasting bonuses of the companion pet and the luck buff: speed, stamina economy and luck
// multipliers and free boat trips a day. Each modifier id applies its bonus once and takes it
// back when removed; gaining one shows a floating notice above the player for each bonus.
// Saved with the game (group "Persist").
class GlobalModifiers : public Node, public Persistent {
public:
    static constexpr const char* kName = "GlobalModifiers";
    static constexpr const char* kSceneName = "src/GlobalModifiers";
    // Every multiplier stays within these.
    static constexpr double kMinMultiplier = 1.0;
    static constexpr double kMaxMultiplier = 2.0;
    // Free trips a save may hold: more than every pet together could grant is a damaged value.
    static constexpr int64_t kMaxFreeTravels = 1000;
    // One notice is shown per period.
    static constexpr double kNoticeSeconds = 0.6;
    // Notices float this far above the player, at this scale.
    static constexpr double kNoticeRise = 18.0;
    static constexpr double kNoticeScale = 0.5;

    struct Bonus {
        double speed = 0.0;
        double energy = 0.0;
        double luck = 0.0;
        int free_travels = 0;
        std::vector<std::string> notices;
    };

    GlobalModifiers();

    static void register_scene();

    void _ready() override;

    bool enabled = true;
    double player_speed = 1.0;
    double player_energy = 1.0;
    double player_luck = 1.0;
    int free_travels_amount = 0;
    int free_travels_used = 0;
    // The ids applied, in the order applied.
    std::vector<std::string> modifiers;
    std::deque<std::string> notification_queue;

    // The bonus of a modifier id; null for an id the table lacks.
    static const Bonus* bonus_of(const std::string& id);

    void add_modifier(const std::string& id);
    void remove_modifier(const std::string& id);
    bool has_modifier(const std::string& id) const;
    // The daily step: today's free trips are available again.
    void advance_cycle();
    // Back to base for a return to the title; queued notices still show.
    void restart();

    Value persist_save() const override;
    void persist_load(const Value& data) override;

    Timer* get_timer() const { return timer_; }

private:
    void apply(const Bonus& bonus, double sign);
    void clamp_multipliers();
    void queue_notice(const std::string& title);
    void on_timer_timeout();
    void show_notice(const std::string& title);

    Timer* timer_ = nullptr;
};

}  // namespace qm
