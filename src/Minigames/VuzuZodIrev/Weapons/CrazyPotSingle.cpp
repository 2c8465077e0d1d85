/*
 * Keeps one pot on its point and repeats its attack on a timer while it is enabled. Flag and
 * visibility change at once, while the shape and the timer wait for a deferred call if there is a
 * tree.
 */
#include "Minigames/VuzuZodIrev/Weapons/CrazyPotSingle.h"

#include "Actor/Stats.h"
#include "Minigames/VuzuZodIrev/ArenaLayers.h"
#include "Minigames/VuzuZodIrev/Hurtbox.h"
#include "Minigames/VuzuZodIrev/Weapons/WeaponLook.h"
#include "engine/core/SceneTree.h"
#include "engine/core/Timer.h"
#include "engine/physics/CollisionShape.h"
#include "engine/render/Sprite.h"

namespace qm::vuzuzodirev {

CrazyPotSingle::CrazyPotSingle(std::string name) : Node2D(std::move(name)) {
    add_child(WeaponLook::sprite("Sprite", WeaponLook::POT))->set_scale({kPictureScale, kPictureScale});
    hurtbox_ = Hurtbox::add_weapon_hurtbox(*this, kRadius, true, &shape_);
    timer_ = add_child(std::make_unique<Timer>("PersistentDamageTimer", kPeriod, false));
    hide();
}

void CrazyPotSingle::_ready() {
    timer_->timeout.connect(this, [this] { hurtbox_->send_attack(); });
    set_physics_process(enabled_);
}

void CrazyPotSingle::set_stats(Stats* stats) { hurtbox_->stats = stats; }

void CrazyPotSingle::set_enabled(bool enabled) {
    enabled_ = enabled;
    set_visible(enabled);
    // Outside the tree this is left to _ready, which applies the stored flag.
    if (is_inside_tree()) set_physics_process(enabled);
    // A pot not yet in the tree can still defer through the current one. With no tree at all, the
    // change is made on the spot.
    SceneTree* tree = get_tree() ? get_tree() : SceneTree::current();
    auto apply = [this, enabled] {
        shape_->set_disabled(!enabled);
        if (enabled) timer_->start();
        else timer_->stop();
    };
    if (tree) tree->call_deferred(this, apply);
    else apply();
}

void CrazyPotSingle::_physics_process(double) {
    // The global position is written because the point lies under another parent. If the point is
    // gone, the pot stays where it is.
    if (const Node2D* point = pivot.get()) set_global_position(point->get_global_position());
}

}  // namespace qm::vuzuzodirev
