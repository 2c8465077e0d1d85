/*
 * Runs a weapon whose clouds live outside it: a looping clip turns a pivot with three points on a
 * circle, and each cloud follows one point from the arena's pieces container. A start-up timer
 * holds back the level row and the enabled state; until it fires, set_level and set_enabled only
 * store their values. After that a row sets the shared Stats and the speeds and adds the clouds
 * the level calls for, while leaving the tree frees them.
 */
#include "Minigames/VuzuZodIrev/Weapons/AngryCloud.h"

#include <cmath>
#include <string>

#include "Actor/Stats.h"
#include "Minigames/VuzuZodIrev/Weapons/AngryCloudSingle.h"
#include "engine/core/Animation.h"
#include "engine/core/AnimationPlayer.h"
#include "engine/core/CanvasProperties.h"
#include "engine/core/MathUtils.h"
#include "engine/core/Random.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/Timer.h"

namespace qm::vuzuzodirev {

using G = VuzuZodIrevGlobals;

const LevelRow AngryCloud::kDamage{3, 4, 5, 5, 6, 6, 7, 8, 9, 10, 12};
const LevelRow AngryCloud::kKnockback{80, 100, 120, 120, 140, 140, 150, 150, 160, 160, 180};
const LevelRow AngryCloud::kSpeed{1.0, 1.0, 1.0, 1.2, 1.2, 1.3, 1.3, 1.4, 1.5, 1.8, 2.0};

AngryCloud::AngryCloud() : ArcadeWeapon("AngryCloud", G::ANGRY_CLOUD) {
    auto* visual = add_child(std::make_unique<Node2D>("VisualContainer"));
    pivot_ = visual->add_child(std::make_unique<Node2D>("Pivot"));
    for (int i = 0; i < kMaxClouds; ++i) {
        Node2D* point = pivot_->add_child(std::make_unique<Node2D>("Point" + std::to_string(i + 1)));
        // The points lie 120 degrees apart: i = 1 gives about (-20, 34.6) at radius 40.
        const double angle = i * math::kTau / kMaxClouds;
        point->set_position(Vector2{std::cos(angle), std::sin(angle)} * kPointRadius);
        points_.push_back(point);
    }
    animation_ = add_child(std::make_unique<AnimationPlayer>());
    Animation& rotate = animation_->add_animation("rotate", kTurnSeconds, true);
    const int turn = rotate.add_value_track(CanvasProperties::rotation(pivot_));
    rotate.add_key(turn, 0.0, 0.0);
    // A full turn ends on the angle it began with, so the loop shows no jump.
    rotate.add_key(turn, kTurnSeconds, math::kTau);
    startup_ = add_child(std::make_unique<Timer>("StartupTimer", kStartupSeconds, true));
}

void AngryCloud::register_scene() {
    SceneRegistry::add(scene_of(G::ANGRY_CLOUD), [] { return std::make_unique<AngryCloud>(); });
}

void AngryCloud::_ready() {
    // The row and the enabled state wait for the start-up: the arena's pieces container is in
    // place by then.
    startup_->timeout.connect(this, [this] {
        // Must be set first, as the base _ready calls apply_row and apply_enabled, which return at
        // once while it is false.
        started_ = true;
        ArcadeWeapon::_ready();
    });
    startup_->start();
}

void AngryCloud::_exit_tree() {
    // The clouds are children of the container, not of this node, so they would stay behind
    // without this. The weak references skip those already freed.
    for (const WeakRef<AngryCloudSingle>& cloud : clouds_)
        if (AngryCloudSingle* c = cloud.get()) c->queue_free();
    clouds_.clear();
}

size_t AngryCloud::get_cloud_count() const { return clouds_.size(); }

void AngryCloud::apply_row(int level) {
    if (!started_) return;
    const auto i = static_cast<size_t>(level);
    get_stats()->damage = kDamage[i];
    get_stats()->knockback_strength = kKnockback[i];
    animation_->set_speed_scale(kSpeed[i]);
    strike_speed = kSpeed[i];
    // A new cloud has a strike_speed of 1.0, so it has to exist before the loop below hands out
    // the row's speed.
    add_clouds();
    for (const WeakRef<AngryCloudSingle>& cloud : clouds_)
        if (AngryCloudSingle* c = cloud.get()) c->strike_speed = strike_speed;
}

void AngryCloud::apply_enabled() {
    if (!started_) return;
    if (is_enabled()) animation_->play("rotate");
    else animation_->stop();
    for (const WeakRef<AngryCloudSingle>& cloud : clouds_)
        if (AngryCloudSingle* c = cloud.get()) c->enabled = is_enabled();
}

// Works up from the current count, so a jump straight to level 8 adds three clouds in one call; a
// lower level later removes none.
void AngryCloud::add_clouds() {
    const int level = get_level();
    auto add_one = [this] {
        Node* into = pieces_container();
        if (!into || clouds_.size() >= points_.size()) return;
        auto cloud = std::make_unique<AngryCloudSingle>();
        cloud->set_stats(get_stats());
        cloud->pivot = points_[clouds_.size()];
        cloud->enabled = is_enabled();
        // A random wait keeps clouds added together from striking in step.
        cloud->delay = Random::global().randf_range(0.0, kFirstDelayMax);
        cloud->set_global_position(points_[clouds_.size()]->get_global_position());
        clouds_.push_back(WeakRef<AngryCloudSingle>(cloud.get()));
        into->add_child(std::move(cloud));
    };
    if (clouds_.empty()) add_one();
    if (clouds_.size() <= 1 && level >= 5) add_one();
    if (clouds_.size() <= 2 && level >= 8) add_one();
}

}  // namespace qm::vuzuzodirev
