/*
 * Throws a volley of items at each timeout of the throw timer. The level sets the size of the
 * volley, the time between volleys and the items' scale, and each item gets its values before it
 * is added and then flies on its own.
 */
#include "Minigames/VuzuZodIrev/Weapons/RandomStuff.h"

#include "Actor/Stats.h"
#include "Minigames/VuzuZodIrev/Player.h"
#include "Minigames/VuzuZodIrev/Weapons/RandomStuffItem.h"
#include "Minigames/VuzuZodIrev/Weapons/Starfire.h"
#include "engine/core/Random.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/SceneTree.h"
#include "engine/core/Timer.h"

namespace qm::vuzuzodirev {

using G = VuzuZodIrevGlobals;

const LevelRow RandomStuff::kDamage{3, 3, 4, 4, 5, 6, 6, 7, 8, 9, 10};
const LevelRow RandomStuff::kKnockback{60, 60, 60, 60, 80, 80, 80, 90, 90, 100, 120};
const LevelRow RandomStuff::kPeriod{1.0, 0.8, 0.8, 0.8, 0.8, 0.7, 0.7, 0.6, 0.5, 0.5, 0.4};
const LevelRow RandomStuff::kAmount{1, 2, 2, 3, 3, 3, 4, 4, 4, 4, 5};
const LevelRow RandomStuff::kScale{1.0, 1.1, 1.2, 1.3, 1.3, 1.4, 1.5, 1.5, 1.6, 1.6, 1.8};

RandomStuff::RandomStuff() : ArcadeWeapon("RandomStuff", G::RANDOM_STUFF) {
    timer_ = add_child(std::make_unique<Timer>("ThrowTimer", kPeriod[0], false));
    timer_->set_autostart(true);
    timer_->timeout.connect(this, [this] { throw_stuff(); });
}

void RandomStuff::register_scene() {
    SceneRegistry::add(scene_of(G::RANDOM_STUFF), [] { return std::make_unique<RandomStuff>(); });
}

void RandomStuff::apply_row(int level) {
    const auto i = static_cast<size_t>(level);
    get_stats()->damage = kDamage[i];
    get_stats()->knockback_strength = kKnockback[i];
    timer_->set_wait_time(kPeriod[i]);
    // The rows hold doubles, so the whole number stored there is cast back to a count.
    stuff_amount = static_cast<int>(kAmount[i]);
    stuff_scale = kScale[i];
}

void RandomStuff::throw_stuff() {
    if (!is_enabled()) return;
    Node* into = pieces_container();
    if (!into) return;
    SceneTree* tree = get_tree();
    // Looked up for each volley, so the items take the direction the player faces at that moment.
    // With no player the fallback has x = 0, which an item treats as left.
    const auto* player = tree ? dynamic_cast<const Player*>(tree->get_first_node_in_group(Player::kGroup)) : nullptr;
    Random& random = Random::global();
    double delay = 0.0;
    for (int i = 0; i < stuff_amount; ++i) {
        auto item = std::make_unique<RandomStuffItem>();
        item->set_position(get_global_position());
        item->set_scale({stuff_scale, stuff_scale});
        item->set_stats(get_stats());
        item->facing = player ? player->direction : Vector2{0.0, 1.0};
        item->delay = delay;
        // The delays add up, so the items leave one after another: the first at once, the third
        // after two random gaps.
        delay += random.randf_range(Starfire::kNextDelayMin, Starfire::kNextDelayMax);
        // Comes last because the item's _ready reads facing and delay as it enters the tree.
        into->add_child(std::move(item));
    }
}

}  // namespace qm::vuzuzodirev
