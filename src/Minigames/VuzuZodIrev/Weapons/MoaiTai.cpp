/*
 * Puts one statue into the arena when the weapon is enabled and passes level values to it through
 * shared stats. The statue is a child of the pieces container, not of this weapon, so the weapon
 * removes it itself on leaving the tree.
 */
#include "Minigames/VuzuZodIrev/Weapons/MoaiTai.h"

#include "Actor/Stats.h"
#include "Minigames/VuzuZodIrev/Weapons/MoaiStatue.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/SceneTree.h"

namespace qm::vuzuzodirev {

using G = VuzuZodIrevGlobals;

const LevelRow MoaiTai::kDamage{5, 6, 8, 10, 12, 14, 16, 18, 20, 24, 30};
const LevelRow MoaiTai::kPeriod{3.0, 2.8, 2.6, 2.4, 2.2, 2.0, 1.8, 1.6, 1.4, 1.2, 1.0};
const LevelRow MoaiTai::kKnockback{120, 130, 140, 140, 140, 140, 160, 160, 160, 160, 180};
const LevelRow MoaiTai::kScale{1.0, 1.1, 1.2, 1.3, 1.4, 1.4, 1.5, 1.5, 1.6, 1.6, 2.0};

MoaiTai::MoaiTai() : ArcadeWeapon("MoaiTai", G::MOAI_TAI) {}

void MoaiTai::register_scene() {
    SceneRegistry::add(scene_of(G::MOAI_TAI), [] { return std::make_unique<MoaiTai>(); });
}

void MoaiTai::_exit_tree() {
    if (MoaiStatue* statue = statue_.get()) statue->queue_free();
    statue_.reset();
}

void MoaiTai::apply_row(int level) {
    const auto i = static_cast<size_t>(level);
    get_stats()->damage = kDamage[i];
    // The statue's hop_period reads this field as seconds.
    get_stats()->speed = kPeriod[i];
    get_stats()->knockback_strength = kKnockback[i];
    if (MoaiStatue* statue = statue_.get()) statue->set_scale({kScale[i], kScale[i]});
}

void MoaiTai::apply_enabled() {
    // A statue that already exists is kept, so enabling again doesn't add a second one.
    if (!is_enabled() || statue_.get()) return;
    auto statue = std::make_unique<MoaiStatue>();
    statue->stats = get_stats();
    statue->set_position(get_global_position());
    // Set before the deferred call, so that another call in the same frame already finds the
    // statue.
    statue_ = statue.get();
    // A lambda that captures a unique_ptr can't be copied, while one that captures a shared_ptr to
    // it can.
    auto held = std::make_shared<std::unique_ptr<MoaiStatue>>(std::move(statue));
    WeakRef<MoaiTai> self(this);
    // Placed at the end of the frame, when the arena's pieces container takes children again.
    if (SceneTree* tree = get_tree()) {
        tree->call_deferred(this, [self, held] {
            MoaiTai* weapon = self.get();
            if (!weapon || !*held) return;
            if (Node* into = weapon->pieces_container()) into->add_child(std::move(*held));
            // Gives the placed statue its level's scale, such as 2.0 at level 10.
            weapon->apply_row(weapon->get_level());
        });
    }
}

}  // namespace qm::vuzuzodirev
