#pragma once
#include "engine/core/Node.h"
#include "engine/core/Vector2.h"

namespace qm {

class Line2D;

// The park clock's hands (`Sprite/Hour`, `Sprite/Minute`) follow the day clock: the hour hand
// jumps 30 degrees on the hour, the minute hand turns 6 degrees a minute. It keeps time each
// physics tick while it is on screen.
class ParkClockController : public Node {
public:
    static constexpr const char* kSceneName = "src/Objects/ParkClock";
    // The face's centre from the root (its picture stands where the preview showed it).
    static constexpr Vector2 kFaceCentre{0.0, -22.0};
    static constexpr double kHourHandLength = 2.5;
    static constexpr double kMinuteHandLength = 4.0;
    static constexpr double kHandWidth = 1.0;

    ParkClockController();

    static void register_scene();

    void _ready() override;
    void _physics_process(double delta) override;

    // Sets the hands for the hour h (0 to 24).
    void update_clock(double h);
    Line2D* hour_hand() const { return hour_; }
    Line2D* minute_hand() const { return minute_; }

private:
    void _update_clock();

    Line2D* hour_ = nullptr;
    Line2D* minute_ = nullptr;
};

}  // namespace qm
