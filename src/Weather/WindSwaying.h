#pragma once

namespace qm {

// A tree's or bush's controller (`TreeController` of "Tree", `BushController` of "Bush")
// that sways in the wind `Weather` starts and stops.
class WindSwaying {
public:
    virtual ~WindSwaying() = default;
    // Strength from 0 (none) to 3.
    virtual void start_wind(double strength) = 0;
    virtual void stop_wind() = 0;
};

}  // namespace qm
