#include "Weather/Weather.h"

namespace qm {

Weather::Weather() : Node(kName) {}

void Weather::startup() {
    while (static_cast<int>(forecast.size()) < kForecastDays) forecast.push_back(CLEAR);
}

void Weather::restart() {
    raining = false;
    raining_amount = 0;
    thunderstorm = false;
    fog = false;
    wind_strength = 0.0;
    forecast.clear();
}

}  // namespace qm
