#pragma once
#include "engine/core/Node2D.h"

namespace qm {

class Sprite;

// An analogue clock of the island's hour: the hour hand steps 30 degrees a whole hour, the
// minute hand 6 degrees a minute. It follows the day clock every physics tick while shown.
class Clock : public Node2D {
public:
    static constexpr const char* kSheet = "assets/ui/inventory.png";
    static constexpr int kFaceFrame = 5;
    static constexpr int kHourFrame = 6;
    static constexpr int kMinuteFrame = 7;
    static constexpr int kSheetColumns = 10;

    Clock();

    void _physics_process(double delta) override;
    // Turns the hands to the hour (0 to 24).
    void show_hour(double hour);

    Sprite* get_hour_hand() const { return hour_; }
    Sprite* get_minute_hand() const { return minute_; }

private:
    Sprite* hour_ = nullptr;
    Sprite* minute_ = nullptr;
};

}  // namespace qm
