#pragma once
#include <array>
#include <memory>
#include <optional>

#include "Actor/Stats.h"
#include "engine/gui/Control.h"

namespace qm {

class AudioStreamPlayer;
class ClockControl;
class Control;
class HBoxContainer;
class LabelControl;
class Player;
class TextureProgress;
class TextureRect;
class Timer;
class Tween;

// The player's status in the corner of the island's screen: the coins rolling to each new
// value with clinks, the day dial whose arrow gives the hour and whose icon the weather, the
// tool in hand with the can's water, a timed icon per active buff, and the late-night clock.
class PlayerLevelStats : public Control {
public:
    static constexpr const char* kGroup = "UI";
    static constexpr const char* kHudIcons = "assets/ui/hud_icons.png";
    static constexpr const char* kDayDial = "assets/ui/day_dial.png";
    static constexpr const char* kToolIcons = "assets/ui/tools.png";
    static constexpr const char* kWaterGauge = "assets/ui/water_gauge.png";
    static constexpr const char* kClinkSounds[2] = {"assets/sounds/ui/coin_clink_1.wav",
                                                    "assets/sounds/ui/coin_clink_2.wav"};
    // Placement, in the panel's own pixels (drawn at kScale).
    static constexpr double kScale = 3.0;
    static constexpr Vector2 kMargin{12.0, 12.0};
    static constexpr double kIcon = 16.0;
    static constexpr double kDial = 48.0;
    static constexpr Vector2 kWeatherAt{16.0, 26.0};
    static constexpr Vector2 kCoinAt{52.0, 2.0};
    static constexpr Vector2 kCoinLabelAt{70.0, 1.0};
    static constexpr Vector2 kToolAt{56.0, 22.0};
    static constexpr Vector2 kGaugeRest{-14.0, 0.0};
    static constexpr Vector2 kGaugeOut{27.0, 0.0};
    static constexpr Vector2 kGaugeSize{8.0, 24.0};
    static constexpr Vector2 kBuffsAt{52.0, 42.0};
    static constexpr Vector2 kClockAt{12.0, 52.0};
    // Timings.
    static constexpr double kCoinSeconds = 1.0;
    static constexpr double kClinkPeriod = 0.12;
    static constexpr int kClinks = 3;
    static constexpr double kArrowSeconds = 0.3;
    static constexpr double kToolSeconds = 0.1;
    // The arrow: -70 degrees at 0:00, 5 degrees an hour.
    static constexpr double kArrowStart = -70.0;
    static constexpr double kArrowPerHour = 5.0;

    enum WeatherIcon { SUNNY = 0, RAINY, THUNDER, FOG };

    PlayerLevelStats();
    ~PlayerLevelStats() override;

    double num_text = 0.0;
    double total = 0.0;
    int played_count = 0;
    bool loaded = false;
    Player* player = nullptr;

    void _ready() override;
    void _physics_process(double delta) override;

    void animate_loaded();
    void update_weather_icon();
    void _on_PlayerStats_coins_changed(double value);
    void _on_PlayerStats_buff_added(const Stats::Buff& buff);
    void _on_PlayerStats_buff_expired(const Stats::Buff& buff);
    void _on_Player_tool_changed(std::optional<int> tool_id);
    void _on_Player_water_level_changed(double level);

    // The arrow's angle for an hour (rounded to a tenth), in degrees.
    static double arrow_degrees(double hour);

    LabelControl* get_coins_label() const { return coins_label_; }
    Control* get_time_arrow() const { return arrow_; }
    Control* get_weather_icon(WeatherIcon icon) const { return weather_[static_cast<size_t>(icon)]; }
    // In the icon sheet's order: bare hands, hoe, axe, pickaxe, watering can, fishing rod.
    Control* get_tool_icon(int index) const { return tool_icons_[static_cast<size_t>(index)]; }
    Control* get_water_gauge() const { return gauge_; }
    TextureProgress* get_water_range() const { return water_; }
    HBoxContainer* get_buffs() const { return buffs_; }
    ClockControl* get_clock_control() const { return clock_; }
    Timer* get_play_timer() const { return play_timer_; }
    AudioStreamPlayer* get_clink(int n) const { return clinks_[static_cast<size_t>(n)]; }
    bool is_arrow_turning() const;

private:
    void roll_coins(double from, double to);
    void show_total(double value);
    void slide_gauge(const Vector2& to);

    LabelControl* coins_label_ = nullptr;
    Control* arrow_ = nullptr;
    std::array<Control*, 4> weather_{};
    std::array<Control*, 6> tool_icons_{};
    Control* gauge_ = nullptr;
    TextureProgress* water_ = nullptr;
    HBoxContainer* buffs_ = nullptr;
    ClockControl* clock_ = nullptr;
    std::array<AudioStreamPlayer*, 2> clinks_{};
    Timer* play_timer_ = nullptr;
    std::shared_ptr<Tween> total_tween_;
    std::shared_ptr<Tween> arrow_tween_;
    std::shared_ptr<Tween> tool_tween_;
    std::shared_ptr<Tween> gauge_tween_;
};

}  // namespace qm
