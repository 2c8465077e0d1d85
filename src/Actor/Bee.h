#pragma once
#include <memory>

#include "engine/core/Node2D.h"
#include "engine/core/Vector2.h"

namespace qm {

class Sprite;
class Timer;
class Tween;

// A bee, a decoration: it loops lazily around its flight path's centre with beating wings,
// rests (hidden) off screen, in rain and at night, and fades away when sent off. The crops a
// bee sprayed call one in for a while.
class Bee : public Node2D {
public:
    static constexpr const char* kSceneName = "src/Actor/Bee";
    static constexpr const char* kFlyingGroup = "FlyingBee";
    static constexpr const char* kSheet = "assets/creatures/bee.png";
    static constexpr int kMaxFlying = 20;
    // Seconds between state picks, and the chance (of 100) a free bee flies.
    static constexpr double kPickMin = 5.0;
    static constexpr double kPickMax = 10.0;
    static constexpr int kFlyAbove = 50;
    // The flight path: a figure of eight this wide and tall, once every few seconds.
    static constexpr double kPathHalfWidth = 6.0;
    static constexpr double kPathHalfHeight = 3.0;
    static constexpr double kPathSeconds = 3.0;
    static constexpr double kWingSeconds = 0.08;
    static constexpr double kFreeSeconds = 0.3;

    Bee();
    ~Bee() override;

    static void register_scene();

    bool force_fly_state = false;
    // Added to the flight path's centre when the bee becomes ready.
    Vector2 path_offset{};

    void _ready() override;
    void _process(double delta) override;

    // Fades the bee out, then frees it.
    void free_bee();
    bool is_flying() const { return flying_; }

private:
    void pick_state();

    Sprite* sprite_ = nullptr;
    Timer* state_timer_ = nullptr;
    std::shared_ptr<Tween> free_tween_;
    Vector2 centre_{};
    double time_ = 0.0;
    bool flying_ = false;
};

}  // namespace qm
