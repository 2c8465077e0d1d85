#pragma once
#include "Minigames/VuzuZodIrev/Weapons/ArcadeWeapon.h"
#include "Minigames/VuzuZodIrev/Weapons/LevelTable.h"

namespace qm {
class Timer;
}

namespace qm::vuzuzodirev {

// Items from the backpack thrown on an arc every throw period.
class RandomStuff : public ArcadeWeapon {
public:
    static const LevelRow kDamage, kKnockback, kPeriod, kAmount, kScale;

    RandomStuff();

    static void register_scene();

    int stuff_amount = 1;
    double stuff_scale = 1.0;
    Timer* throw_timer() const { return timer_; }
    void throw_stuff();

protected:
    void apply_row(int level) override;

private:
    Timer* timer_ = nullptr;
};

}  // namespace qm::vuzuzodirev
