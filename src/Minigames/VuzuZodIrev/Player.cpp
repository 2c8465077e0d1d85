/*
 * Drives the arena hero: input becomes velocity, a state name and a facing in _physics_process,
 * and _process turns state and facing into a frame of the sheet. Enemy Hurtboxes reach hit through
 * the hitbox's signals; hit lowers the health in Stats, which answers through health_depleted.
 * Upgrades change either the weapon nodes under Weapons or the numbers in Stats, and the snapshot
 * pair carries both over to another Player, along with the pickup radius. Once slain is set,
 * movement stops and further hits are ignored, while the weapons and the hitbox are queued for
 * deletion.
 */
#include "Minigames/VuzuZodIrev/Player.h"

#include <algorithm>

#include "Actor/FootstepsSound.h"
#include "Actor/Stats.h"
#include "Minigames/VuzuZodIrev/ArenaLayers.h"
#include "Minigames/VuzuZodIrev/Hurtbox.h"
#include "Minigames/VuzuZodIrev/PlayerPickupArea.h"
#include "Minigames/VuzuZodIrev/Weapons/ArcadeWeapon.h"
#include "UI/PlayerJoystick.h"
#include "Utils/GameUtils.h"
#include "Utils/SFXPlayerNode.h"
#include "Utils/Singleton.h"
#include "engine/core/Animation.h"
#include "engine/core/AnimationPlayer.h"
#include "engine/core/CanvasProperties.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/SceneTree.h"
#include "engine/core/Timer.h"
#include "engine/input/Input.h"
#include "engine/physics/CollisionShape.h"
#include "engine/render/Camera2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"

