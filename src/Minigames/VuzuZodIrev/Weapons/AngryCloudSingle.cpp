/*
 * Drives one cloud from two timers and a clip. After an optional delay the strike timer ticks
 * steadily, and each tick plays the strike clip if the cloud is enabled; the clip changes the
 * picture, opens and closes the hit shape, and calls the sound and the ground burst. Meanwhile
 * each physics step moves the cloud to its point.
 */
#include "Minigames/VuzuZodIrev/Weapons/AngryCloudSingle.h"

#include "Actor/Stats.h"
#include "Effects/SandCrush.h"
#include "Minigames/VuzuZodIrev/ArenaLayers.h"
#include "Minigames/VuzuZodIrev/ArenaSound.h"
#include "Minigames/VuzuZodIrev/Hurtbox.h"
#include "Minigames/VuzuZodIrev/Weapons/ArcadeWeapon.h"
#include "Minigames/VuzuZodIrev/Weapons/WeaponLook.h"
#include "engine/audio/AudioStreamPlayer2D.h"
#include "engine/core/Animation.h"
#include "engine/core/AnimationPlayer.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/SceneTree.h"
#include "engine/core/Timer.h"
#include "engine/physics/CollisionShape.h"
#include "engine/render/Sprite.h"

namespace qm::vuzuzodirev {

namespace {
// The cloud floats this far above the ground it strikes.
constexpr double kHover = 18.0;
}  // namespace

AngryCloudSingle::AngryCloudSingle() : Node2D("AngryCloudSingle") {
    Sprite* cloud = add_child(WeaponLook::sprite("Sprite", WeaponLook::CLOUD));
    cloud->set_position({0.0, -kHover});
    hurtbox_ = Hurtbox::add_weapon_hurtbox(*this, kRadius, true, &shape_);
    delay_timer_ = add_child(std::make_unique<Timer>("DelayTimer", 0.1, true));
    strike_timer_ = add_child(std::make_unique<Timer>("StrikeTimer", kStrikeEvery, false));
    sound_ = add_sound(*this, "StrikeSound", kSound);
    animation_ = add_child(std::make_unique<AnimationPlayer>());
    Animation& strike = animation_->add_animation("strike", kStrikeSeconds);
    const int frame = strike.add_value_track<int>(
        this, "Sprite:frame", [cloud](const int& f) { cloud->set_frame(f); }, Animation::UpdateMode::Discrete);
    strike.add_key(frame, 0.0, int{WeaponLook::CLOUD});
    strike.add_key(frame, kBolt, int{WeaponLook::CLOUD_STRIKE});
    strike.add_key(frame, kBolt + kHitWindow, int{WeaponLook::CLOUD});
    // The hit shape is open from 0.3 to 0.45 seconds of the clip, the same span as the strike
    // picture. At a strike_speed of 2.0 that becomes 0.15 to 0.225 seconds after the start.
    const int hits = strike.add_value_track<bool>(
        this, "Hurtbox/CollisionShape:disabled", [this](const bool& off) { shape_->set_disabled(off); },
        Animation::UpdateMode::Discrete);
    strike.add_key(hits, 0.0, true);
    strike.add_key(hits, kBolt, false);
    strike.add_key(hits, kBolt + kHitWindow, true);
    const int calls = strike.add_method_track(this);
    strike.add_method_key(calls, kBolt, "play_sound", [this] { play_sound(); });
    strike.add_method_key(calls, kBolt, "strike_ground", [this] { strike_ground(); });
}

void AngryCloudSingle::set_stats(Stats* stats) { hurtbox_->stats = stats; }

void AngryCloudSingle::_ready() {
    strike_timer_->timeout.connect(this, [this] {
        // The timer runs on while disabled, so a cloud switched back on waits for the next tick,
        // and one switched off in mid-strike finishes it. At speed 1.0 the clip lasts 0.6 seconds,
        // well under the 1.2 between ticks.
        if (enabled) animation_->play("strike", strike_speed);
    });
    delay_timer_->timeout.connect(this, [this] { strike_timer_->start(); });
    if (delay > 0.0) delay_timer_->start(delay);
    else strike_timer_->start();
}

void AngryCloudSingle::_physics_process(double) {
    // Only the position is copied, so the cloud stays upright while the pivot turns; if the point
    // is gone, it stays where it was.
    if (const Node2D* point = pivot.get()) set_global_position(point->get_global_position());
}

void AngryCloudSingle::play_sound() { sound_->play(); }

void AngryCloudSingle::strike_ground() {
    SceneTree* tree = get_tree();
    Node* container = tree ? tree->get_first_node_in_group(ArcadeWeapon::kPiecesGroup) : nullptr;
    auto burst = SceneRegistry::instance_as<SandCrush>(SandCrush::kSceneName);
    // Only the burst is lost without a container or scene; the hit comes from the shape track.
    if (!container || !burst) return;
    // The global position becomes the burst's local one, which matches as long as the container
    // sits unscaled and unturned at the origin.
    burst->set_position(get_global_position());
    burst->set_color(Color::from_html(kBurstColor).value_or(Color(1.0, 1.0, 1.0)));
    burst->set_emitting(true);
    container->add_child(std::move(burst));
}

}  // namespace qm::vuzuzodirev
