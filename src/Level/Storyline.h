#pragma once
#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Utils/Persistent.h"
#include "engine/core/Node.h"
#include "engine/core/Signal.h"
#include "engine/core/Value.h"

namespace qm {

class DialogueBox;
class Node2D;
class StoryAchievements;
class StoryCounters;
class StoryDayProgress;
class StoryFlags;
class StoryTimeline;
class Timer;

// The story state of the running game: the four story flags, the activity counters, the five
// skill experiences with the levels of the morning's snapshot, the mailbox messages, the passed
// story events and tutorials, the daily global event with its forecast and price factor, the
// runtime blocks; and the one running dialogue with the queue of those waiting their turn. The
// singleton is the node "Storyline", a member of "Persist".
class Storyline : public Node, public Persistent {
public:
    static constexpr const char* kName = "Storyline";
    static constexpr const char* kSceneName = "src/Level/Storyline";
    // The constant c of the stars curve (smaller in debug builds, to test quickly).
    static constexpr double kExpFactor = 100.0;
    static constexpr double kDebugExpFactor = 20.0;
    static constexpr double kMaxStars = 5.0;
    static constexpr double kMaxExp = 999999.0;
    static constexpr int kEventsForecastLength = 6;
    static constexpr const char* kDialogGate = "Dialog";
    static constexpr const char* kWelcomeMessage = "welcome_message";
    // The waits of the three one-shot timers: the level-load check a moment after the level has
    // shown (the restored weather is back by then), the morning check a moment after waking, and
    // the short pause before a dialogue shows.
    static constexpr double kDelayCheckSeconds = 1.5;
    static constexpr double kMorningCheckSeconds = 1.0;
    static constexpr double kDelayDialogSeconds = 0.25;

    enum GlobalEvents { NONE = 0, ZURI_SALE_5 = 1, ZURI_SALE_10 = 2, ZURI_SALE_15 = 3, ZURI_SALE_20 = 4, BEE_DAY = 5 };
    static constexpr int kLastGlobalEvent = BEE_DAY;
    // The weights of the daily pick (out of 1950) and each event's price factor.
    static constexpr std::array<int, 6> kEventWeights{1500, 60, 50, 50, 40, 250};
    static constexpr std::array<double, 6> kPriceFactors{1.0, 0.95, 0.9, 0.85, 0.8, 1.0};
    // The tutorial types a record may list (the tutorial's CONTROLS to DRESSER).
    static constexpr int kLastTutorialType = 10;

    Storyline();
    ~Storyline() override;
    static void register_scene();

    void _ready() override;

    // --- modes and blocks ---
    bool cutscene = false;
    bool rescuing = false;
    bool disabled = false;
    bool travel_disabled = false;
    bool sleep_disabled = false;
    bool basement_disabled = false;
    bool traveler = false;

    // --- story flags (changed by the story's effects and by cutscenes) ---
    bool crafting_learned = false;
    bool basement_unlocked = false;
    bool basement_setup = false;
    bool zuro_met = false;
    // A flag or block by its name ("crafting_learned", "cutscene", ...): false when unknown.
    bool set_property_by_name(const std::string& name, bool value);
    bool get_flag(const std::string& name) const;

    // --- experience ---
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
    // The five live experiences: farming, mining, foraging, crafting and fishing.
    std::array<double, 5> live_exps() const;
    void set_live_exps(const std::array<double, 5>& exps);
    // The snapshot (of the DayProgress child): farming, mining, foraging, crafting and fishing.
    std::array<double, 5> get_day_exps() const;
    // The whole stars (0..5, rounded down) of the snapshot's experience: a level gained during a
    // day counts from the next wake-up.
    int get_farming_level() const;
    int get_mining_level() const;
    int get_foraging_level() const;
    int get_crafting_level() const;
    int get_fishing_level() const;
    // The same stars with their fraction.
    double get_farming_level_part() const;
    double get_mining_level_part() const;
    double get_foraging_level_part() const;
    double get_crafting_level_part() const;
    double get_fishing_level_part() const;
    // Every experience added up.
    double total_exp() const;

    // --- activity counters; each setter stores the value and announces it ---
    int plants_harvested() const { return plants_harvested_; }
    void set_plants_harvested(int value);
    int trees_destroyed() const { return trees_destroyed_; }
    void set_trees_destroyed(int value);
    int rocks_destroyed() const { return rocks_destroyed_; }
    void set_rocks_destroyed(int value);
    int fish_caught() const { return fish_caught_; }
    void set_fish_caught(int value);
    int shippings_done() const { return shippings_done_; }
    void set_shippings_done(int value);
    int crafts_done() const { return crafts_done_; }
    void set_crafts_done(int value);
    int money_earned() const { return money_earned_; }
    void set_money_earned(int value);
    int rescues_done() const { return rescues_done_; }
    void set_rescues_done(int value);
    int travels_done() const { return travels_done_; }
    void set_travels_done(int value);
    // The distinct fish ids caught, in the order first caught.
    const std::vector<std::string>& fish_cought_ids() const { return fish_cought_ids_; }
    void set_fish_cought_ids(std::vector<std::string> ids);
    // Adds a fish id not caught before and announces the whole list.
    void track_fish_caught(const std::string& fish_id);

