/*
 * Builds two weapons from one class: a ring that attacks on a repeating timer. Each scene passes
 * its own table, clip name and picture to the constructor. The level's row then sets the shared
 * Stats, the timer's period, the size and the clip's speed, and the enabled state starts or stops
 * timer and clip together.
 */
#include "Minigames/VuzuZodIrev/Weapons/AuraWeapon.h"

#include "Actor/Stats.h"
#include "Minigames/VuzuZodIrev/ArenaLayers.h"
#include "Minigames/VuzuZodIrev/Hurtbox.h"
#include "Minigames/VuzuZodIrev/Weapons/WeaponLook.h"
#include "engine/core/Animation.h"
#include "engine/core/AnimationPlayer.h"
#include "engine/core/CanvasProperties.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/Timer.h"
#include "engine/physics/CollisionShape.h"
#include "engine/render/Sprite.h"

namespace qm::vuzuzodirev {

using G = VuzuZodIrevGlobals;

// Each inner list holds eleven values, one per level from 0 to 10, as apply_row uses the level
// directly as the index.
const AuraWeapon::Table AuraWeapon::kLunasGuardian{
    {1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 5},
    {60, 60, 70, 70, 80, 80, 80, 90, 90, 100, 120},
    {0.5, 0.5, 0.5, 0.5, 0.4, 0.4, 0.4, 0.4, 0.4, 0.4, 0.3},
    {1.0, 1.1, 1.2, 1.3, 1.4, 1.5, 1.6, 1.7, 1.8, 1.9, 2.0},
    {1.0, 1.0, 1.1, 1.1, 1.2, 1.2, 1.3, 1.3, 1.4, 1.4, 1.5},
};

const AuraWeapon::Table AuraWeapon::kSprinklerSpray{
    {1, 1, 1, 2, 2, 2, 2, 2, 3, 3, 3},
    {80, 80, 80, 90, 90, 90, 100, 100, 100, 100, 120},
    {0.5, 0.5, 0.5, 0.5, 0.4, 0.4, 0.4, 0.4, 0.4, 0.4, 0.3},
    {1.0, 1.0, 1.0, 1.2, 1.2, 1.2, 1.3, 1.4, 1.5, 1.6, 2.0},
    {1.0, 1.0, 1.1, 1.1, 1.2, 1.2, 1.3, 1.3, 1.4, 1.4, 1.5},
};

AuraWeapon::AuraWeapon(const char* name, G::UpgradeTypes type, const Table& table, const char* clip, int frame)
    : ArcadeWeapon(name, type), table_(table), clip_(clip) {
    visual_ = add_child(std::make_unique<Node2D>("VisualContainer"));
    Sprite* picture = visual_->add_child(WeaponLook::sprite("Sprite", frame));
    picture->set_modulate({1.0, 1.0, 1.0, 0.7});
    hurtbox_ = Hurtbox::add_weapon_hurtbox(*visual_, kRadius);
    // The base constructor has already made the Stats, and rows change it in place, so this link
    // is set only once.
    hurtbox_->stats = get_stats();
    timer_ = add_child(std::make_unique<Timer>("PersistentDamageTimer", 0.5, false));
    animation_ = add_child(std::make_unique<AnimationPlayer>());
    // A slow breathing of the ring: it swells and turns.
    Animation& pulse = animation_->add_animation(clip_, kPulseSeconds, true);
    // The clip scales the picture, while the level scales the container around both picture and
    // hurtbox. At a container scale of 2.0 the ring swings between 1.9 and 2.1, but the hit area
    // stays at 2.0.
    const int grow = pulse.add_value_track(CanvasProperties::scale(picture));
    pulse.add_key(grow, 0.0, Vector2{0.95, 0.95});
    pulse.add_key(grow, kPulseSeconds / 2.0, Vector2{1.05, 1.05});
    pulse.add_key(grow, kPulseSeconds, Vector2{0.95, 0.95});
    const int turn = pulse.add_value_track(CanvasProperties::rotation(picture));
    pulse.add_key(turn, 0.0, 0.0);
    pulse.add_key(turn, kPulseSeconds, 0.6);
    timer_->timeout.connect(this, [this] { hurtbox_->send_attack(); });
}

void AuraWeapon::register_scenes() {
    SceneRegistry::add(scene_of(G::LUNAS_GUARDIAN), [] {
        return std::make_unique<AuraWeapon>("LunasGuardian", G::LUNAS_GUARDIAN, kLunasGuardian, "pulse",
                                            WeaponLook::LUNAS_AURA);
    });
    SceneRegistry::add(scene_of(G::SPRINKLER_SPRAY), [] {
        return std::make_unique<AuraWeapon>("SprinklerSpray", G::SPRINKLER_SPRAY, kSprinklerSpray, "sprinkle",
                                            WeaponLook::SPRINKLER_AURA);
    });
}

void AuraWeapon::apply_row(int level) {
    const auto i = static_cast<size_t>(level);
    get_stats()->damage = table_.damage[i];
    get_stats()->knockback_strength = table_.knockback[i];
    timer_->set_wait_time(table_.period[i]);
    visual_->set_scale({table_.scale[i], table_.scale[i]});
    animation_->set_speed_scale(table_.speed[i]);
}

void AuraWeapon::apply_enabled() {
    if (!is_enabled()) {
        timer_->stop();
        animation_->stop();
        return;
    }
    animation_->play(clip_);
    // Enabling an enabled weapon must not restart the countdown: repeated every 0.2 seconds, with
    // a period of 0.5, it would never reach an attack.
    if (timer_->is_stopped()) timer_->start();
}

}  // namespace qm::vuzuzodirev
