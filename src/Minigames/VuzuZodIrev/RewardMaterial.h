#pragma once
#include <memory>

#include "engine/core/WeakRef.h"
#include "engine/core/Node2D.h"

namespace qm {
class AnimationPlayer;
class Area;
class CollisionShape;
class Sprite;
class Timer;
class Tween;
}  // namespace qm

namespace qm::vuzuzodirev {

class PlayerPickupArea;

// A drop on the arena floor: one experience, or one health when tinted. After a short wait it
// flies to the player's pickup area once that comes near, and hands itself over on arrival.
class RewardMaterial : public Node2D {
public:
    static constexpr const char* kSceneName = "src/Minigames/VuzuZodIrev/RewardMaterial";
    static constexpr const char* kSheet = "assets/minigames/arena/material.png";
    static constexpr const char* kHealthTint = "#a35b70";
    static constexpr double kPickupRadius = 4.0;
    static constexpr double kSpawnedSeconds = 0.4;
    static constexpr double kSpawnSpeedMin = 1.2;
    static constexpr double kSpawnSpeedMax = 1.5;
    static constexpr double kShrinkSeconds = 0.3;

    RewardMaterial();
    ~RewardMaterial() override;

    static void register_scene();

    void _ready() override;
    void _physics_process(double delta) override;

    void pickup();

    bool is_health = false;
    double pickup_disabled_time = 1.0;
    double acceleration = 8.0;
    double picked_up_distance = 1000.0;
    bool picked_up = false;
    WeakRef<PlayerPickupArea> target;

    Area* get_pickup_area() const { return pickup_area_; }
    Timer* get_pickup_disabled_timer() const { return disabled_timer_; }

private:
    void _on_PickupArea_area_entered(Area* area);
    void _on_PickupArea_area_exited(Area* area);

    Sprite* sprite_ = nullptr;
    Area* pickup_area_ = nullptr;
    CollisionShape* pickup_shape_ = nullptr;
    Timer* disabled_timer_ = nullptr;
    AnimationPlayer* animation_ = nullptr;
    std::shared_ptr<Tween> tween_;
    bool timer_done_ = false;
};

}  // namespace qm::vuzuzodirev
