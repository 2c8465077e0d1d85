/*
 * Moves a ring of pots around the player. An endless animation turns the pivot, the points hang
 * from the pivot at the ring's radius, and the pots copy the points' positions from a separate
 * node, so they circle without being turned themselves. A level change writes the row's values and
 * lays the ring out again, and switching the weapon on or off starts or stops the turning and does
 * the same.
 */
#include "Minigames/VuzuZodIrev/Weapons/CazyPot.h"

#include <cmath>
#include <string>

#include "Actor/Stats.h"
#include "Minigames/VuzuZodIrev/Weapons/CrazyPotSingle.h"
#include "Minigames/VuzuZodIrev/Weapons/WeaponLook.h"
#include "engine/core/Animation.h"
#include "engine/core/AnimationPlayer.h"
#include "engine/core/CanvasProperties.h"
#include "engine/core/MathUtils.h"
#include "engine/core/SceneRegistry.h"
#include "engine/render/Sprite.h"

namespace qm::vuzuzodirev {

using G = VuzuZodIrevGlobals;

const LevelRow CazyPot::kDamage{1, 2, 3, 4, 5, 5, 5, 6, 6, 7, 8};
const LevelRow CazyPot::kKnockback{20, 30, 40, 40, 50, 50, 80, 80, 100, 100, 120};
const LevelRow CazyPot::kTurning{1.0, 1.0, 1.0, 1.2, 1.2, 1.3, 1.3, 1.4, 1.5, 1.8, 2.0};
const LevelRow CazyPot::kEnabledPots{1, 2, 2, 3, 4, 5, 5, 6, 7, 7, 8};
const LevelRow CazyPot::kContainerScale{1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.1, 1.1, 1.1, 1.2};
const LevelRow CazyPot::kPotScale{1.0, 1.1, 1.1, 1.1, 1.2, 1.2, 1.3, 1.3, 1.4, 1.4, 1.5};

CazyPot::CazyPot() : ArcadeWeapon("CazyPot", G::CRAZY_POT) {
    visual_ = add_child(std::make_unique<Node2D>("VisualContainer"));
    Sprite* circle = visual_->add_child(WeaponLook::sprite("Circle", WeaponLook::POT_CIRCLE));
    circle->set_scale({2.0, 2.0});
    circle->set_modulate({1.0, 1.0, 1.0, 0.35});
    pivot_ = visual_->add_child(std::make_unique<Node2D>("Pivot"));
    auto* pots = visual_->add_child(std::make_unique<Node2D>("Pots"));
    // All eight pairs of point and pot are built once and kept. Levels switch pots on and off and
    // never create or free them.
    for (int i = 0; i < kPots; ++i) {
        points_.push_back(pivot_->add_child(std::make_unique<Node2D>("Point" + std::to_string(i + 1))));
        CrazyPotSingle* pot = pots->add_child(std::make_unique<CrazyPotSingle>("CrazyPotSingle" + std::to_string(i + 1)));
        pot->pivot = points_.back();
        pots_.push_back(pot);
    }
    animation_ = add_child(std::make_unique<AnimationPlayer>());
    Animation& rotate = animation_->add_animation(kRotate, kTurnSeconds, true);
    const int turn = rotate.add_value_track(CanvasProperties::rotation(pivot_));
    rotate.add_key(turn, 0.0, 0.0);
    rotate.add_key(turn, kTurnSeconds, math::kTau);
}

void CazyPot::register_scene() {
    SceneRegistry::add(scene_of(G::CRAZY_POT), [] { return std::make_unique<CazyPot>(); });
}

// The pots get the weapon's stats before the base class's own setup runs.
void CazyPot::_ready() {
    for (CrazyPotSingle* pot : pots_) pot->set_stats(get_stats());
    ArcadeWeapon::_ready();
}

// The level is used unchecked as an index, so it must lie within 0 to 10. The turning value
// divides the turn time: 2.0 at level 10 makes a turn last 1 second instead of 2.
void CazyPot::apply_row(int level) {
    const auto i = static_cast<size_t>(level);
    get_stats()->damage = kDamage[i];
    get_stats()->knockback_strength = kKnockback[i];
    animation_->set_speed_scale(kTurning[i]);
    enabled_pots = static_cast<int>(kEnabledPots[i]);
    visual_->set_scale({kContainerScale[i], kContainerScale[i]});
    for (CrazyPotSingle* pot : pots_) pot->set_scale({kPotScale[i], kPotScale[i]});
    setup_pots();
}

void CazyPot::apply_enabled() {
    if (is_enabled()) animation_->play(kRotate);
    else animation_->stop();
    setup_pots();
}

// Switches the running pots off first, so that a lower count leaves none behind. A pot that stays
// in use is therefore started afresh, its damage timer included.
void CazyPot::setup_pots() {
    for (CrazyPotSingle* pot : pots_)
        if (pot->is_enabled()) pot->set_enabled(false);
    if (!is_enabled()) return;
    for (int i = 0; i < enabled_pots && i < kPots; ++i) {
        // Dividing by the count in use, not by eight, keeps the gaps equal: three pots sit at 0,
        // 120 and 240 degrees.
        const double angle = i * math::kTau / enabled_pots;
        points_[static_cast<size_t>(i)]->set_position(Vector2{std::cos(angle), std::sin(angle)} * spin_range);
        pots_[static_cast<size_t>(i)]->set_enabled(true);
    }
}

}  // namespace qm::vuzuzodirev
