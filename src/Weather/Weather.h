#pragma once
#include <vector>

#include "Utils/RestorableWeather.h"
#include "engine/core/Node.h"
#include "engine/core/Signal.h"
#include "engine/core/Vector2i.h"
#include "engine/core/WeakRef.h"

namespace qm {

// The weather as the level saves and restores it until the weather itself lands: today's
// rain, thunder, fog and wind and the six-day forecast. Every day is clear for now.
class Weather : public Node, public RestorableWeather {
public:
    static constexpr const char* kName = "Weather";
    static constexpr int kForecastDays = 6;
    enum WeatherTypes { CLEAR = 0, RAIN = 1, HEAVY_RAIN = 2, RAIN_THUNDER = 3, HEAVY_RAIN_THUNDER = 4, FOG = 5 };
    static constexpr int kLastWeatherType = FOG;

    Weather();

    bool raining = false;
    int raining_amount = 0;
    bool thunderstorm = false;
    bool fog = false;
    double wind_strength = 0.0;
    std::vector<int> forecast;
    Vector2i world_size{20, 20};
    // Where rain and fog draw, set by the level.
    WeakRef<Node> weather_effects_container;

    // Tops the forecast up to kForecastDays.
    void startup();
    bool is_clear() const { return !raining && !thunderstorm && !fog; }
    void restore_weather() override {}
    // Back to the title state.
    void restart();

    // Rain began: the level wets every tilled cell.
    Signal<> water_plants;
};

}  // namespace qm
