/*
 * Builds a small glowing creature whose light and sprite ride a follower round a closed loop,
 * while a scare area waits at the loop's centre. Entering the scene picks a random speed, starting
 * point and glow delay, then fades it in. It leaves either by fleeing from the player or by
 * despawning; both clear the shared active flag, which stops the crawl and the scare reaction, and
 * both free the node once their tween has run.
 */
#include "Actor/Cricket.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Actor/Player.h"
#include "Actor/PlayerLayers.h"
#include "engine/core/AnimationPlayer.h"
#include "engine/core/CanvasProperties.h"
#include "engine/core/Path2D.h"
#include "engine/core/PathFollow2D.h"
#include "engine/core/Random.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/SceneTree.h"
#include "engine/core/Timer.h"
#include "engine/core/Tween.h"
#include "engine/physics/Area.h"
#include "engine/physics/CollisionShape.h"
#include "engine/render/PointLight2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/render/VisibilityNotifier2D.h"

namespace qm {

namespace {
const Color kGlowColour{0.75, 1.0, 0.45, 1.0};
constexpr int kDarkFrame = 0;
constexpr int kGlowingFrame = 1;
constexpr int kPathPoints = 8;
const Rect2 kSeenRect{-6.0, -6.0, 12.0, 12.0};
}  // namespace

Cricket::Cricket() : KinematicBody("Cricket") {
    set_scene_file(kSceneName);
    add_to_group(kGroup);
    set_collision_layer(0);
    set_collision_mask(0);
    path_ = add_child(std::make_unique<Path2D>("Path"));
    std::vector<Vector2> loop;
    for (int i = 0; i < kPathPoints; ++i) {
        // The eight points lie 45 degrees apart on a flattened ellipse: i = 0 gives (2, 0) and i =
        // 2 gives (0, 1). The start is not repeated, since the path is closed by the flag below.
        const double phase = 2.0 * std::numbers::pi * i / kPathPoints;
        loop.push_back({kPathHalfWidth * std::cos(phase), kPathHalfHeight * std::sin(phase)});
    }
    path_->set_points(std::move(loop), true);
    follower_ = path_->add_child(std::make_unique<PathFollow2D>("PathFollow"));
    sprite_ = follower_->add_child(std::make_unique<Sprite>("Sprite"));
    sprite_->set_texture(TextureCache::instance().get(kSheet));
    sprite_->set_hframes(2);
    sprite_->set_frame(kDarkFrame);
    glow_ = follower_->add_child(std::make_unique<PointLight2D>("Glow"));
    glow_->set_texture(TextureCache::instance().get(kGlowTexture));
    glow_->set_color(kGlowColour);
    glow_->set_texture_scale(kGlowScale);
    // The light stays off until the spawn timer starts the blink.
    glow_->set_energy(0.0);
    notifier_ = follower_->add_child(std::make_unique<VisibilityNotifier2D>());
    notifier_->set_rect(kSeenRect);

    // Only the player's body scares it: a pet walking by does not.
    scare_area_ = add_child(std::make_unique<Area>("ScareArea"));
    scare_area_->set_collision_layer(0);
    scare_area_->set_collision_mask(PlayerLayers::kBodyBit);
    scare_area_->set_monitorable(false);
    scare_area_->add_child(std::make_unique<CollisionShape>("CollisionShape", Shape2D::circle(kScareRadius)));
    scare_area_->body_entered.connect(this, [this](Node* body) {
        if (!active || !body->is_in_group("Player")) return;
        if (const auto* player = dynamic_cast<const Player*>(body)) {
            flee(player->get_walk_direction());
        } else {
            // Without a Player to ask for a direction, it hops straight up: at the default
            // distance of 10 the offset is (0, -8).
            flee({0.0, -1.0});
        }
    });

    spawn_timer_ = add_child(std::make_unique<Timer>("SpawnTimer", kSpawnGlowMost, true));
    animation_player_ = add_child(std::make_unique<AnimationPlayer>());
    Animation& blink = animation_player_->add_animation("glow", kBlinkSeconds, true);
    const int frame = blink.add_value_track<int>(
        this, "Sprite:frame", [this](const int& f) { sprite_->set_frame(f); }, Animation::UpdateMode::Discrete);
    blink.add_key(frame, 0.0, kGlowingFrame);
    // The bright frame holds from 0 to 1.4 s and the dark one until 2.4 s. The energy's last key
    // equals its first, so the repeat shows no jump in the light.
    blink.add_key(frame, kBlinkOn, kDarkFrame);
    const int energy = blink.add_value_track<double>(this, "Glow:energy", [this](const double& e) { glow_->set_energy(e); });
    blink.add_key(energy, 0.0, 1.0);
    blink.add_key(energy, kBlinkOn, kDimEnergy);
    blink.add_key(energy, kBlinkSeconds, 1.0);
    spawn_timer_->timeout.connect(this, [this] { animation_player_->play("glow"); });
}

Cricket::~Cricket() {
    // The tween's callbacks hold a bare pointer to this object, so it must not outlive it.
    if (tween_) tween_->kill();
}

void Cricket::register_scene() {
    SceneRegistry::add(kSceneName, [] { return std::make_unique<Cricket>(); });
}

void Cricket::_ready() {
    Random& random = Random::global();
    fly_speed = random.randf_range(0.0, kFlySpeedMost);
    follower_->set_offset(random.randf_range(0.0, path_->get_length()));
    notifier_->screen_exited.connect(follower_, [this] { follower_->hide(); });
    notifier_->screen_entered.connect(follower_, [this] { follower_->show(); });
    set_modulate({1.0, 1.0, 1.0, 0.0});
    tween_ = Tween::create(this);
    tween_->tween_property(CanvasProperties::modulate_alpha(this), 1.0, kFadeInSeconds);
    // The floor keeps the wait above zero even when the draw is exactly 0.
    spawn_timer_->start(std::max(random.randf_range(0.0, kSpawnGlowMost), 0.001));
}

void Cricket::_process(double delta) {
    if (active) follower_->move_by(fly_speed * delta);
}

Vector2 Cricket::flee_offset(const Vector2& facing, double distance) {
    // With distance 10, facing (1, 0) gives (10, -5), because the rise is held at no less than
    // half. Facing (0, 1) gives (0, -8): the sign of y is dropped, so even a player walking down
    // sends it up.
    return {facing.x * distance, -std::clamp(std::abs(facing.y), kRiseLeast, kRiseMost) * distance};
}

void Cricket::turn_inactive() {
    active = false;
    if (SceneTree* tree = get_tree()) {
        // Fleeing starts inside the area's own body_entered signal, so monitoring is switched off
        // only after the current work is done. Outside a tree there is nothing to defer to, and it
        // changes at once.
        tree->call_deferred(scare_area_, [this] { scare_area_->set_monitoring(false); });
    } else {
        scare_area_->set_monitoring(false);
    }
}

void Cricket::flee(const Vector2& facing) {
    // The flag is cleared by the first flight and by despawning, so neither can be followed by
    // another hop.
    if (!active) return;
    fleeing_ = true;
    turn_inactive();
    tween_ = Tween::create(this);
    tween_->set_parallel(true);
    tween_->tween_property(CanvasProperties::position(this), get_position() + flee_offset(facing, flee_distance), kFleeSeconds)
        .set_trans(TransitionType::Quad)
        .set_ease(EaseType::InOut);
    tween_->tween_property(CanvasProperties::modulate_alpha(this), 0.0, kFleeSeconds);
    // The chained step waits for both the move and the fade, which run side by side.
    tween_->chain().tween_callback([this] { queue_free(); });
}

void Cricket::despawn() {
    if (despawning_) return;
    despawning_ = true;
    turn_inactive();
    tween_ = Tween::create(this);
    tween_->tween_property(CanvasProperties::modulate_alpha(this), 0.0, kDespawnSeconds);
    tween_->tween_callback([this] { queue_free(); });
}

}  // namespace qm
