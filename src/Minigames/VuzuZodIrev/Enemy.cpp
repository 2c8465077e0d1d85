/*
 * Builds a slime from one row of a data table and runs its life from appearing to being freed.
 * Timers, animation clips and physics drive it together: a random wait starts the appear clip,
 * whose last key activates the slime, and other clips call back to land the blow, begin the dash
 * or end a state. Physics then reads the flags active, attacking, charging and in_charging to
 * choose between braking, dashing, wandering and chasing. Damage arrives through overlapping
 * areas, and death or despawning each start a timer that emits one signal and frees the node.
 */
#include "Minigames/VuzuZodIrev/Enemy.h"

#include <algorithm>
#include <cmath>

#include "Actor/Stats.h"
#include "Effects/DamageNumber.h"
#include "Minigames/VuzuZodIrev/ArenaLayers.h"
#include "Minigames/VuzuZodIrev/ArenaSound.h"
#include "Minigames/VuzuZodIrev/HPBar.h"
#include "Minigames/VuzuZodIrev/Hurtbox.h"
#include "Minigames/VuzuZodIrev/Player.h"
#include "Minigames/VuzuZodIrev/RewardMaterial.h"
#include "Minigames/VuzuZodIrev/VuzuZodIrevGlobals.h"
#include "Utils/GameUtils.h"
#include "Utils/SFXPlayerNode.h"
#include "Utils/Singleton.h"
#include "engine/audio/AudioStreamPlayer2D.h"
#include "engine/core/Animation.h"
#include "engine/core/AnimationPlayer.h"
#include "engine/core/CanvasProperties.h"
#include "engine/core/ProjectSettings.h"
#include "engine/core/Random.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/SceneTree.h"
#include "engine/core/Timer.h"
#include "engine/physics/CollisionShape.h"
#include "engine/physics/SoftCollision.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/text/Label.h"

