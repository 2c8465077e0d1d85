#pragma once
#include <memory>
#include <span>
#include <string>

#include "Level/DailyStep.h"
#include "engine/core/Color.h"
#include "engine/core/Node.h"
#include "engine/core/Signal.h"
#include "engine/core/Task.h"

namespace qm {

class AnimationPlayer;
class AudioStreamPlayer;
class CanvasModulate;
class Node2D;
class Tween;

// The game clock, a singleton for the whole run: the hour of the day (0 to 24, the position
// of the looping "dayNightCycle" animation) and the finished days. The animation tints the
// world by the hour and calls the day's callbacks at their hours; the clock plays the day and
// night ambience and runs the daily step (Level/DailyStep.h) at the day end and the wake-up.
class DayCycle : public Node {
public:
    static constexpr const char* kName = "DayCycle";
    static constexpr const char* kAnimation = "dayNightCycle";
    // Real seconds per day.
    static constexpr int kDayDurationSec = 750;
    static constexpr double kHoursPerDay = 24.0;
    // The hour while no animation plays, and where a new level's clock starts.
    static constexpr double kIdleHour = 9.0;
    // Where a debug build starts and where reset and restart put the clock.
    static constexpr double kNoonHour = 12.0;
    // Daytime is strictly between these hours.
    static constexpr double kDayStartHour = 4.0;
    static constexpr double kDayEndHour = 20.0;
    // The hours of the day's callbacks.
    static constexpr double kMorningHour = 4.0;
    static constexpr double kEveningHour = 20.0;
    static constexpr double kStarfallDrawHour = 21.0;
    static constexpr double kLateHour = 23.0;
    static constexpr double kMidnightHour = 0.0;
    static constexpr double kEnsureRestHour = 2.0;
    static constexpr double kFinishedHour = 3.0;
    static constexpr double kEndStarfallHour = 3.5;
    static constexpr double kWakeUpHour = 6.0;
    // Hours per second while paused (never 0, so the animation stays where it is).
    static constexpr double kPausedSpeed = 0.00001;
    static constexpr double kDebugAdvanceSpeed = 3.0;
    // Finished days in a debug build that runs without saving.
    static constexpr int kDebugDaysPassed = 30;
    static constexpr double kCloudFadeSeconds = 2.5;
    static constexpr double kBasementSwitchSeconds = 2.0;
    // Stamina at wake-up after the forced rest, against a night in bed.
    static constexpr double kLateRestMultiplier = 0.6;
    // Above the bed the forced rest lays the player (0.55 tile).
    static constexpr double kBedOffsetY = 8.8;
    // Growth multipliers of a night.
    static constexpr double kDryGrowth = 0.7;
    static constexpr double kWateredGrowth = 0.3;
    static constexpr double kMoundGrowth = 0.05;
    // Healing draws of tilled cells per sand map and night.
    static constexpr int kHealDraws = 2;
    static constexpr int kSandTile = 1;
    static constexpr int kMaxFlowersByBees = 15;
    // Gift boxes come after this many finished days, beside the house.
    static constexpr int kGiftBoxMinDays = 3;
    static constexpr double kGiftBoxOffsetX = -8.0;
    static constexpr double kGiftBoxOffsetY = 8.0;
    // Weighted draws of the evening and the starfall night.
    static constexpr double kCricketsNo = 500.0;
    static constexpr double kCricketsYes = 500.0;
    static constexpr double kStarfallNo = 2000.0;
    static constexpr double kStarfallYes = 100.0;
    static constexpr int kStarfallMinDays = 20;

    DayCycle();

    void _ready() override;
    void _process(double delta) override;

    int day_duration_sec = kDayDurationSec;
    double advance_speed = 1.0;
    // Finished days; +1 at every day end.
    int days_passed = 0;
    bool advancing_morning = false;
    bool inbasement = false;
    std::string giftbox_group = "ExpansionGiftbox";

    // Starts the clock for a level.
    void startup();
    void pause();
    void resume();
    void advance_until_morning();
    // The hour; kIdleHour while no animation plays.
    double get_day_position() const;
    // Seeks the clock to the hour, held within 0 to 24.
    void set_day_position(double hour);
    bool is_daytime() const;
    // Clouds see-through at night (h > 20 or 0 < h < 4), opaque by day.
    void modulate_clouds();
    void stop_ambience();
    void enter_basement();
    void exit_basement();
    // The basement set-up: its tint brightens.
    void switch_on_basement();
    void enter_minigame();
    void exit_minigame();
    // Back to the title state.
    void restart();
    // Seeks the clock to noon (a world made from the developer console).
    void reset();
    // Paused by a dialogue, a cutscene or the like, until the next resume.
    bool is_paused() const { return paused_; }
    // Hours per second the clock runs at now.
    double get_speed() const;
    // Runs the clock at this many hours per second until the next pause or resume (the
    // developer console).
    void set_time_scale(double hours_per_second) { set_speed(hours_per_second); }
    // The forced rest on a temporary island is waiting for the home level.
    bool is_holding_for_home() const { return holding_for_home_; }

    // --- the day's callbacks (also called directly by the console's day skip) ---
    void _on_DayCycle_clouds_start();
    void _on_DayCycle_clouds_end();
    void _on_DayCycle_late();
    void _on_DayCycle_midnight();
    void _on_DayCycle_maybe_starfall();
    void _on_DayCycle_end_starfall();
    void _on_DayCycle_ensure_rest();
    void _on_DayCycle_finished();
    void _on_DayCycle_wake_up();

    // The outdoor tint by the hour, as the animation keys it.
    static Color tint_at(double hour);
    AnimationPlayer* animation_player() const { return player_; }
    CanvasModulate* outdoor_tint() const { return outdoor_tint_; }
    CanvasModulate* basement_tint() const { return basement_tint_; }
    AudioStreamPlayer* daytime_player() const { return day_ambience_; }
    AudioStreamPlayer* nighttime_player() const { return night_ambience_; }

    Signal<> day_cycle_morning;
    Signal<> day_cycle_evening;
    Signal<> day_cycle_late;
    Signal<> day_cycle_finished;
    Signal<> wake_up;
    Signal<> force_nightlight;
    Signal<> cancel_force_nightlight;

private:
    void build_scene();
    void build_animation();
    void set_speed(double hours_per_second);
    void run_steps(std::span<const DailyStepRow> rows);
    void run_row(const DailyStepRow& row);
    void grow_plants(const DailyStepRow& row);
    void heal_ground(const DailyStepRow& row);
    void build_ordered_house(const DailyStepRow& row);
    void sprinkle(const DailyStepRow& row);
    void spray_flowers(const DailyStepRow& row);
    void place_gift_box();
    void open_recap();
    void wake_player();
    void autosave();
    void maybe_spawn_crickets();
    void tween_clouds(double alpha);
    void play_ambience(bool night);
    // The basement's way up, run by the forced rest before the player is laid in bed.
    void leave_basement();
    Task rest_at_home();

    AnimationPlayer* player_ = nullptr;
    CanvasModulate* outdoor_tint_ = nullptr;
    CanvasModulate* basement_tint_ = nullptr;
    AudioStreamPlayer* day_ambience_ = nullptr;
    AudioStreamPlayer* night_ambience_ = nullptr;
    std::shared_ptr<Tween> basement_tween_;
    std::shared_ptr<Tween> clouds_tween_;
    // Hours per second asked for; the animation runs slower while held for the trip home.
    double speed_ = kHoursPerDay / kDayDurationSec;
    bool holding_for_home_ = false;
    bool paused_ = false;
    Task rest_task_;
};

}  // namespace qm
