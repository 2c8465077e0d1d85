/*
 * Runs the statue's hop cycle. The jump timer picks a target and plays the jump, the body slides
 * over the ground towards that target, and a key in the animation calls ground_hit at the landing,
 * which starts the timer again. The lift moves the sprite alone, so the body's collisions are not
 * affected by the height.
 */
#include "Minigames/VuzuZodIrev/Weapons/MoaiStatue.h"

#include <algorithm>

#include "Actor/Stats.h"
#include "Minigames/VuzuZodIrev/ArenaLayers.h"
#include "Minigames/VuzuZodIrev/ArenaSound.h"
#include "Minigames/VuzuZodIrev/Hurtbox.h"
#include "Minigames/VuzuZodIrev/Player.h"
#include "Minigames/VuzuZodIrev/Weapons/WeaponLook.h"
#include "engine/audio/AudioStreamPlayer2D.h"
#include "engine/core/Animation.h"
#include "engine/core/AnimationPlayer.h"
#include "engine/core/CanvasProperties.h"
#include "engine/core/Random.h"
#include "engine/core/SceneTree.h"
#include "engine/core/Timer.h"
#include "engine/physics/CollisionShape.h"
#include "engine/render/Sprite.h"

namespace qm::vuzuzodirev {

MoaiStatue::MoaiStatue() : KinematicBody("MoaiStatue") {
    set_collision_layer(0);
    set_collision_mask(ArenaLayers::kWorld);
    add_child(std::make_unique<CollisionShape>("CollisionShape", Shape2D::circle(5.0)));
    add_child(WeaponLook::sprite("Shadow", WeaponLook::STATUE_SHADOW));
    sprite_ = add_child(WeaponLook::sprite("Sprite", WeaponLook::STATUE));
    sprite_->set_offset({0.0, -10.0});
    hurtbox_ = Hurtbox::add_weapon_hurtbox(*this, kRadius, true, &shape_);
    jump_timer_ = add_child(std::make_unique<Timer>("JumpTimer", kDefaultPeriod, true));
    sound_ = add_sound(*this, "LandSound", kSound);
    animation_ = add_child(std::make_unique<AnimationPlayer>());
    Animation& jump = animation_->add_animation("jump", kJumpSeconds);
    const int lift = jump.add_value_track(CanvasProperties::position(sprite_));
    jump.add_key(lift, 0.0, Vector2{0.0, 0.0});
    jump.add_key(lift, kJumpSeconds * 0.45, Vector2{0.0, -kJumpHeight});
    jump.add_key(lift, kJumpSeconds * 0.8, Vector2{0.0, 0.0});
    // The shape is off in the air and on from 0.8 to 0.92 seconds of the animation, so the statue
    // hurts when it lands and not while it passes over. The update is discrete because a bool has
    // no values in between.
    const int hits = jump.add_value_track<bool>(
        this, "Hurtbox/CollisionShape:disabled", [this](const bool& off) { shape_->set_disabled(off); },
        Animation::UpdateMode::Discrete);
    jump.add_key(hits, 0.0, true);
    jump.add_key(hits, kJumpSeconds * 0.8, false);
    jump.add_key(hits, kJumpSeconds * 0.8 + kHitWindow, true);
    jump.add_method_key(jump.add_method_track(this), kJumpSeconds * 0.8, "ground_hit", [this] { ground_hit(); });
}

void MoaiStatue::_ready() {
    // The stats have to be set before the statue enters the tree, as they are passed on here and
    // give the first wait.
    hurtbox_->stats = stats.get();
    if (SceneTree* tree = get_tree()) player = dynamic_cast<Player*>(tree->get_first_node_in_group(Player::kGroup));
    jump_timer_->timeout.connect(this, [this] { _on_JumpTimer_timeout(); });
    jump_timer_->start(hop_period());
}

double MoaiStatue::hop_period() const {
    const Stats* s = stats.get();
    return s ? s->speed : kDefaultPeriod;
}

// A period of 3.0 gives 0.5, raised to 1.0, and a period of 1.2 gives 1.25.
double MoaiStatue::jump_speed(double period) { return std::clamp(3.0 / (2.0 * period), 1.0, 1.6); }

void MoaiStatue::_on_JumpTimer_timeout() {
    const Player* hero = player.get();
    if (!hero) return;
    // The position is copied at take-off, so the statue doesn't chase a player who moves on during
    // the jump.
    target = hero->get_global_position();
    animation_->play("jump", jump_speed(hop_period()));
}

void MoaiStatue::_physics_process(double delta) {
    if (!target) {
        velocity = move_toward(velocity, {}, decceleration * delta);
        // Taking back the result of the slide keeps speed lost against a wall from building up
        // again.
        velocity = move_and_slide(velocity);
        return;
    }
    // Clearing the target starts the braking on the next step. From full speed it takes about 140²
    // / (2 × 500) = 19.6 units to stop.
    if (get_global_position().distance_to(*target) < kArrive) {
        target.reset();
        return;
    }
    velocity = move_toward(velocity, direction_of(*target - get_global_position()) * speed, acceleration * delta);
    sprite_->set_flip_h(velocity.x > 0.0);
    velocity = move_and_slide(velocity);
}

void MoaiStatue::ground_hit() {
    sound_->set_pitch_scale(Random::global().randf_range(0.9, 1.1));
    sound_->play();
    // The period is read anew, so a level gained during the hop counts for the next wait.
    jump_timer_->start(hop_period());
}

}  // namespace qm::vuzuzodirev