namespace qm::vuzuzodirev {

namespace {
using G = VuzuZodIrevGlobals;
constexpr const char* kHitAnimation = "hit";
constexpr const char* kLoadInAnimation = "load_in";
// Sheet rows: facing down, up, left, right; the last row is the hit flash.
int facing_row(const Vector2& d) {
    // The longer axis decides: (-3, 2) gives row 2, left. A tie goes to the vertical, so (2, 2)
    // gives row 0, and so does a zero vector.
    if (std::abs(d.x) > std::abs(d.y)) return d.x < 0.0 ? 2 : 3;
    return d.y < 0.0 ? 1 : 0;
}
// May be null, so both callers check it and fall back to the first difficulty or to wave 1.
const G* globals() { return singleton<G>(); }
}  // namespace

Player::Player() : KinematicBody("Player") {
    // Layer 0 keeps the body itself out of other objects' masks; the hero is found through its two
    // areas instead, while the mask lets walls stop it.
    add_to_group(kGroup);
    set_collision_layer(0);
    set_collision_mask(ArenaLayers::kWorld);
    add_child(std::make_unique<CollisionShape>("CollisionShape", Shape2D::circle(kBodyRadius)));

    stats_ = add_child(std::make_unique<Stats>());
    stats_->acceleration = kAcceleration;
    stats_->toughness = kToughness;
    // First-difficulty values stand in until _ready or a snapshot sets the real ones.
    stats_->max_health = kStartHealth[0];
    stats_->speed = kStartSpeed[0];
    stats_->exp_factor = kStartExpFactor[0];

    sprite_ = add_child(std::make_unique<Sprite>("Sprite"));
    sprite_->set_texture(TextureCache::instance().get(kSheet));
    sprite_->set_hframes(kSheetColumns);
    sprite_->set_vframes(kSheetRows);
    sprite_->set_offset({0.0, -6.0});

    weapons_ = add_child(std::make_unique<Node2D>("Weapons"));

    pickup_area_ = add_child(std::make_unique<PlayerPickupArea>());
    pickup_area_->stats = stats_;
    pickup_area_->set_collision_layer(ArenaLayers::kPlayerPickup);
    // An empty mask: this area detects nothing itself. Materials look for its layer and start the
    // pickup from their side.
    pickup_area_->set_collision_mask(0);
    pickup_shape_ = pickup_area_->add_child(
        std::make_unique<CollisionShape>("CollisionShape", Shape2D::circle(kFirstPickupRadius)));

    hitbox_ = add_child(std::make_unique<Area>("Hitbox"));
    hitbox_->set_collision_layer(ArenaLayers::kPlayerHitbox);
    // Here the hitbox is the part that receives blows, and the enemy's Hurtbox is the part that
    // deals them.
    hitbox_->set_collision_mask(ArenaLayers::kEnemyHurtbox);
    hitbox_->add_child(std::make_unique<CollisionShape>("CollisionShape", Shape2D::circle(kHitboxRadius)));

    joystick_ = add_child(std::make_unique<PlayerJoystick>());
    joystick_->set_name("Joystick");
    // Only the stick's direction is used by the hero.
    joystick_->buttons_enabled = false;

    camera_ = add_child(std::make_unique<Camera2D>("Camera"));
    camera_->set_zoom({kCameraZoom, kCameraZoom});
    camera_load_timer_ = add_child(std::make_unique<Timer>("CameraLoadTimer", kCameraLoadSeconds, true));
    footsteps_ = add_child(std::make_unique<FootstepsSound>());

    // The hit: a flash over the sheet's last row, untouchable while it lasts.
    hit_animation_ = add_child(std::make_unique<AnimationPlayer>("HitAnimationPlayer"));
    Animation& hit_clip = hit_animation_->add_animation(kHitAnimation, kHitSeconds);
    const int calls = hit_clip.add_method_track(this);
    hit_clip.add_method_key(calls, 0.0, "start_invulnerability", [this] { start_invulnerability(); });
    // This key ends the protection that hit began, so the clip's length, 0.8 s, is the time the
    // hero stays untouchable.
    hit_clip.add_method_key(calls, kHitSeconds, "end_invulnerability", [this] { end_invulnerability(); });
    const int blink = hit_clip.add_value_track(CanvasProperties::modulate_alpha(sprite_));
    // Seven keys about 0.133 s apart alternate between full and 0.35 opacity. The last index, 6,
    // is even, so the blink ends with the sprite fully visible; an odd count of steps would leave
    // it faint.
    for (int i = 0; i <= 6; ++i) hit_clip.add_key(blink, i * kHitSeconds / 6.0, i % 2 == 0 ? 1.0 : 0.35);
    camera_animation_ = add_child(std::make_unique<AnimationPlayer>("CameraAnimationPlayer"));
    Animation& load_clip = camera_animation_->add_animation(kLoadInAnimation, kLoadInSeconds);
    const int zoom = load_clip.add_value_track<Vector2>(this, "Camera:zoom",
                                                        [this](const Vector2& z) { camera_->set_zoom(z); });
    load_clip.add_key(zoom, 0.0, Vector2{kLoadInZoomFrom, kLoadInZoomFrom});
    // Ends on the same zoom that _ready sets directly in later waves, so the view is alike
    // whichever way the wave began.
    load_clip.add_key(zoom, kLoadInSeconds, Vector2{kCameraZoom, kCameraZoom});
    const int load_calls = load_clip.add_method_track(this);
    load_clip.add_method_key(load_calls, kLoadInSeconds, "loaded_in", [this] { loaded_in(); });
}

Player::~Player() = default;

void Player::register_scene() {
    SceneRegistry::add(kSceneName, [] { return std::make_unique<Player>(); });
}

int Player::difficulty_index() const {
    const G* g = globals();
    // Turns difficulty 1 to 3 into an index for the three-entry tables. The clamp keeps a stray
    // value inside them: 5 becomes 3 and gives index 2, while 0 gives index 0.
    return std::clamp(g ? g->current_difficulty : 1, 1, 3) - 1;
}

void Player::_ready() {
    hitbox_->area_entered.connect(this, [this](Area* area) { _on_Hitbox_area_entered(area); });
    hitbox_->area_exited.connect(this, [this](Area* area) { _on_Hitbox_area_exited(area); });
    stats_->level_up.connect(this, [this](int level) { _on_Stats_level_up(level); });
    stats_->health_depleted.connect(this, [this] { _on_Stats_health_depleted(); });
    camera_load_timer_->timeout.connect(this, [this] { play_load_in(); });
    camera_->make_current();
    const G* g = globals();
    // Only wave 1 writes the starting stats. Later waves must leave them alone, or the values
    // restored from the snapshot would be overwritten.
    if (!g || g->current_wave == 1) {
        const int d = difficulty_index();
        stats_->max_health = kStartHealth[d];
        // The maximum is set first because health is not allowed above it.
        stats_->set_health(kStartHealth[d]);
        stats_->exp_factor = kStartExpFactor[d];
        stats_->speed = kStartSpeed[d];
        camera_->set_zoom({kLoadInZoomFrom, kLoadInZoomFrom});
        // Begins the chain that leads to the first upgrade: 0.5 s of waiting, then the 1.5 s zoom,
        // then loaded_in, about 2 s in all.
        camera_load_timer_->start();
    } else {
        camera_->set_zoom({kCameraZoom, kCameraZoom});
    }
    update_blend_position({0.0, 1.0});
    travel_state("Idle");
}

void Player::play_load_in() { camera_animation_->play(kLoadInAnimation); }

void Player::_physics_process(double delta) {
    if (slain) return;
    const Input& input = Input::get();
    Vector2 move{input.get_action_strength("ui_dright") - input.get_action_strength("ui_dleft"),
                 input.get_action_strength("ui_ddown") - input.get_action_strength("ui_dup")};
    const GameUtils* utils = singleton<GameUtils>();
    // The second set of actions counts only when the first gives nothing and no menu is active, so
    // moving through a menu with it doesn't also walk the hero. Without GameUtils, no menu is
    // assumed.
    if (move.length_squared() == 0.0 && (!utils || utils->get_menu_active().empty())) {
        move = {input.get_action_strength("ui_right") - input.get_action_strength("ui_left"),
                input.get_action_strength("ui_down") - input.get_action_strength("ui_up")};
    }
    Vector2 dir = direction_of(move);
    if (joystick_ && joystick_->is_moving()) {
        const Vector2 stick = joystick_->get_direction();
        // A stick that is held but centred leaves the direction from keys or pad in force.
        if (stick.length_squared() > 0.0) dir = direction_of(stick);
    }
    if (dir.length_squared() == 0.0) {
        // The facing is left as it was, so the hero stands looking the way it last walked.
        travel_state("Idle");
    } else {
        if (!sleeping) travel_state("Walk");
        update_blend_position(dir);
    }
    if (sleeping) {
        travel_state("Idle");
        // Sleep ignores the wanted direction and brakes at a steady rate: from speed 80 at 300 per
        // second, the hero stops in about 0.27 s.
        velocity = move_toward(velocity, {}, kSleepBraking * delta);
    } else {
        // Closes a share of the gap to the wanted velocity each step. With an acceleration of 10
        // and 60 steps a second the share is 1/6, so from rest towards 80 the first step gives
        // about 13.3.
        velocity = velocity.lerp(dir * stats_->speed, delta * stats_->acceleration);
    }
    // Keeping the returned velocity means that speed lost against a wall isn't carried into the
    // next step.
    velocity = move_and_slide(velocity);
}

void Player::_process(double delta) {
    // Standing resets the clock, so a new walk starts from the first walking frame.
    walk_clock_ = state_ == "Walk" ? walk_clock_ + delta : 0.0;
    update_picture();
}

void Player::update_picture() {
    const int row = facing_row(direction);
    // Column 0 is the standing picture and 1 to 3 are the walk cycle. At 0.30 s, 0.30 / 0.12
    // truncates to 2, giving column 3; facing left, that is frame 2 * 4 + 3 = 11. At 0.40 s the
    // cycle is back at column 1.
    const int column = state_ == "Walk" ? 1 + static_cast<int>(walk_clock_ / kWalkFrameSeconds) % 3 : 0;
    sprite_->set_frame(row * kSheetColumns + column);
}

void Player::update_blend_position(const Vector2& vector) { direction = vector; }

void Player::travel_state(const std::string& name) { state_ = name; }

// --- upgrades ---

void Player::apply_upgrade(int type) {
    // A type that is neither a weapon nor a stat is ignored.
    if (G::is_weapon_type(type)) add_weapon(type);
    else if (G::is_stat_type(type)) add_stat(type);
}

void Player::add_weapon(int type, int initial_level) {
    Node* held = weapons_.get();
    if (!held) return;
    // A weapon already held gains one level and initial_level is not used. This comes before the
    // limit check so that a full set of weapons can still be upgraded.
    if (ArcadeWeapon* weapon = get_weapon(type)) {
        weapon->set_level(weapon->get_level() + 1);
        return;
    }
    if (get_weapons_count() >= G::max_weapons) return;
    std::unique_ptr<ArcadeWeapon> made = SceneRegistry::instance_as<ArcadeWeapon>(ArcadeWeapon::scene_of(type));
    if (!made) return;
    // Level and enabled state are set before the weapon joins the tree, so it is already
    // configured when it enters.
    made->set_level(initial_level);
    made->set_enabled(true);
    held->add_child(std::move(made));
}

void Player::add_stat(int type) {
    const int d = difficulty_index();
    switch (type) {
        case G::HP:
            // The maximum grows before the health, so the added health has room: at the first
            // difficulty 20 of 20 becomes 30 of 30, and 5 of 20 becomes 15 of 30.
            stats_->max_health += kHpStep[d];
            stats_->set_health(stats_->get_health() + kHpStep[d]);
            break;
        case G::EXP: stats_->exp_factor *= kExpStep[d]; break;
        case G::SPEED: stats_->speed *= kSpeedStep[d]; break;
        case G::PICKUP_AREA: set_pickup_radius(get_pickup_radius() * kPickupStep[d]); break;
        // An unknown type returns here, so stat_upgraded is not emitted for it.
        default: return;
    }
    if (stats_->max_health > kMaxHealth) {
        stats_->max_health = kMaxHealth;
        stats_->set_health(kMaxHealth);
    }
    // The bounds are applied after the step. Starting at 80 on the first difficulty, speed goes
    // 104, 135.2, 175.76, and the fourth upgrade would give about 228 but stops at 200.
    stats_->exp_factor = std::max(stats_->exp_factor, kMinExpFactor);
    stats_->speed = std::min(stats_->speed, kMaxSpeed);
    stat_upgraded.emit(type);
}

int Player::get_weapons_count() const {
    const Node* held = weapons_.get();
    // Zero once the weapons node is gone, as after death.
    return held ? static_cast<int>(held->get_child_count()) : 0;
}

Value Player::get_weapons() const {
    // Builds the list of type and level pairs that load_from_snapshot reads back, in the order the
    // weapons are held.
    Value list = Value::array();
    for (G::UpgradeTypes type : get_weapon_types()) {
        Value entry = Value::object();
        entry["type"] = static_cast<int>(type);
        entry["level"] = get_weapon_level(type);
        list.push_back(std::move(entry));
    }
    return list;
}

std::vector<VuzuZodIrevGlobals::UpgradeTypes> Player::get_weapon_types() const {
    std::vector<G::UpgradeTypes> types;
    const Node* held = weapons_.get();
    if (!held) return types;
    for (size_t i = 0; i < held->get_child_count(); ++i) {
        if (const auto* weapon = dynamic_cast<const ArcadeWeapon*>(held->get_child(i)))
            if (!weapon->is_queued_for_deletion()) types.push_back(weapon->upgrade_type);
    }
    return types;
}

bool Player::has_weapon(int type) const { return get_weapon(type) != nullptr; }

int Player::get_weapon_level(int type) const {
    const ArcadeWeapon* weapon = get_weapon(type);
    // -1 means not held; 0 can't serve for that, as it is the level a new weapon gets by default.
    return weapon ? weapon->get_level() : -1;
}

ArcadeWeapon* Player::get_weapon(int type) const {
    Node* held = weapons_.get();
    if (!held) return nullptr;
    for (size_t i = 0; i < held->get_child_count(); ++i) {
        auto* weapon = dynamic_cast<ArcadeWeapon*>(held->get_child(i));
        if (weapon && weapon->upgrade_type == type && !weapon->is_queued_for_deletion()) return weapon;
    }
    return nullptr;
}

// The shape itself is the only store of the radius, so upgrades and the snapshot read it from
// here.
double Player::get_pickup_radius() const { return pickup_shape_->get_shape().get_radius(); }

void Player::set_pickup_radius(double radius) { pickup_shape_->set_shape(Shape2D::circle(radius)); }

// --- life ---

void Player::loaded_in() { stats_->level_up.emit(0); }

void Player::_on_Stats_level_up(int level) {
    if (level <= 0 || stats_->max_health >= kMaxHealth) return;
    const double bonus = kLevelUpBonus[difficulty_index()];
    stats_->max_health += bonus;
    stats_->set_health(stats_->get_health() + bonus);
}

void Player::_on_Hitbox_area_entered(Area* area) {
    auto* source = dynamic_cast<Hurtbox*>(area);
    if (!source) return;
    // The connection lets an enemy that stays in contact strike again whenever it emits attack.
    // Its id is kept so that leaving can cut exactly this connection; otherwise the enemy could
    // still hurt from afar.
    attackers_[area] = source->attack.connect(this, [this](Hurtbox* from) { hit(from->get_damage()); });
    // Touching hurts at once, without waiting for the next attack signal.
    hit(source->get_damage());
}

void Player::_on_Hitbox_area_exited(Area* area) {
    const auto found = attackers_.find(area);
    if (found == attackers_.end()) return;
    if (auto* source = dynamic_cast<Hurtbox*>(area)) source->attack.disconnect(found->second);
    attackers_.erase(found);
}

void Player::hit(double damage) {
    // Blows during the flash are dropped, not saved for later.
    if (invulnerable || slain) return;
    if (SFXPlayerNode* sfx = singleton<SFXPlayerNode>()) sfx->error();
    // Untouchable from the blow's own moment, so one contact costs one hit.
    start_invulnerability();
    stats_->set_health(stats_->get_health() - damage);
    hit_animation_->play(kHitAnimation);
}

void Player::_on_Stats_health_depleted() {
    // Lets death be handled once, so slain_signal isn't emitted again if health is reported
    // depleted a second time.
    if (slain) return;
    slain = true;
    // Removal is queued because this can run from inside the hitbox's own signal, by way of hit.
    if (Area* box = hitbox_.get()) box->queue_free();
    if (Node* held = weapons_.get()) held->queue_free();
    attackers_.clear();
    // _process still runs after death, so the state must leave Walk or the legs would keep moving
    // on the spot.
    travel_state("Idle");
    slain_signal.emit();
}

// --- snapshot ---

Value Player::save_to_snapshot() const {
    // Current health is not stored: loading fills it to the maximum, so a new wave starts at full
    // health.
    Value snapshot = Value::object();
    snapshot["weapons"] = get_weapons();
    snapshot["max_health"] = stats_->max_health;
    snapshot["exp_factor"] = stats_->exp_factor;
    snapshot["exp"] = stats_->get_current_exp();
    snapshot["speed"] = stats_->speed;
    snapshot["pickup_radius"] = get_pickup_radius();
    return snapshot;
}

void Player::load_from_snapshot(const Value& snapshot) {
    // Without a usable snapshot the hero keeps its present values.
    if (!snapshot.is_object() || snapshot.empty()) return;
    // A missing or non-numeric entry falls back to the value already held, so a partial snapshot
    // changes just what it contains.
    auto number = [&snapshot](const char* key, double fallback) {
        const auto found = snapshot.find(key);
        return found != snapshot.end() && found->is_number() ? found->get<double>() : fallback;
    };
    if (const auto list = snapshot.find("weapons"); list != snapshot.end() && list->is_array()) {
        for (const Value& entry : *list) {
            if (!entry.is_object()) continue;
            const auto type = entry.find("type");
            const auto level = entry.find("level");
            if (type == entry.end() || !type->is_number()) continue;
            // Going through add_weapon applies the weapon limit here too. An entry without a level
            // starts at 0.
            add_weapon(type->get<int>(), level != entry.end() && level->is_number() ? level->get<int>() : 0);
        }
    }
    // Raised around the restoring writes, so that putting experience back isn't treated as earning
    // a level.
    stats_->prevent_leveling = true;
    stats_->max_health = number("max_health", stats_->max_health);
    stats_->set_health(stats_->max_health);
    stats_->exp_factor = number("exp_factor", stats_->exp_factor);
    stats_->set_current_exp(number("exp", stats_->get_current_exp()));
    stats_->speed = number("speed", stats_->speed);
    stats_->prevent_leveling = false;
    set_pickup_radius(number("pickup_radius", get_pickup_radius()));
}

}  // namespace qm::vuzuzodirev
