#pragma once
#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Utils/RestorableWeather.h"
#include "engine/core/Color.h"
#include "engine/core/Node.h"
#include "engine/core/Signal.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector2i.h"
#include "engine/core/WeakRef.h"

namespace qm {

class AudioStreamPlayer;
class CPUParticles2D;
class CanvasLayer;
class FillRect;
class NoiseTexture;
class ParallaxLayer;
class Sprite;
class Timer;
class Tween;

// Each day's weather, picked from a six-day forecast at every day end, and its show: rain of
// two strengths with splashes and sound, storms whose bolts strike sand cells, fog over the
// view with the wind's sound, wind in the trees and bushes, falling stars that may leave a
// star fruit, and hearts on clear valentines days. Rain and fog hide inside the house and the
// basement. The level saves and restores the day's flags and the forecast.
class Weather : public Node, public RestorableWeather {
public:
    static constexpr const char* kName = "Weather";
    enum WeatherTypes { CLEAR = 0, RAIN = 1, HEAVY_RAIN = 2, RAIN_THUNDER = 3, HEAVY_RAIN_THUNDER = 4, FOG = 5 };
    static constexpr int kLastWeatherType = FOG;
    static constexpr int kForecastDays = 6;
    static constexpr std::array<double, kLastWeatherType + 1> kForecastWeights{1500, 200, 100, 100, 50, 150};
    // Wind strength ranges per weather type, drawn uniformly at the day end.
    static constexpr std::array<std::array<double, 2>, kLastWeatherType + 1> kWindRanges{
        {{0.0, 0.8}, {0.0, 1.5}, {1.5, 2.5}, {0.0, 1.8}, {2.0, 3.0}, {0.0, 0.8}}};
    static constexpr double kMaxWind = 3.0;
    static constexpr int kLightRainAmount = 200;
    static constexpr int kHeavyRainAmount = 500;
    // Above this amount the rain is heavy: its splashes and its sound.
    static constexpr int kHeavySoundAbove = 300;
    static constexpr double kDarkenRaining = 0.15;
    static constexpr double kDarkenFog = 0.1;
    static constexpr double kSplashTimeLight = 0.02;
    static constexpr double kSplashTimeHeavy = 0.016;
    static constexpr double kSplashScale = 0.2;
    static constexpr double kFadeSeconds = 1.0;
    static constexpr double kFogFadeInSeconds = 3.0;
    static constexpr int kFogWidth = 2048;
    static constexpr int kFogHeight = 1200;
    static constexpr Color kFogTint{1.0, 1.0, 1.0, 0.9};
    static constexpr double kBasementWindDb = -10.0;
    static constexpr double kBoltHeight = 64.0;
    static constexpr double kStarScale = 0.08;
    // A heart draw (0 to 99) above this starts the hearts.
    static constexpr int kHeartsAbove = 40;
    static constexpr int kStarfallDropChance = 15;

    Weather();
    ~Weather() override;

    void _ready() override;
    void _process(double delta) override;

    // --- saved ---
    std::vector<int> forecast;
    bool raining = false;
    int raining_amount = kLightRainAmount;
    bool thunderstorm = false;
    bool fog = false;
    double wind_strength = 0.0;
    // --- not saved ---
    bool starfall = false;
    bool indoors = false;
    bool inbasement = false;
    Vector2i world_size{20, 20};
    // Where splashes, bolts and stars are added; the level sets its `YSort/WeatherEffects`.
    WeakRef<Node> weather_effects_container;
    std::array<double, 2> thunder_freq{1.0, 10.0};
    std::pair<double, double> starfall_freq{1.0, 3.0};
    int starfall_drop_chance = kStarfallDropChance;

    // Tops the forecast up and emits `started`.
    void startup();
    // The day end: today's weather out of the forecast, started, the forecast refilled.
    void advance_cycle();
    void generate_forecast();
    WeatherTypes get_today_weather() const;
    bool is_clear() const { return !raining && !thunderstorm && !fog; }
    // Stops rain, thunder, fog, wind and hearts; a starfall goes on.
    void clear_weather();
    void restore_weather() override;
    // Back to the title state.
    void restart();
    void transition_indoors();
    void transition_outdoors();
    void enter_basement();
    void exit_basement();

    void start_raining(int amount = kLightRainAmount);
    void stop_raining();
    void start_thunderstorm();
    void stop_thunderstorm();
    void start_fog(const Color& modulate = kFogTint);
    void stop_fog();
    // Sways every tree and bush ("Tree" / `TreeController`, "Bush" / `BushController`, each a
    // WindSwaying) at the strength (0 to 3); stop_wind calms them and sets 0.
    void start_wind(double strength);
    void stop_wind();
    void start_starfall();
    void stop_starfall();
    void start_hearts();
    // A bolt from kBoltHeight above the position down to it.
    void struck_lightning(const Vector2& position);
    void fall_star(const Vector2& position);

    // --- the scene's nodes ---
    CPUParticles2D* rain() const { return rain_; }
    CPUParticles2D* hearts() const { return hearts_; }
    FillRect* darken() const { return darken_; }
    Sprite* fog_sprite() const { return fog_sprite_; }
    ParallaxLayer* fog_layer() const { return fog_layer_; }
    AudioStreamPlayer* light_rain_sound() const { return light_rain_; }
    AudioStreamPlayer* heavy_rain_sound() const { return heavy_rain_; }
    AudioStreamPlayer* wind_sound() const { return light_wind_; }
    Timer* thunder_timer() const { return thunder_timer_; }
    Timer* starfall_timer() const { return starfall_timer_; }
    double splash_interval() const { return splash_time_; }
    // The fog's noise picture, once drawn (it is drawn off the game thread).
    bool fog_texture_ready() const;

    // Rain began: the level wets every tilled cell.
    Signal<> water_plants;
    // The forecast is ready.
    Signal<> started;

private:
    void build_scene();
    void start_type(int type);
    void tween_darken(double to, double seconds);
    void tween_rain_alpha(double to, double seconds);
    void tween_fog_alpha(double to, double seconds);
    void stop_fades();
    void spawn_splash();
    void _on_ThunderTimer_timeout();
    void _on_StarfallTimer_timeout();
    void follow_view();
    // The top-left corner of a random sand cell of the level, if it has one.
    std::optional<Vector2> pick_sand_point() const;

    CanvasLayer* rain_layer_ = nullptr;
    CPUParticles2D* rain_ = nullptr;
    AudioStreamPlayer* light_rain_ = nullptr;
    AudioStreamPlayer* heavy_rain_ = nullptr;
    AudioStreamPlayer* light_wind_ = nullptr;
    CanvasLayer* fog_ = nullptr;
    ParallaxLayer* fog_layer_ = nullptr;
    Sprite* fog_sprite_ = nullptr;
    CanvasLayer* darken_layer_ = nullptr;
    FillRect* darken_ = nullptr;
    CPUParticles2D* hearts_ = nullptr;
    Timer* thunder_timer_ = nullptr;
    Timer* starfall_timer_ = nullptr;
    std::shared_ptr<Tween> darken_tween_;
    std::shared_ptr<Tween> rain_tween_;
    std::shared_ptr<Tween> fog_tween_;
    std::unique_ptr<NoiseTexture> fog_noise_;
    Color fog_modulate_ = kFogTint;
    double splash_time_ = kSplashTimeLight;
    double splash_elapsed_ = 0.0;
    // The drift of the fog layer, in pixels.
    double fog_drift_ = 0.0;
};

}  // namespace qm