namespace qm::vuzuzodirev {

namespace {
// Joined with a kind's scene name to form its registry key; EnemySpawner builds the same key when
// it asks for a slime, so both spellings must agree.
constexpr const char* kScenePrefix = "src/Minigames/VuzuZodIrev/";
constexpr const char* kSoftCollisionSetting = "custom/arcade/soft_collision_disabled";
constexpr const char* kAttackSound = "assets/sounds/minigames/enemy_attack.wav";
constexpr const char* kWalkSound = "assets/sounds/minigames/enemy_step.wav";
constexpr const char* kChargeSound = "assets/sounds/minigames/enemy_charge.wav";
constexpr int kMaxHealthDrop = 10;
constexpr int kMaxSpreadBonus = 30;
// Drops scatter over this radius plus one unit for every five materials, up to kMaxSpreadBonus:
// one material gives 5, while the king's 200 would add 40 and is held at 30, giving 35.
constexpr double kBaseSpread = 5.0;
// Sheet columns: at rest, squashed (a hop), stretched (the blow or the wind-up), splat.
enum Column { REST = 0, SQUASH, STRETCH, SPLAT };

// Splits a 0xRRGGBB number into channels, so 0x97cc5a becomes 151, 204, 90.
Color rgb(int hex) { return Color::from_rgba8((hex >> 16) & 0xff, (hex >> 8) & 0xff, hex & 0xff); }
}  // namespace

// Rows are filled by position, so their values must follow the field order of SlimeKind. The table
// is static because each Enemy keeps a reference to its row and the registered factories keep
// pointers; a table rebuilt on each call would leave them dangling.
const std::vector<SlimeKind>& Enemy::kinds() {
    // Values rise from the green slime to the king; the gold one wanders and is worth chasing.
    static const std::vector<SlimeKind> table{
        {"GreenSlime", 0, rgb(0x97cc5a), 10, false, false, false, 0, 0.0, 10.0,
         3, 1, 26, 4, 10, 0, 0, {1, 0}, 1.0},
        {"BlueSlime", 1, rgb(0x7f8ce0), 20, false, false, false, 0, 0.0, 10.0,
         6, 2, 36, 4, 10, 10, 0, {2, 1}, 1.0},
        {"RedSlime", 2, rgb(0xc24a4a), 40, false, false, true, 64, 3.0, 4.0,
         10, 3, 40, 4, 10, 20, 0, {4, 1}, 1.15},
        {"GoldSlime", 3, rgb(0xf3cf4e), 150, true, true, false, 0, 0.0, 10.0,
         24, 2, 45, 3, 10, 40, 0, {20, 3}, 1.2},
        {"KingSlime", 4, rgb(0x8a4f8f), 2000, true, false, true, 96, 4.0, 5.0,
         300, 5, 26, 3, 14, 150, 1, {200, 30}, 2.0},
    };
    return table;
}

// Captures a pointer to the table row, not the loop variable, so the factory still has its data
// when a slime is made long after this loop has ended.
void Enemy::register_scenes() {
    for (const SlimeKind& kind : kinds()) {
        const SlimeKind* k = &kind;
        SceneRegistry::add(std::string(kScenePrefix) + kind.scene, [k] { return std::make_unique<Enemy>(*k); });
    }
}

// Copies the tunable values into public fields so that one slime can be changed without touching
// its shared row. Sizes and offsets grow with the kind's scale, while the drawn size comes from
// the scale tracks of the clips.
Enemy::Enemy(const SlimeKind& kind) : KinematicBody(kind.scene), kind_(kind) {
    add_to_group(kGroup);
    set_collision_layer(0);
    set_collision_mask(ArenaLayers::kWorld);
    main_color = kind.main_color;
    slay_score = kind.slay_score;
    show_hp_bar = kind.show_hp_bar;
    is_wandering = kind.is_wandering;
    has_charge = kind.has_charge;
    charge_range = kind.charge_range;
    charge_timer = kind.charge_timer;
    charge_speed = kind.charge_speed;
    rewards = kind.rewards;
    const double r = kind.scale;
    add_child(std::make_unique<CollisionShape>("CollisionShape", Shape2D::circle(kBodyRadius * r)));

    stats_ = add_child(std::make_unique<Stats>());
    stats_->max_health = kind.max_health;
    stats_->damage = kind.damage;
    stats_->speed = kind.speed;
    stats_->acceleration = kind.acceleration;
    // Reach grows with the body: the king's 14 at scale 2.0 becomes 28, the red slime's 10 at 1.15
    // becomes 11.5.
    stats_->attack_range = kind.attack_range * r;
    stats_->knockback_resistance = kind.knockback_resistance;
    stats_->toughness = kind.toughness;

    sprite_ = add_child(std::make_unique<Sprite>("Sprite"));
    sprite_->set_texture(TextureCache::instance().get(kSheet));
    sprite_->set_hframes(kSheetColumns);
    sprite_->set_vframes(kSheetRows);
    sprite_->set_offset({0.0, -4.0});
    // Zero scale keeps the slime unseen until the appear clip starts to grow it.
    sprite_->set_scale({0.0, 0.0});

    // Here the hurtbox deals damage and the hitbox receives it: this area looks for the player's
    // hitbox, and the hitbox below looks for weapon hurtboxes. Swapping the layers would turn the
    // attacks round.
    hurtbox_ = add_child(std::make_unique<Hurtbox>());
    hurtbox_->stats = stats_;
    hurtbox_->set_collision_layer(ArenaLayers::kEnemyHurtbox);
    hurtbox_->set_collision_mask(ArenaLayers::kPlayerHitbox);
    hurtbox_->add_child(std::make_unique<CollisionShape>("CollisionShape", Shape2D::circle(kBoxRadius * r)));
    hitbox_ = add_child(std::make_unique<Area>("Hitbox"));
    hitbox_->set_collision_layer(ArenaLayers::kEnemyHitbox);
    hitbox_->set_collision_mask(ArenaLayers::kWeaponHurtbox);
    hitbox_->add_child(std::make_unique<CollisionShape>("CollisionShape", Shape2D::circle(kBoxRadius * r)));
    soft_collision_ = add_child(std::make_unique<SoftCollision>());
    soft_collision_->set_collision_layer(ArenaLayers::kSoftCollision);
    soft_collision_->set_collision_mask(ArenaLayers::kSoftCollision);
    soft_collision_->add_child(std::make_unique<CollisionShape>("CollisionShape", Shape2D::circle(kSoftRadius * r)));

    damage_position_ = add_child(std::make_unique<Node2D>("DamagePosition"));
    damage_position_->set_position({0.0, -10.0 * r});
    // Only the big slimes carry a health bar: a crowd of small ones stays light.
    if (kind.show_hp_bar) {
        hp_bar_ = add_child(std::make_unique<HPBar>());
        hp_bar_->set_position({0.0, -14.0 * r});
        if (hp_bar_) hp_bar_->hide();
    }

    // The one-second waits here are replaced when the spawn and charge timers are started with a
    // drawn value; the despawn and slain timers start without one and keep the length given here,
    // equal to their clips.
    spawn_activate_timer_ = add_child(std::make_unique<Timer>("SpawnActivateTimer", 1.0, true));
    charge_timer_node_ = add_child(std::make_unique<Timer>("ChargeTimer", 1.0, true));
    despawned_timer_ = add_child(std::make_unique<Timer>("DespawnedTimer", kDespawnSeconds, true));
    slain_timer_ = add_child(std::make_unique<Timer>("SlainTimer", kSlainSeconds, true));

    attack_sound_ = add_sound(*this, "AttackSound", kAttackSound);
    walk_sound_ = add_sound(*this, "WalkSound", kWalkSound);
    charge_sound_ = add_sound(*this, "ChargeSound", kChargeSound);
    // Has to follow the creation of the sprite, since the scale and fade tracks take its pointer
    // while the clips are being built.
    build_animations();
}

Enemy::~Enemy() = default;

// Besides the look, the clips carry the timing of the behaviour: their method keys activate the
// slime, land the blow, end the attack and launch the dash. Moving a key therefore changes play,
// not just the picture.
void Enemy::build_animations() {
    animation_ = add_child(std::make_unique<AnimationPlayer>());
    // First frame of the kind's row; the gold slime on row 3 starts at 12, so its STRETCH frame is
    // 14.
    const int row = kind_.sheet_row * kSheetColumns;
    // Frame keys switch at once, because a blend between two columns would show frames that belong
    // to neither pose.
    auto frames = [this, row](Animation& clip, std::initializer_list<std::pair<double, int>> keys) {
        const int track = clip.add_value_track<int>(
            this, "Sprite:frame", [this](const int& f) { sprite_->set_frame(f); }, Animation::UpdateMode::Discrete);
        for (const auto& [t, column] : keys) clip.add_key(track, t, row + column);
    };
    auto scale = [this](Animation& clip, std::initializer_list<std::pair<double, Vector2>> keys) {
        const int track = clip.add_value_track(CanvasProperties::scale(sprite_));
        for (const auto& [t, s] : keys) clip.add_key(track, t, s);
    };
    const Vector2 one{1.0, 1.0};
    Animation& appear = animation_->add_animation("appear", kAppearSeconds);
    frames(appear, {{0.0, SQUASH}, {kAppearSeconds * 0.6, REST}});
    scale(appear, {{0.0, Vector2{0.2, 0.2}}, {kAppearSeconds * 0.6, Vector2{1.2, 0.9}}, {kAppearSeconds, one}});
    // The slime becomes active only when it has finished growing; until this key fires, physics
    // just clears the action flags.
    appear.add_method_key(appear.add_method_track(this), kAppearSeconds, "activate", [this] { activate(); });

    Animation& idle = animation_->add_animation("Idle", 1.0, true);
    frames(idle, {{0.0, REST}});
    scale(idle, {{0.0, one}, {0.5, Vector2{1.05, 0.95}}, {1.0, one}});

    Animation& walk = animation_->add_animation("Walk", kWalkSeconds, true);
    frames(walk, {{0.0, SQUASH}, {kWalkSeconds / 2.0, REST}});
    scale(walk, {{0.0, Vector2{1.15, 0.85}}, {kWalkSeconds / 2.0, Vector2{0.9, 1.1}}, {kWalkSeconds, Vector2{1.15, 0.85}}});
    // A key at time zero sounds once per loop, so a step is heard every half second of walking.
    walk.add_method_key(walk.add_method_track(this), 0.0, "footstep", [this] { footstep(); });

    Animation& strike = animation_->add_animation("Attack", kAttackSeconds);
    frames(strike, {{0.0, SQUASH}, {kAttackBlow, STRETCH}, {kAttackSeconds * 0.8, REST}});
    scale(strike, {{0.0, Vector2{1.2, 0.8}}, {kAttackBlow, Vector2{0.85, 1.25}}, {kAttackSeconds, one}});
    const int strike_calls = strike.add_method_track(this);
    // The blow lands 0.35 s into the clip, leaving the player that long to step away, and the
    // attack state lasts until 0.6 s.
    strike.add_method_key(strike_calls, kAttackBlow, "send_attack", [this] { send_attack(); });
    strike.add_method_key(strike_calls, kAttackSeconds, "stop_attack", [this] { stop_attack(); });

    Animation& charge = animation_->add_animation("Charge", kChargeWindUp);
    frames(charge, {{0.0, SQUASH}, {kChargeWindUp * 0.8, STRETCH}});
    scale(charge, {{0.0, one}, {kChargeWindUp * 0.8, Vector2{1.3, 0.7}}, {kChargeWindUp, Vector2{0.8, 1.2}}});
    // Ends the wind-up: before this key charging is set alone and the slime brakes, after it
    // in_charging is set too and the slime dashes.
    charge.add_method_key(charge.add_method_track(this), kChargeWindUp, "set_in_charge", [this] { set_in_charge(); });

    Animation& slay = animation_->add_animation("Slay", kSlainSeconds);
    frames(slay, {{0.0, SPLAT}});
    scale(slay, {{0.0, Vector2{1.3, 0.6}}, {kSlainSeconds, Vector2{1.5, 0.3}}});
    const int slay_fade = slay.add_value_track(CanvasProperties::modulate_alpha(sprite_));
    slay.add_key(slay_fade, 0.0, 1.0);
    slay.add_key(slay_fade, kSlainSeconds, 0.0);

    Animation& gone = animation_->add_animation("despawn", kDespawnSeconds);
    scale(gone, {{0.0, one}, {kDespawnSeconds, Vector2{0.0, 1.6}}});
    const int gone_fade = gone.add_value_track(CanvasProperties::modulate_alpha(sprite_));
    gone.add_key(gone_fade, 0.0, 1.0);
    gone.add_key(gone_fade, kDespawnSeconds, 0.0);

    // A second player lets the flash run over whatever the body is doing; on the first one, a hit
    // would cut off an attack clip and its stop_attack key.
    hit_animation_ = add_child(std::make_unique<AnimationPlayer>("HitAnimationPlayer"));
    Animation& flash = hit_animation_->add_animation("hit", kHitSeconds);
    const int tint = flash.add_value_track<Color>(this, "Sprite:self_modulate",
                                                  [this](const Color& c) { sprite_->set_self_modulate(c); });
    flash.add_key(tint, 0.0, Color(3.0, 3.0, 3.0));
    flash.add_key(tint, kHitSeconds, Color(1.0, 1.0, 1.0));
    const int flash_calls = flash.add_method_track(this);
    flash.add_method_key(flash_calls, 0.0, "start_invulnerability", [this] { start_invulnerability(); });
    // Further hits are ignored for 0.15 s (0.25 × 0.6), so the slime can be hurt again while the
    // last of the flash fades.
    flash.add_method_key(flash_calls, kHitSeconds * 0.6, "end_invulnerability", [this] { end_invulnerability(); });
}

// Asking for the state already playing does nothing, which lets physics request Walk on every step
// without restarting the clip. A clip that has run out is played again, so Attack can follow
// Attack.
void Enemy::travel(const std::string& state) {
    if (state == state_ && animation_->is_playing()) return;
    state_ = state;
    animation_->play(state);
}

// Applies the toughness multiplier to the values set by the constructor, so the spawner must set
// it before the slime enters the tree. The scaling is done in place and a second run would
// multiply again.
void Enemy::_ready() {
    if (ProjectSettings::get_bool(kSoftCollisionSetting)) soft_collision_->set_disabled(true);
    set_physics_process(false);
    if (SceneTree* tree = get_tree()) player = dynamic_cast<Player*>(tree->get_first_node_in_group(Player::kGroup));
    // Rounds half away from zero: at a multiplier of 1.5, a green slime's 3 health becomes 4.5 and
    // then 5, and its 1 damage becomes 2. Current health is filled afterwards, from the scaled
    // maximum.
    stats_->max_health = std::round(stats_->max_health * toughness_multiplier);
    stats_->damage = std::round(stats_->damage * toughness_multiplier);
    stats_->set_health(stats_->max_health);
    if (hp_bar_) {
        hp_bar_->set_max(stats_->max_health);
        hp_bar_->set_value(stats_->get_health());
        if (show_hp_bar) stats_->health_chaged.connect(this, [this](double h) { hp_bar_->set_value(h); });
    }
    stats_->health_depleted.connect(this, [this] { _on_Stats_health_depleted(); });
    hitbox_->area_entered.connect(this, [this](Area* area) { _on_Hitbox_area_entered(area); });
    hitbox_->area_exited.connect(this, [this](Area* area) { _on_Hitbox_area_exited(area); });
    // A player hitbox entering the hurtbox sets off an attack at once, so touching a slime can
    // hurt even when no Attack clip is playing.
    hurtbox_->area_entered.connect(this, [this](Area*) { hurtbox_->send_attack(); });
    spawn_activate_timer_->timeout.connect(this, [this] { _on_SpawnActivateTimer_timeout(); });
    charge_timer_node_->timeout.connect(this, [this] { _on_ChargeTimer_timeout(); });
    slain_timer_->timeout.connect(this, [this] { _on_SlainTimer_timeout(); });
    // The despawn timer and the slain timer can both be running; the shared flag lets the first
    // one emit and free, and makes the other return.
    despawned_timer_->timeout.connect(this, [this] {
        if (ended_) return;
        ended_ = true;
        despawned.emit();
        queue_free();
    });
    // A wait of 0 would not run: the shortest wait is one frame.
    spawn_activate_timer_->start(std::max(1.0 / 60.0, Random::global().randf_range(0.0, kSpawnActivateMax)));
}

// Physics is switched on here but the slime still stands still, since active waits for the last
// key of the appear clip.
void Enemy::_on_SpawnActivateTimer_timeout() {
    travel("appear");
    if (show_hp_bar && hp_bar_) hp_bar_->show();
    charge_sound_->play();
    set_physics_process(true);
}

// Refuses a slime that is dying or leaving, which would otherwise return to Idle and start waiting
// for a charge.
void Enemy::activate() {
    if (dead_ || despawning) return;
    active = true;
    travel("Idle");
    if (has_charge) start_charge_wait();
}

// Draws a wait within one second of charge_timer: 2 to 4 s for the red slime, 3 to 5 s for the
// king. The timer runs once, so the timeout handler has to call this again to keep charges coming.
void Enemy::start_charge_wait() {
    charge_timer_node_->start(Random::global().randf_range(charge_timer - 1.0, charge_timer + 1.0));
}

void Enemy::_on_ChargeTimer_timeout() {
    // Returning without a new wait ends the cycle of charges for an inactive slime.
    if (!active) return;
    // A busy slime skips this turn and draws a new wait; a charge begun in mid-attack would
    // replace the clip and lose its stop_attack key.
    if (attacking || charging) {
        start_charge_wait();
        return;
    }
    Player* target = player.get();
    if (target && target->get_global_position().distance_to(get_global_position()) < charge_range) {
        charging = true;
        // The spot is fixed when the wind-up begins and is not updated afterwards, so a player who
        // keeps moving can escape the dash.
        target_position = target->get_global_position();
        travel("Charge");
    }
    start_charge_wait();
}

void Enemy::set_in_charge() {
    in_charging = true;
    charge_sound_->play();
}

// Handles one state per step, in order of priority: no target or inactive, attacking or leaving,
// winding up, dashing, wandering, chasing. The first three return early, so the knockback and
// steering at the end apply only to a slime that is free to move.
void Enemy::_physics_process(double delta) {
    Player* target = player.get();
    if (!target || !active) {
        attacking = charging = in_charging = false;
        return;
    }
    const double accel = stats_->acceleration;
    if (attacking || despawning) {
        // Brakes hard but not at once: with acceleration 4 the speed falls by 40 a second, so a
        // green slime at 26 needs about 0.65 s to stop.
        velocity = move_toward(velocity, {}, accel * 10.0 * delta);
        velocity = move_and_slide(velocity);
        return;
    }
    Vector2 dir;
    bool wind_up_over = false;
    if (charging && !in_charging) {
        // Winding up brakes five times more gently than attacking. If the target has been cleared
        // meanwhile, the charge is dropped and the direction stays zero for this step, which leads
        // to Idle.
        if (target_position) {
            velocity = move_toward(velocity, {}, accel * 2.0 * delta);
            velocity = move_and_slide(velocity);
            return;
        }
        charging = false;
        wind_up_over = true;
    }
    if (!wind_up_over) {
        if (in_charging) {
            // The dash runs towards the stored point and clears it once within 2 units; the next
            // step finds it empty, ends the charge and slows down. The tolerance is needed because
            // a moving body rarely lands exactly on a point.
            if (target_position) {
                dir = direction_of(*target_position - get_global_position());
                if (get_global_position().distance_to(*target_position) < 2.0) target_position.reset();
            } else {
                charging = in_charging = false;
                velocity = velocity.lerp({}, delta * accel * charge_speed);
            }
        } else if (is_wandering) {
            // A wanderer keeps its point until it comes within 2 units, then picks another on the
            // next step. This branch does not call attack(), so a wandering slime hurts by contact
            // alone.
            if (!target_position) target_position = pick_next_target_position();
            dir = direction_of(*target_position - get_global_position());
            if (get_global_position().distance_to(*target_position) < 2.0) target_position.reset();
        } else {
            dir = direction_of(target->get_global_position() - get_global_position());
            // Within reach the step ends here with velocity unchanged; braking starts on the next
            // step, when attacking is seen.
            if (get_global_position().distance_to(target->get_global_position()) <= stats_->attack_range) {
                attack();
                return;
            }
        }
    }
    if (dir.length_squared() == 0.0) {
        travel("Idle");
    } else if (!charging) {
        blend_ = dir.x >= 0.0 ? 1 : -1;
        sprite_->set_flip_h(blend_ < 0);
        travel("Walk");
    }
    // Knockback is moved apart from velocity, so steering can't cancel it. It fades by
    // knockback_speed each second: at 300, the strongest push lasts one second. The pushes of
    // overlapping slimes go into velocity instead and are smoothed with it.
    knockback = move_toward(knockback, {}, knockback_speed * delta);
    knockback = move_and_slide(knockback);
    if (soft_collision_->is_colliding()) velocity += soft_collision_->get_push_vector() * delta * soft_collision_->get_strength();
    // Eases towards the wanted speed by a share of the gap. A red slime's dash aims at 160 (40 ×
    // 4) and closes about 27% of the gap per step at 60 steps a second; walking closes about 7%.
    if (in_charging) velocity = velocity.lerp(dir * stats_->speed * charge_speed, delta * accel * charge_speed);
    else velocity = velocity.lerp(dir * stats_->speed, delta * accel);
    velocity = move_and_slide(velocity);
}

// Draws from target_points, which the spawner fills for the gold slime; when nothing can be picked
// the answer is the origin.
Vector2 Enemy::pick_next_target_position() const {
    const Vector2i* cell = Random::global().pick(target_points);
    return cell ? ArenaLayers::cell_centre(*cell) : Vector2{};
}

// Sets the flag that holds the slime in place; the stop_attack key at the end of the clip clears
// it again.
void Enemy::attack() {
    if (!active || charging) return;
    attacking = true;
    travel("Attack");
}

void Enemy::send_attack() {
    attack_sound_->play();
    hurtbox_->send_attack();
}

// Checks active so that a slime slain during its blow is not pulled out of the Slay clip.
void Enemy::stop_attack() {
    attacking = false;
    if (active) travel("Idle");
}

void Enemy::footstep() { walk_sound_->play(); }

// Takes a hit on entry and stays connected to the weapon's attack signal, so further swings count
// while the areas still overlap. The connection is stored under the area for the exit handler to
// undo.
void Enemy::_on_Hitbox_area_entered(Area* area) {
    auto* source = dynamic_cast<Hurtbox*>(area);
    if (!source) return;
    attackers_[area] = source->attack.connect(this, [this](Hurtbox* from) { hit(from); });
    hit(source);
}

// Areas that were not hurtboxes have no entry and are passed over. Disconnecting comes before
// erasing, since the entry holds the connection's id.
void Enemy::_on_Hitbox_area_exited(Area* area) {
    const auto found = attackers_.find(area);
    if (found == attackers_.end()) return;
    if (auto* source = dynamic_cast<Hurtbox*>(area)) source->attack.disconnect(found->second);
    attackers_.erase(found);
}

void Enemy::hit(Hurtbox* area) {
    if (invulnerable || !area) return;
    const double damage = area->get_damage();
    // Resistance is subtracted from the push: 200 against the king's 150 leaves 50, and 30 against
    // the gold slime's 40 leaves 0. Without the lower bound a negative strength would pull the
    // slime towards the weapon.
    const double strength = std::clamp(area->get_knockback_strength() - stats_->knockback_resistance, 0.0, kMaxKnockback);
    if (SFXPlayerNode* sfx = singleton<SFXPlayerNode>()) sfx->switch_small();
    knockback = direction_of(get_global_position() - area->get_global_position()) * strength;
    stats_->set_health(stats_->get_health() - damage);
    if (auto number = SceneRegistry::instance_as<DamageNumber>(DamageNumber::kSceneName)) {
        // The shown number drops any fraction, so 2.7 reads as 2 while the full amount is taken
        // from health.
        number->value = static_cast<int>(damage);
        number->get_label()->set_color(main_color);
        // The arena is seen five times closer than the island: the number stands in a holder
        // that draws it at a size that reads, and goes with it.
        auto holder = std::make_unique<Node2D>("DamageNumberHolder");
        holder->set_scale({kNumberScale, kNumberScale});
        Node2D* keeper = holder.get();
        number->tree_exiting.connect(keeper, [keeper] { keeper->queue_free(); });
        holder->add_child(std::move(number));
        SceneTree* tree = get_tree();
        Node* container = tree ? tree->get_first_node_in_group(kMaterialsGroup) : nullptr;
        // In the container the number needs the global position; as a child of the slime itself it
        // needs the local one.
        holder->set_position(container ? damage_position_->get_global_position() : damage_position_->get_position());
        WeakRef<Node> into(container ? container : this);
        // Adding the node waits until the current callbacks are over. The callback shares
        // ownership of the holder, so if the parent is gone by then the holder is destroyed with
        // it, and the weak reference keeps a freed parent from being used.
        auto held = std::make_shared<std::unique_ptr<Node2D>>(std::move(holder));
        if (tree) {
            tree->call_deferred([into, held] {
                if (Node* parent = into.get()) parent->add_child(std::move(*held));
            });
        }
    }
    // The first key of this clip sets invulnerable, so hits that follow closely are turned away by
    // the check at the top.
    hit_animation_->play("hit");
}

// Clears active first, so a further depletion during the Slay clip can't add the score twice. The
// slime remains in the tree until the slain timer ends, and the drops and the signal come then.
void Enemy::_on_Stats_health_depleted() {
    if (!active) return;
    active = false;
    dead_ = true;
    charging = in_charging = false;
    target_position.reset();
    if (hp_bar_) hp_bar_->hide();
    if (VuzuZodIrevGlobals* globals = singleton<VuzuZodIrevGlobals>())
        globals->set_current_score(globals->get_current_score() + slay_score);
    travel("Slay");
    if (SFXPlayerNode* sfx = singleton<SFXPlayerNode>()) sfx->click();
    slain_timer_->start();
}

void Enemy::_on_SlainTimer_timeout() {
    if (ended_) return;
    ended_ = true;
    SceneTree* tree = get_tree();
    Node* container = tree ? tree->get_first_node_in_group(kMaterialsGroup) : nullptr;
    if (container) {
        Random& random = Random::global();
        const double spread = kBaseSpread + std::min(kMaxSpreadBonus, rewards.materials_dropped / 5);
        // Half of the draw lies below zero and gives nothing. Blue, with 1, yields a heart when
        // the draw reaches 0.5, a chance of one in four; the king, with 30, is cut to at most 10.
        const int health = static_cast<int>(std::clamp(
            std::round(random.randf_range(-rewards.health_dropped, rewards.health_dropped)), 0.0, double(kMaxHealthDrop)));
        auto drop = [&](bool is_health) {
            auto material = SceneRegistry::instance_as<RewardMaterial>(RewardMaterial::kSceneName);
            if (!material) return;
            material->is_health = is_health;
            material->set_position(GameUtils::randv_in_circle(get_global_position(), spread, random));
            container->add_child(std::move(material));
        };
        for (int i = 0; i < rewards.materials_dropped; ++i) drop(false);
        for (int i = 0; i < health; ++i) drop(true);
    }
    // Emitted before the node is queued for freeing; the spawner lowers its count on this signal.
    slain.emit();
    queue_free();
}

// Leaves active set, so a slime can still be slain while it fades; whichever timer ends first
// decides which signal goes out. A slime not yet active ignores the call.
void Enemy::despawn() {
    if (!active) return;
    despawning = true;
    if (hp_bar_) hp_bar_->hide();
    travel("despawn");
    despawned_timer_->start();
}

}  // namespace qm::vuzuzodirev