    Signal<int> plants_harvested_changed;
    Signal<int> trees_destroyed_changed;
    Signal<int> rocks_destroyed_changed;
    Signal<int> fish_caught_changed;
    Signal<int> shippings_done_changed;
    Signal<int> crafts_done_changed;
    Signal<int> money_earned_changed;
    Signal<int> rescues_done_chanded;
    Signal<int> travels_done_changed;
    Signal<const std::vector<std::string>&> fish_cought_ids_changed;

    // --- dialogue ---
    // Runs the timeline, or queues it behind the one running. `completion` runs right after the
    // end of that very timeline (after `dialog_end`), also when it waited in the queue.
    void start_timeline(const std::string& timeline_name, std::function<void()> completion = {});
    DialogueBox* current_dialog() const { return current_dialog_; }
    const std::vector<std::string>& dialog_queue() const { return dialog_queue_; }
    // A dialogue is on screen.
    bool is_dialog_showing() const;
    // The talks' variables ("gift", "chat", "confirmation"), "" when unset.
    std::string get_dialog_variable(const std::string& name) const;
    void set_dialog_variable(const std::string& name, const std::string& value);
    // The next level-load check skips the story rules once.
    void skip_advance() { skip_mark_ = true; }
    bool has_skip_mark() const { return skip_mark_; }

    Signal<> dialog_start;
    Signal<> dialog_end;
    Signal<int> zude_emote;
    Signal<int> zuro_emote;

    // --- mailbox messages ---
    static std::vector<std::string> get_initial_messages() { return {kWelcomeMessage}; }
    void append_message(const std::string& message);
    void check_for_new_message();
    void read_message();
    // Links a mailbox: its handlers hear `new_message` and `dialog_end` while it lives; the
    // level-load check follows once the level has shown.
    void connect_mailbox(Node* mailbox, std::function<void()> on_new_message, std::function<void()> on_dialog_end);
    Signal<> new_message;
    std::vector<std::string> unread_messages;

    // --- story events and tutorials ---
    void pass_event(const std::string& name);
    bool has_passed_event(const std::string& name) const;
    void pass_tutorial(int type);
    std::vector<std::string> passed_events;
    std::vector<int> passed_tutorials;
    Node2D* get_player() const;

    // --- the level: its end of loading and its leaving ---
    // The island level has shown (its loading screen is gone).
    void level_ready(Node* level);
    // An island level is loaded and shown (story events wait while none is).
    bool is_island_ready() const { return island_ready_; }

    // --- day progress ---
    void capture_day_progress(const Value& event);
    void capture_day_exp();
    Value release_day_progress();
    // The wake-up's part of the story, after the daily steps and before the save: the day's
    // events with their level-ups open the morning recap under `parent` (none when there are
    // none), and the new day's snapshot is taken.
    void wake_up_recap(Node& parent);

    // --- global events ---
    void generate_events_forecast();
    double todays_prices_modifier() const;
    std::vector<int> events_forecast;
    int current_day_event = NONE;
    double current_day_prices_modifier = 1.0;

    // --- daily step, record, restart ---
    void advance_cycle();
    Value persist_save() const override;
    void persist_load(const Value& data) override;
    void restart();

    StoryAchievements* achievements() const { return achievements_; }
    StoryTimeline* timeline() const { return timeline_; }
    StoryDayProgress* day_progress() const { return day_progress_; }
    StoryCounters* counters() const { return counters_; }
    StoryFlags* flags() const { return flags_; }
    Node* get_dialogs() const { return dialogs_; }
    Timer* get_delay_check_timer() const { return delay_check_timer_; }
    Timer* get_morning_check_timer() const { return morning_check_timer_; }
    Timer* get_delay_dialog_timer() const { return delay_dialog_timer_; }

private:
    enum Skill { kFarming, kMining, kForaging, kCrafting, kFishing };
    double level_part(Skill skill) const;
    int level(Skill skill) const;
    static void set_counter(int& counter, Signal<int>& changed, int value);
    void on_dialog_ended(const std::string& timeline_name);
    void on_delay_dialog_timeout();
    void on_delay_check_timeout();
    void on_morning_check_timeout();
    void try_start_level_check();
    bool window_is_square() const;
    void debug_unlock_basement();

    StoryAchievements* achievements_ = nullptr;
    StoryCounters* counters_ = nullptr;
    StoryFlags* flags_ = nullptr;
    StoryTimeline* timeline_ = nullptr;
    StoryDayProgress* day_progress_ = nullptr;
    Node* dialogs_ = nullptr;
    Timer* delay_check_timer_ = nullptr;
    Timer* morning_check_timer_ = nullptr;
    Timer* delay_dialog_timer_ = nullptr;

    DialogueBox* current_dialog_ = nullptr;
    // The unshown dialogue, owned here until DelayDialogTimer adds it under Dialogs.
    std::unique_ptr<Node> pending_dialog_;
    std::vector<std::string> dialog_queue_;
    // The completions of the running and the queued timelines, in their order.
    std::function<void()> current_completion_;
    std::vector<std::function<void()>> queued_completions_;
    std::map<std::string, std::string> dialog_variables_;
    bool skip_mark_ = false;
    bool mailbox_linked_ = false;
    bool level_shown_ = false;
    bool island_ready_ = false;

    int plants_harvested_ = 0;
    int trees_destroyed_ = 0;
    int rocks_destroyed_ = 0;
    int fish_caught_ = 0;
    int shippings_done_ = 0;
    int crafts_done_ = 0;
    int money_earned_ = 0;
    int rescues_done_ = 0;
    int travels_done_ = 0;
    std::vector<std::string> fish_cought_ids_;
};

}  // namespace qm
