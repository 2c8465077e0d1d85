/*
 * Periodically scatters falling shards around the weapon's own position. A level's row sets
 * damage, knockback, drop period and the number, size and spread of shards; the repeating timer
 * then calls the drop method, which reads those values afresh. New shards go to the pieces
 * container and are given this weapon's stats.
 */
#include "Minigames/VuzuZodIrev/Weapons/Starfire.h"

#include "Actor/Stats.h"
#include "Minigames/VuzuZodIrev/Weapons/StarfireShard.h"
#include "engine/core/Random.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/Timer.h"

namespace qm::vuzuzodirev {

using G = VuzuZodIrevGlobals;

// Each row is indexed directly by level: level 0 reads the first of the eleven values and level 10
// the last.
const LevelRow Starfire::kDamage{3, 3, 3, 5, 5, 5, 8, 8, 8, 10, 12};
const LevelRow Starfire::kKnockback{60, 70, 80, 120, 120, 120, 140, 140, 140, 160, 180};
const LevelRow Starfire::kPeriod{0.8, 0.8, 0.8, 0.7, 0.7, 0.7, 0.6, 0.6, 0.6, 0.5, 0.5};
const LevelRow Starfire::kAmount{1, 1, 2, 2, 3, 3, 4, 4, 4, 4, 5};
const LevelRow Starfire::kScale{0.1, 0.12, 0.15, 0.16, 0.18, 0.2, 0.22, 0.25, 0.28, 0.3, 0.35};
const LevelRow Starfire::kSpread{10, 12, 12, 15, 15, 20, 25, 30, 30, 35, 40};

Starfire::Starfire() : ArcadeWeapon("Starfire", G::STARFIRE) {
    timer_ = add_child(std::make_unique<Timer>("ShardDropTimer", kPeriod[0], false));
    timer_->set_autostart(true);
    timer_->timeout.connect(this, [this] { drop_shards(); });
}

void Starfire::register_scene() {
    SceneRegistry::add(scene_of(G::STARFIRE), [] { return std::make_unique<Starfire>(); });
}

// Needs a level from 0 to 10. Level 4, for instance, gives damage 5, a 0.7 second period and three
// shards at scale 0.18, each offset by up to 15 on either axis.
void Starfire::apply_row(int level) {
    const auto i = static_cast<size_t>(level);
    get_stats()->damage = kDamage[i];
    get_stats()->knockback_strength = kKnockback[i];
    timer_->set_wait_time(kPeriod[i]);
    shadrs_amount = static_cast<int>(kAmount[i]);
    shadrs_scale = kScale[i];
    shadrs_spread = kSpread[i];
}

void Starfire::drop_shards() {
    if (!is_enabled()) return;
    Node* into = pieces_container();
    if (!into) return;
    Random& random = Random::global();
    double delay = 0.0;
    for (int i = 0; i < shadrs_amount; ++i) {
        auto shard = std::make_unique<StarfireShard>();
        shard->set_position(get_global_position() + Vector2{random.randf_range(-shadrs_spread, shadrs_spread),
                                                            random.randf_range(-shadrs_spread, shadrs_spread)});
        shard->set_scale({shadrs_scale, shadrs_scale});
        shard->set_stats(get_stats());
        // Must be set before the shard is added, because its _ready() reads it. The first shard
        // gets 0; the third waits 0.2 to 0.6 seconds, the sum of two random gaps.
        shard->delay = delay;
        delay += random.randf_range(kNextDelayMin, kNextDelayMax);
        into->add_child(std::move(shard));
    }
}

}  // namespace qm::vuzuzodirev
