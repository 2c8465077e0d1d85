/*
 * Plants a mushroom near the weapon at each timeout of the spawn timer. The level sets the period
 * and the values given to new mushrooms, and each mushroom reports its end through a signal, which
 * lowers the count that limits new ones.
 */
#include "Minigames/VuzuZodIrev/Weapons/PoisonShroom.h"

#include "Actor/Stats.h"
#include "Minigames/VuzuZodIrev/Weapons/PoisonShroomSingle.h"
#include "engine/core/Random.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/Timer.h"

namespace qm::vuzuzodirev {

using G = VuzuZodIrevGlobals;

const LevelRow PoisonShroom::kDamage{1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 4};
const LevelRow PoisonShroom::kPeriod{4.0, 3.6, 3.2, 3.0, 2.8, 2.7, 2.6, 2.4, 2.2, 2.0, 1.6};
const LevelRow PoisonShroom::kScale{0.5, 0.6, 0.7, 0.8, 0.9, 1.0, 1.1, 1.2, 1.3, 1.4, 1.5};
const LevelRow PoisonShroom::kLifetime{3.0, 3.2, 3.4, 3.5, 3.6, 3.8, 4.0, 4.2, 4.4, 4.6, 5.0};

PoisonShroom::PoisonShroom() : ArcadeWeapon("PoisonShroom", G::POISON_SHROOM) {
    timer_ = add_child(std::make_unique<Timer>("ShroomSpawnTimer", kPeriod[0], false));
    // The timer runs from the start whether or not the weapon is enabled; spawn_shroom does the
    // check.
    timer_->set_autostart(true);
    timer_->timeout.connect(this, [this] { spawn_shroom(); });
}

void PoisonShroom::register_scene() {
    SceneRegistry::add(scene_of(G::POISON_SHROOM), [] { return std::make_unique<PoisonShroom>(); });
}

void PoisonShroom::apply_row(int level) {
    const auto i = static_cast<size_t>(level);
    get_stats()->damage = kDamage[i];
    get_stats()->knockback_strength = kKnockbackAll;
    timer_->set_wait_time(kPeriod[i]);
    // Scale and lifetime are handed over at spawning, so mushrooms already standing keep their old
    // ones.
    shroom_scale = kScale[i];
    shroom_lifetime = kLifetime[i];
}

void PoisonShroom::spawn_shroom() {
    // At level 10 a mushroom lasts 5.0 + 0.4 seconds and one comes every 1.6, so the timer alone
    // keeps about four alive at most, well under the limit.
    if (!is_enabled() || alive >= kMaxAlive) return;
    Node* into = pieces_container();
    if (!into) return;
    Random& random = Random::global();
    auto shroom = std::make_unique<PoisonShroomSingle>();
    shroom->set_position(get_global_position() + Vector2{random.randf_range(-kShift, kShift), random.randf_range(-kShift, kShift)});
    shroom->set_scale({shroom_scale, shroom_scale});
    shroom->lifetime = shroom_lifetime;
    shroom->set_stats(get_stats());
    ++alive;
    shroom->despawned_signal.connect(this, [this] { --alive; });
    into->add_child(std::move(shroom));
}

}  // namespace qm::vuzuzodirev
