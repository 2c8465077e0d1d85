/*
 * Builds weapon hit circles and reads damage and push from weakly held stats at the moment of
 * asking, so a change in the stats counts from the next read.
 */
#include "Minigames/VuzuZodIrev/Hurtbox.h"

#include "Actor/Stats.h"
#include "Minigames/VuzuZodIrev/ArenaLayers.h"
#include "engine/physics/CollisionShape.h"

namespace qm::vuzuzodirev {

Hurtbox* Hurtbox::add_weapon_hurtbox(Node& parent, double radius, bool starts_off, CollisionShape** shape) {
    auto* box = parent.add_child(std::make_unique<Hurtbox>());
    box->set_collision_layer(ArenaLayers::kWeaponHurtbox);
    // With an empty mask the box looks for nothing itself; the other side has to detect its layer.
    box->set_collision_mask(0);
    auto* circle = box->add_child(std::make_unique<CollisionShape>("CollisionShape", Shape2D::circle(radius)));
    circle->set_disabled(starts_off);
    if (shape) *shape = circle;
    return box;
}

double Hurtbox::get_damage() const {
    const Stats* s = stats.get();
    return s ? s->damage : 0.0;
}

double Hurtbox::get_knockback_strength() const {
    const Stats* s = stats.get();
    return s ? s->knockback_strength : 0.0;
}

}  // namespace qm::vuzuzodirev
