/*
 * Flies one thrown item along an arc. The item waits out its delay hidden and unable to hit, then
 * start_flight shows it, turns the hurtbox on and starts the lifetime timer. When that runs out
 * the item stops in place, fades and frees itself.
 */
#include "Minigames/VuzuZodIrev/Weapons/RandomStuffItem.h"

#include <cmath>

#include "Actor/Stats.h"
#include "Minigames/VuzuZodIrev/ArenaLayers.h"
#include "Minigames/VuzuZodIrev/ArenaSound.h"
#include "Minigames/VuzuZodIrev/Hurtbox.h"
#include "Minigames/VuzuZodIrev/Weapons/WeaponLook.h"
#include "engine/audio/AudioStreamPlayer2D.h"
#include "engine/core/Animation.h"
#include "engine/core/AnimationPlayer.h"
#include "engine/core/CanvasProperties.h"
#include "engine/core/Random.h"
#include "engine/core/Timer.h"
#include "engine/physics/CollisionShape.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"

namespace qm::vuzuzodirev {

RandomStuffItem::RandomStuffItem() : Area("RandomStuffItem") {
    // The area itself takes no part in collisions; hits are left to the hurtbox.
    set_collision_layer(0);
    set_collision_mask(0);
    sprite_ = add_child(std::make_unique<Sprite>("Sprite"));
    sprite_->set_texture(TextureCache::instance().get(WeaponLook::kItemsSheet));
    sprite_->set_hframes(WeaponLook::kItemsColumns);
    sprite_->set_vframes(WeaponLook::kItemsRows);
    sprite_->hide();
    hurtbox_ = Hurtbox::add_weapon_hurtbox(*this, kRadius);
    hurtbox_->set_monitorable(false);
    delay_timer_ = add_child(std::make_unique<Timer>("DelayTimer", 0.1, true));
    lifetime_timer_ = add_child(std::make_unique<Timer>("LifetimeTimer", kLifetime, true));
    sound_ = add_sound(*this, "ThrowSound", kSound);
    animation_ = add_child(std::make_unique<AnimationPlayer>());
    Animation& spawn = animation_->add_animation("spawn", kSpawnSeconds);
    const int grow = spawn.add_value_track(CanvasProperties::scale(sprite_));
    spawn.add_key(grow, 0.0, Vector2{0.3, 0.3});
    spawn.add_key(grow, kSpawnSeconds, Vector2{1.0, 1.0});
    Animation& gone = animation_->add_animation("despawn", kDespawnSeconds);
    const int fade = gone.add_value_track(CanvasProperties::modulate_alpha(sprite_));
    gone.add_key(fade, 0.0, 1.0);
    gone.add_key(fade, kDespawnSeconds, 0.0);
    gone.add_method_key(gone.add_method_track(this), kDespawnSeconds, "despawned", [this] { despawned(); });
}

void RandomStuffItem::set_stats(Stats* stats) { hurtbox_->stats = stats; }

void RandomStuffItem::_ready() {
    Random& random = Random::global();
    sprite_->set_frame(static_cast<int>(std::round(random.randf_range(frame_min, frame_max))));
    // Only the horizontal sign of facing counts, so a player facing straight up or down throws to
    // the left.
    const double side = facing.x > 0.0 ? 1.0 : -1.0;
    // Upwards is negative y. With 100 sideways, 300 up and a gravity of 1000, the item peaks 45
    // units up after 0.3 seconds and is back at its starting height after 0.6, some 60 units away.
    velocity = {side * random.randf_range(95.0, 105.0), -random.randf_range(295.0, 305.0)};
    gravity = random.randf_range(995.0, 1005.0);
    delay_timer_->timeout.connect(this, [this] { start_flight(); });
    lifetime_timer_->timeout.connect(this, [this] {
        moving = false;
        animation_->play("despawn");
    });
    // Without a delay the flight starts directly, with no need for the timer.
    if (delay > 0.0) delay_timer_->start(delay);
    else start_flight();
}

void RandomStuffItem::start_flight() {
    sprite_->show();
    hurtbox_->set_monitorable(true);
    moving = true;
    animation_->play("spawn");
    sound_->play();
    // Started here and not in _ready, so a delayed item flies as long as the first one.
    lifetime_timer_->start();
}

void RandomStuffItem::_physics_process(double delta) {
    if (!moving) return;
    // The speed is updated before the position, so gravity already counts in the first step.
    velocity.y += gravity * delta;
    set_position(get_position() + velocity * delta);
    // Turns the item to point along its path, nose up at first and down after the peak.
    set_rotation(velocity.angle());
}

void RandomStuffItem::despawned() { queue_free(); }

}  // namespace qm::vuzuzodirev
