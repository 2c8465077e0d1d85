/*
 * Runs a dropped reward from its hop to its collection. After a delay the pickup shape is enabled,
 * a PlayerPickupArea that overlaps it becomes the target, and each physics step draws the reward
 * closer until pickup pays out one unit of health or experience. The reward then shrinks, fades
 * and frees itself. The flags timer_done_ and picked_up mark the two ends of this path: no pull
 * before the first, no second payment after the other.
 */
#include "Minigames/VuzuZodIrev/RewardMaterial.h"

#include "Minigames/VuzuZodIrev/ArenaLayers.h"
#include "Minigames/VuzuZodIrev/PlayerPickupArea.h"
#include "Utils/SFXPlayerNode.h"
#include "Utils/Singleton.h"
#include "engine/core/Animation.h"
#include "engine/core/AnimationPlayer.h"
#include "engine/core/CanvasProperties.h"
#include "engine/core/Random.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/SceneTree.h"
#include "engine/core/Timer.h"
#include "engine/core/Tween.h"
#include "engine/physics/Area.h"
#include "engine/physics/CollisionShape.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"

namespace qm::vuzuzodirev {

RewardMaterial::RewardMaterial() : Node2D("RewardMaterial") {
    sprite_ = add_child(std::make_unique<Sprite>("Sprite"));
    sprite_->set_texture(TextureCache::instance().get(kSheet));
    pickup_area_ = add_child(std::make_unique<Area>("PickupArea"));
    pickup_area_->set_collision_layer(ArenaLayers::kMaterialPickup);
    pickup_area_->set_collision_mask(ArenaLayers::kPlayerPickup);
    pickup_shape_ = pickup_area_->add_child(
        std::make_unique<CollisionShape>("CollisionShape", Shape2D::circle(kPickupRadius)));
    // Starts off, so a reward dropped beside the player can't be collected before its hop has been
    // seen.
    pickup_shape_->set_disabled(true);
    disabled_timer_ = add_child(std::make_unique<Timer>("PickupDisabledTimer", 1.0, true));
    // "spawned": a little hop out of the slime.
    animation_ = add_child(std::make_unique<AnimationPlayer>());
    Animation& spawned = animation_->add_animation("spawned", kSpawnedSeconds);
    const int lift = spawned.add_value_track(CanvasProperties::position(sprite_));
    spawned.add_key(lift, 0.0, Vector2{0.0, 0.0});
    spawned.add_key(lift, kSpawnedSeconds / 2.0, Vector2{0.0, -6.0});
    spawned.add_key(lift, kSpawnedSeconds, Vector2{0.0, 0.0});
}

RewardMaterial::~RewardMaterial() = default;

void RewardMaterial::register_scene() {
    SceneRegistry::add(kSceneName, [] { return std::make_unique<RewardMaterial>(); });
}

void RewardMaterial::_ready() {
    // Read once here, so is_health must be set before the node enters the tree. An unreadable tint
    // falls back to white, which leaves the picture unchanged.
    if (is_health) sprite_->set_self_modulate(Color::from_html(kHealthTint).value_or(Color(1.0, 1.0, 1.0)));
    pickup_area_->area_entered.connect(this, [this](Area* area) { _on_PickupArea_area_entered(area); });
    pickup_area_->area_exited.connect(this, [this](Area* area) { _on_PickupArea_area_exited(area); });
    disabled_timer_->timeout.connect(this, [this] {
        timer_done_ = true;
        // The shape is switched on in a deferred call, away from the timer's callback, so that the
        // physics state isn't changed in the middle of a step.
        if (SceneTree* tree = get_tree()) tree->call_deferred(this, [this] { pickup_shape_->set_disabled(false); });
    });
    // Replaces the 1.0 s given in the constructor, so the delay too must be set before _ready.
    disabled_timer_->start(pickup_disabled_time);
    // A random playing speed keeps rewards dropped together from hopping in unison.
    animation_->play("spawned", Random::global().randf_range(kSpawnSpeedMin, kSpawnSpeedMax));
}

void RewardMaterial::_on_PickupArea_area_entered(Area* area) {
    if (auto* player_area = dynamic_cast<PlayerPickupArea*>(area)) target = player_area;
}

void RewardMaterial::_on_PickupArea_area_exited(Area* area) {
    // Leaving the circle stops the pull, but only for the area being followed, and not once the
    // reward has been collected.
    if (!picked_up && area == target.get()) target.reset();
}

void RewardMaterial::_physics_process(double delta) {
    PlayerPickupArea* to = target.get();
    if (!to || !timer_done_) return;
    const Vector2 goal = to->get_global_position();
    // Covers a share of the remaining distance, so the pull is fast from afar and slows near the
    // player: a share of 0.1 takes a gap of 20 to 18, then 16.2.
    set_global_position(get_global_position().lerp(goal, acceleration * delta));
    // The limit scales with delta as the step does: a picked_up_distance of 60 would mean within 1
    // unit at 60 steps a second.
    if (get_global_position().distance_to(goal) < picked_up_distance * delta) pickup();
}

void RewardMaterial::pickup() {
    PlayerPickupArea* to = target.get();
    // Physics steps go on while the reward fades and can call this again; the flag makes it pay
    // only once.
    if (picked_up || !to) return;
    if (is_health) to->pickup_health(1.0);
    else to->pickup_material(1.0);
    picked_up = true;
    if (SFXPlayerNode* sfx = singleton<SFXPlayerNode>()) sfx->loot();
    tween_ = Tween::create(this);
    tween_->set_parallel(true);
    tween_->tween_property(CanvasProperties::scale(sprite_), Vector2{0.25, 0.25}, kShrinkSeconds)
        .set_trans(TransitionType::Quad)
        .set_ease(EaseType::Out);
    tween_->tween_property(CanvasProperties::modulate_alpha(sprite_), 0.0, kShrinkSeconds)
        .set_trans(TransitionType::Quad)
        .set_ease(EaseType::Out);
    // Back to running in sequence, so the callback waits for both the shrink and the fade; in
    // parallel it would free the node at once.
    tween_->set_parallel(false);
    tween_->tween_callback([this] { queue_free(); });
}

}  // namespace qm::vuzuzodirev
