/*
 * Declares the mushroom weapon, its level rows and the state that carries from one spawn to the
 * next.
 */
#pragma once
#include "Minigames/VuzuZodIrev/Weapons/ArcadeWeapon.h"
#include "Minigames/VuzuZodIrev/Weapons/LevelTable.h"

namespace qm {
class Timer;
}

namespace qm::vuzuzodirev {

// Poison mushrooms that sprout near the player, at most ten alive at once.
class PoisonShroom : public ArcadeWeapon {
public:
    static constexpr int kMaxAlive = 10;
    // The largest offset on each axis, so mushrooms appear within a square of 20 by 20 units
    // around the weapon.
    static constexpr double kShift = 10.0;
    static constexpr double kKnockbackAll = 20.0;
    static const LevelRow kDamage, kPeriod, kScale, kLifetime;

    PoisonShroom();

    static void register_scene();

    // Raised at spawning and lowered by the mushroom's despawned_signal.
    int alive = 0;
    double shroom_scale = 0.5;
    double shroom_lifetime = 3.0;
    Timer* shroom_spawn_timer() const { return timer_; }
    void spawn_shroom();

protected:
    void apply_row(int level) override;

private:
    Timer* timer_ = nullptr;
};

}  // namespace qm::vuzuzodirev
