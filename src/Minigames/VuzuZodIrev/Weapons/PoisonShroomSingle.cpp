/*
 * Takes a mushroom through its life by three animations. Entering the tree starts "spawn" and the
 * lifetime timer, the end of "spawn" starts the looping "poison", and the timer's timeout plays
 * "despawn", whose last key calls despawned to report the end and free the node.
 */
#include "Minigames/VuzuZodIrev/Weapons/PoisonShroomSingle.h"

#include "Actor/Stats.h"
#include "Minigames/VuzuZodIrev/ArenaLayers.h"
#include "Minigames/VuzuZodIrev/ArenaSound.h"
#include "Minigames/VuzuZodIrev/Hurtbox.h"
#include "Minigames/VuzuZodIrev/Weapons/WeaponLook.h"
#include "engine/audio/AudioStreamPlayer2D.h"
#include "engine/core/Animation.h"
#include "engine/core/AnimationPlayer.h"
#include "engine/core/CanvasProperties.h"
#include "engine/core/Timer.h"
#include "engine/physics/CollisionShape.h"
#include "engine/render/Sprite.h"

namespace qm::vuzuzodirev {

PoisonShroomSingle::PoisonShroomSingle() : Node2D("PoisonShroomSingle") {
    Sprite* cloud = add_child(WeaponLook::sprite("Poison", WeaponLook::MUSHROOM_POISON));
    cloud->set_scale({1.6, 1.6});
    Sprite* cap = add_child(WeaponLook::sprite("Sprite", WeaponLook::MUSHROOM));
    cap->set_offset({0.0, -6.0});
    hurtbox_ = Hurtbox::add_weapon_hurtbox(*this, kRadius);
    lifetime_timer_ = add_child(std::make_unique<Timer>("LifetimeTimer", lifetime, true));
    sound_ = add_sound(*this, "SpawnSound", kSound);
    animation_ = add_child(std::make_unique<AnimationPlayer>());
    Animation& spawn = animation_->add_animation("spawn", kSpawnSeconds);
    const int grow = spawn.add_value_track(CanvasProperties::scale(cap));
    spawn.add_key(grow, 0.0, Vector2{0.0, 0.0});
    // The cap grows past its size, to 1.2 at 0.28 seconds, and settles back to 1.0.
    spawn.add_key(grow, kSpawnSeconds * 0.7, Vector2{1.2, 1.2});
    spawn.add_key(grow, kSpawnSeconds, Vector2{1.0, 1.0});
    const int mist_in = spawn.add_value_track(CanvasProperties::modulate_alpha(cloud));
    spawn.add_key(mist_in, 0.0, 0.0);
    // The mist ends at the same 0.6 at which "poison" begins and ends, so its opacity doesn't jump
    // at the change or when the loop starts over.
    spawn.add_key(mist_in, kSpawnSeconds, 0.6);
    Animation& poison = animation_->add_animation("poison", kPoisonSeconds, true);
    const int swirl = poison.add_value_track(CanvasProperties::rotation(cloud));
    poison.add_key(swirl, 0.0, 0.0);
    poison.add_key(swirl, kPoisonSeconds, 1.0);
    const int breathe = poison.add_value_track(CanvasProperties::modulate_alpha(cloud));
    poison.add_key(breathe, 0.0, 0.6);
    poison.add_key(breathe, kPoisonSeconds / 2.0, 0.35);
    poison.add_key(breathe, kPoisonSeconds, 0.6);
    Animation& despawn = animation_->add_animation("despawn", kDespawnSeconds);
    // Fades the whole node, so cap and cloud vanish together whatever opacity the cloud had.
    const int fade = despawn.add_value_track(CanvasProperties::modulate_alpha(this));
    despawn.add_key(fade, 0.0, 1.0);
    despawn.add_key(fade, kDespawnSeconds, 0.0);
    despawn.add_method_key(despawn.add_method_track(this), kDespawnSeconds, "despawned", [this] { despawned(); });
}

void PoisonShroomSingle::set_stats(Stats* stats) { hurtbox_->stats = stats; }

void PoisonShroomSingle::_ready() {
    lifetime_timer_->timeout.connect(this, [this] { animation_->play("despawn"); });
    animation_->animation_finished.connect(this, [this](const std::string& name) {
        // The name is checked because "despawn" finishes too and must not lead back to "poison".
        if (name == "spawn") animation_->play("poison");
    });
    // The timer was built with the default lifetime. The spawner sets its own value after
    // construction, so it is passed here.
    lifetime_timer_->start(lifetime);
    animation_->play("spawn");
    sound_->play();
}

void PoisonShroomSingle::despawned() {
    // Emitted before the node is freed, so listeners are told while the mushroom still exists.
    despawned_signal.emit();
    queue_free();
}

}  // namespace qm::vuzuzodirev
