#pragma once
#include "Minigames/VuzuZodIrev/Weapons/ArcadeWeapon.h"
#include "Minigames/VuzuZodIrev/Weapons/LevelTable.h"

namespace qm {
class Timer;
}

namespace qm::vuzuzodirev {

// Star shards that rain down near the player every drop period.
class Starfire : public ArcadeWeapon {
public:
    static constexpr double kNextDelayMin = 0.1;
    static constexpr double kNextDelayMax = 0.3;
    static const LevelRow kDamage, kKnockback, kPeriod, kAmount, kScale, kSpread;

    Starfire();

    static void register_scene();

    int shadrs_amount = 1;
    double shadrs_scale = 0.1;
    double shadrs_spread = 10.0;

    Timer* shard_drop_timer() const { return timer_; }
    // One drop of shards now (what the timer's period does).
    void drop_shards();

protected:
    void apply_row(int level) override;

private:
    Timer* timer_ = nullptr;
};

}  // namespace qm::vuzuzodirev
