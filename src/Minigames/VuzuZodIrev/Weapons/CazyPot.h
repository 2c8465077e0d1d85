/*
 * Declares the weapon that owns the ring: a table row per property, indexed by level, and the
 * nodes that apply_row and apply_enabled work on through setup_pots.
 */
#pragma once
#include <vector>

#include "Minigames/VuzuZodIrev/Weapons/ArcadeWeapon.h"
#include "Minigames/VuzuZodIrev/Weapons/LevelTable.h"

namespace qm {
class AnimationPlayer;
}

namespace qm::vuzuzodirev {

class CrazyPotSingle;

// Up to eight pots circling the player, spaced evenly on a ring.
class CazyPot : public ArcadeWeapon {
public:
    static constexpr const char* kRotate = "rotate";
    static constexpr int kPots = 8;
    // The ring's radius before the container's scale: 30 × 1.2 = 36 at level 10.
    static constexpr double spin_range = 30.0;
    static constexpr double kTurnSeconds = 2.0;
    static const LevelRow kDamage, kKnockback, kTurning, kEnabledPots, kContainerScale, kPotScale;

    CazyPot();

    static void register_scene();

    void _ready() override;

    // How many pots run, taken from kEnabledPots. setup_pots also stops at kPots.
    int enabled_pots = 1;
    Node2D* visual_container() const { return visual_; }
    Node2D* pivot() const { return pivot_; }
    const std::vector<CrazyPotSingle*>& pots() const { return pots_; }
    AnimationPlayer* pivot_animation() const { return animation_; }

protected:
    void apply_row(int level) override;
    void apply_enabled() override;

private:
    void setup_pots();

    Node2D* visual_ = nullptr;
    Node2D* pivot_ = nullptr;
    // Matches pots_ index by index, since a pot follows the point made alongside it.
    std::vector<Node2D*> points_;
    std::vector<CrazyPotSingle*> pots_;
    AnimationPlayer* animation_ = nullptr;
};

}  // namespace qm::vuzuzodirev
