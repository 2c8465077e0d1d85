#pragma once

namespace qm {

// The weather singleton ("Weather") puts its effects back in place once a restored level's
// loading time is over.
class RestorableWeather {
public:
    virtual ~RestorableWeather() = default;
    virtual void restore_weather() = 0;
};

}  // namespace qm
