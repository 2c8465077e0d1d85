#pragma once
#include "engine/core/Node2D.h"
#include "engine/core/WeakRef.h"

namespace qm {
class CollisionShape;
class Stats;
class Timer;
}  // namespace qm

namespace qm::vuzuzodirev {

class Hurtbox;

// One pot of the crazy pots: follows its point around the player and hits on contact and
// once a period.
class CrazyPotSingle : public Node2D {
public:
    static constexpr double kRadius = 6.0;
    static constexpr double kPeriod = 0.5;
    // The pot's picture, smaller than the sheet's frame.
    static constexpr double kPictureScale = 0.5;

    explicit CrazyPotSingle(std::string name);

    void _ready() override;
    void _physics_process(double delta) override;

    void set_stats(Stats* stats);
    WeakRef<Node2D> pivot;
    void set_enabled(bool enabled);
    bool is_enabled() const { return enabled_; }

    Hurtbox* hurtbox() const { return hurtbox_; }
    CollisionShape* hurt_shape() const { return shape_; }
    Timer* persistent_damage_timer() const { return timer_; }

private:
    Hurtbox* hurtbox_ = nullptr;
    CollisionShape* shape_ = nullptr;
    Timer* timer_ = nullptr;
    bool enabled_ = false;
};

}  // namespace qm::vuzuzodirev
