#pragma once
#include "engine/core/Node2D.h"

namespace qm {

class Sprite;

// The ring that shows the player's stamina: its value picks the frame of the ring sprite
// `StaminaCircle`.
class StaminaBar : public Node2D {
public:
    static constexpr const char* kSheet = "assets/ui/stamina_circle.png";
    static constexpr int kFrames = 21;
    static constexpr double kFrameSide = 32.0;
    // The ring is drawn at half size over the player's head.
    static constexpr double kScale = 0.5;

    StaminaBar();

    double min_value = 0.0;
    double max_value = 100.0;
    double get_value() const { return value_; }
    void set_value(double value);
    Sprite* get_circle() const { return circle_; }

private:
    Sprite* circle_ = nullptr;
    double value_ = 100.0;
};

}  // namespace qm
