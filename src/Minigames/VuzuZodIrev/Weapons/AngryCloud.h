/*
 * Declares a weapon that owns the turning points and keeps only weak references to the clouds
 * riding them, since those belong to another node.
 */
#pragma once
#include <vector>

#include "Minigames/VuzuZodIrev/Weapons/ArcadeWeapon.h"
#include "Minigames/VuzuZodIrev/Weapons/LevelTable.h"
#include "engine/core/WeakRef.h"

namespace qm {
class AnimationPlayer;
class Timer;
}  // namespace qm

namespace qm::vuzuzodirev {

class AngryCloudSingle;

// One to three angry clouds circling the player, striking the ground below them.
class AngryCloud : public ArcadeWeapon {
public:
    static constexpr int kMaxClouds = 3;
    static constexpr double kStartupSeconds = 0.3;
    static constexpr double kTurnSeconds = 4.0;
    static constexpr double kPointRadius = 40.0;
    static constexpr double kFirstDelayMax = 0.5;
    static const LevelRow kDamage, kKnockback, kSpeed;

    AngryCloud();

    static void register_scene();

    void _ready() override;
    void _exit_tree() override;

    // Written by apply_row along with the clouds' own copies, so setting it by hand does not reach
    // them.
    double strike_speed = 1.0;
    size_t get_cloud_count() const;
    Timer* startup_timer() const { return startup_; }

protected:
    void apply_row(int level) override;
    void apply_enabled() override;

private:
    void add_clouds();

    Node2D* pivot_ = nullptr;
    // Owned by pivot_; a cloud's index in clouds_ is also the index of its point here.
    std::vector<Node2D*> points_;
    std::vector<WeakRef<AngryCloudSingle>> clouds_;
    AnimationPlayer* animation_ = nullptr;
    Timer* startup_ = nullptr;
    bool started_ = false;
};

}  // namespace qm::vuzuzodirev
