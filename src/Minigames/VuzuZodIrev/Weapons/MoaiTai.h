/*
 * Declares the weapon that spawns the statue and sets its damage, hop period, knockback and scale
 * by level.
 */
#pragma once
#include "Minigames/VuzuZodIrev/Weapons/ArcadeWeapon.h"
#include "Minigames/VuzuZodIrev/Weapons/LevelTable.h"
#include "engine/core/WeakRef.h"

namespace qm::vuzuzodirev {

class MoaiStatue;

// The statue that follows the player in hops.
class MoaiTai : public ArcadeWeapon {
public:
    static const LevelRow kDamage, kPeriod, kKnockback, kScale;

    MoaiTai();

    static void register_scene();

    void _exit_tree() override;

    MoaiStatue* get_statue() const { return statue_.get(); }

protected:
    void apply_row(int level) override;
    void apply_enabled() override;

private:
    // Weak, because the pieces container owns the statue once it is placed.
    WeakRef<MoaiStatue> statue_;
};

}  // namespace qm::vuzuzodirev
