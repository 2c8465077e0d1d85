#pragma once
#include <array>
#include <memory>

#include "engine/core/Node.h"
#include "engine/core/Rect2.h"

namespace qm {

class Random;
class Sprite;
class Tween;

// The colourful wheel: a touch spins its disc (`Sprite/Circle`) on by one of seven turns, from
// where it stands; a touch while it spins does nothing.
class ColorfulWheelController : public Node {
public:
    static constexpr const char* kSceneName = "src/Objects/ColorfulWheel";
    static constexpr double kSpinSeconds = 0.75;
    static constexpr std::array<double, 7> kTurnsDegrees{90, 135, 180, 225, 270, 315, 360};
    // The disc on the construction sheet (inside the wheel's picture) and where it turns, from
    // the picture's centre.
    static constexpr Rect2 kDiscRegion{4.0, 306.0, 24.0, 24.0};
    static constexpr double kDiscCentreY = -2.0;

    ColorfulWheelController();

    static void register_scene();

    void _ready() override;
    void _on_ColorfulWheel_interact();

    bool is_spinning() const;
    Sprite* get_disc() const { return disc_; }
    // The draws of the turns; the global generator when null.
    Random* random = nullptr;

private:
    Sprite* disc_ = nullptr;
    std::shared_ptr<Tween> spin_;
};

}  // namespace qm
