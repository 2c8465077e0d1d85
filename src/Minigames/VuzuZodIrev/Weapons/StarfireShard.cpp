/*
 * Plays one shard's fall as a single animation that drives picture, glow, fade, hit window and
 * sound from the same clock. The constructor builds the child nodes and the animation's tracks;
 * entering the tree starts the animation, at once or through the delay timer. The shard frees
 * itself when the animation finishes, so its creator has only to set stats, scale and delay before
 * adding it.
 */
#include "Minigames/VuzuZodIrev/Weapons/StarfireShard.h"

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

namespace qm::vuzuzodirev {

StarfireShard::StarfireShard() : Node2D("StarfireShard") {
    Sprite* glow = add_child(WeaponLook::sprite("Glow", WeaponLook::SHARD_GLOW));
    Sprite* shard = add_child(WeaponLook::sprite("Sprite", WeaponLook::SHARD));
    // These multiply with the shard's own scale: 0.1 on the root and 4 here draw the picture at
    // 0.4 of its frame size.
    glow->set_scale({kPictureScale, kPictureScale});
    shard->set_scale({kPictureScale, kPictureScale});
    glow->hide();
    shard->hide();
    // Also fills shape_, which the animation's hit track below switches on and off.
    hurtbox_ = Hurtbox::add_weapon_hurtbox(*this, kRadius, true, &shape_);
    delay_timer_ = add_child(std::make_unique<Timer>("DelayTimer", 1.0, true));
    sound_ = add_sound(*this, "DropSound", kSound);

    animation_ = add_child(std::make_unique<AnimationPlayer>());
    Animation& drop = animation_->add_animation("drop", kDropSeconds);
    const int shown = drop.add_value_track<bool>(
        this, "Sprite:visible", [shard](const bool& on) { shard->set_visible(on); }, Animation::UpdateMode::Discrete);
    drop.add_key(shown, 0.0, true);
    const int fall = drop.add_value_track(CanvasProperties::position(shard));
    // Local to the shard, so its scale shrinks the fall too: at 0.1 the picture starts 60 units
    // above the landing point, at 0.35 it starts 210 above.
    drop.add_key(fall, 0.0, Vector2{0.0, -kFallHeight});
    drop.add_key(fall, kImpact, Vector2{0.0, 0.0});
    const int glowing = drop.add_value_track<bool>(
        this, "Glow:visible", [glow](const bool& on) { glow->set_visible(on); }, Animation::UpdateMode::Discrete);
    drop.add_key(glowing, 0.0, false);
    drop.add_key(glowing, kImpact, true);
    const int fade = drop.add_value_track(CanvasProperties::modulate_alpha(this));
    drop.add_key(fade, kImpact, 1.0);
    drop.add_key(fade, kDropSeconds, 0.0);
    const int hits = drop.add_value_track<bool>(
        this, "Hurtbox/CollisionShape:disabled", [this](const bool& off) { shape_->set_disabled(off); },
        Animation::UpdateMode::Discrete);
    // The shape is enabled only from 0.4 to 0.5 seconds, so nothing is hit during the fall or
    // through the rest of the fade.
    drop.add_key(hits, 0.0, true);
    drop.add_key(hits, kImpact, false);
    drop.add_key(hits, kImpact + kHitWindow, true);
    // Runs at impact, 0.2 seconds before the animation itself ends, so the sound meets the
    // landing.
    drop.add_method_key(drop.add_method_track(this), kImpact, "_on_drop_ends", [this] { _on_drop_ends(); });
}

void StarfireShard::set_stats(Stats* stats) { hurtbox_->stats = stats; }

// Both signals are connected before anything starts. A delay of zero or less skips the timer and
// plays at once.
void StarfireShard::_ready() {
    animation_->animation_finished.connect(this, [this](const std::string&) { queue_free(); });
    delay_timer_->timeout.connect(this, [this] { animation_->play("drop"); });
    if (delay > 0.0) delay_timer_->start(delay);
    else animation_->play("drop");
}

void StarfireShard::_on_drop_ends() {
    sound_->set_pitch_scale(Random::global().randf_range(0.8, 1.2));
    sound_->play();
}

}  // namespace qm::vuzuzodirev
