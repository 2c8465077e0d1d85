#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Signal.h"
#include "engine/core/Vector2i.h"
#include "engine/core/WeakRef.h"
#include "engine/physics/KinematicBody.h"

namespace qm {
class AnimationPlayer;
class Area;
class AudioStreamPlayer2D;
class Node2D;

class SoftCollision;
class Sprite;
class Stats;
class Timer;
}  // namespace qm

namespace qm::vuzuzodirev {

class HPBar;
class Hurtbox;
class Player;

// What a slime drops when it dies.
struct EnemyRewards {
    int materials_dropped = 0;
    int health_dropped = 0;
};

// One slime's scene data: its look, its values and how it moves.
struct SlimeKind {
    const char* scene;
    int sheet_row;
    Color main_color;
    int slay_score;
    bool show_hp_bar;
    bool is_wandering;
    bool has_charge;
    int charge_range;
    double charge_timer;
    double charge_speed;
    double max_health;
    double damage;
    double speed;
    double acceleration;
    double attack_range;
    double knockback_resistance;
    double toughness;
    EnemyRewards rewards;
    double scale;
};

// A slime of the arena: appears, chases the player (or wanders, the gold one), attacks in
// reach, may wind up and dash, and drops experience and health when slain. The five scenes
// share this behaviour with their own values.
class Enemy : public KinematicBody {
public:
    static constexpr const char* kGroup = "Enemy";
    static constexpr const char* kMaterialsGroup = "MaterialsContainer";
    static constexpr const char* kSheet = "assets/minigames/arena/slimes.png";
    static constexpr int kSheetColumns = 4;
    static constexpr int kSheetRows = 5;
    static constexpr double kBodyRadius = 5.0;
    static constexpr double kBoxRadius = 6.0;
    static constexpr double kSoftRadius = 6.0;
    static constexpr double kMaxKnockback = 300.0;
    // Damage numbers at a quarter of their size, so they read at the arena's close view.
    static constexpr double kNumberScale = 0.3;
    // Scene waits and clip lengths.
    static constexpr double kSpawnActivateMax = 1.0;
    static constexpr double kAppearSeconds = 0.5;
    static constexpr double kAttackSeconds = 0.6;
    static constexpr double kAttackBlow = 0.35;
    static constexpr double kChargeWindUp = 0.6;
    static constexpr double kSlainSeconds = 0.5;
    static constexpr double kDespawnSeconds = 0.6;
    static constexpr double kHitSeconds = 0.25;
    static constexpr double kWalkSeconds = 0.5;

    explicit Enemy(const SlimeKind& kind);
    ~Enemy() override;

    // The five slime scenes, under "src/Minigames/VuzuZodIrev/<Name>".
    static const std::vector<SlimeKind>& kinds();
    static void register_scenes();

    void _ready() override;
    void _physics_process(double delta) override;

    void despawn();
    void hit(Hurtbox* area);
    void attack();
    void send_attack();
    void stop_attack();
    void activate();
    void set_in_charge();
    void start_invulnerability() { invulnerable = true; }
    void end_invulnerability() { invulnerable = false; }
    void footstep();
    Vector2 pick_next_target_position() const;

    // --- scene settings ---
    Color main_color{1.0, 1.0, 1.0};
    double toughness_multiplier = 1.0;
    int slay_score = 0;
    bool show_hp_bar = false;
    bool is_wandering = false;
    bool has_charge = false;
    int charge_range = 0;
    double charge_timer = 0.0;
    double charge_speed = 10.0;
    std::vector<Vector2i> target_points;

    // --- state ---
    Vector2 velocity;
    Vector2 knockback;
    double knockback_speed = 300.0;
    bool invulnerable = false;
    bool active = false;
    bool despawning = false;
    bool attacking = false;
    bool charging = false;
    bool in_charging = false;
    WeakRef<Player> player;
    std::optional<Vector2> target_position;
    EnemyRewards rewards;

    Stats* stats() const { return stats_; }
    Hurtbox* hurtbox() const { return hurtbox_; }
    SoftCollision* soft_collision() const { return soft_collision_; }
    Timer* spawn_activate_timer() const { return spawn_activate_timer_; }
    Timer* charge_timer_node() const { return charge_timer_node_; }
    Timer* slain_timer() const { return slain_timer_; }
    Timer* despawned_timer() const { return despawned_timer_; }
    HPBar* hp_bar() const { return hp_bar_; }
    const std::string& get_state() const { return state_; }

    Signal<> slain;
    Signal<> despawned;

private:
    void travel(const std::string& state);
    void _on_Hitbox_area_entered(Area* area);
    void _on_Hitbox_area_exited(Area* area);
    void _on_Stats_health_depleted();
    void _on_SpawnActivateTimer_timeout();
    void _on_ChargeTimer_timeout();
    void _on_SlainTimer_timeout();
    void start_charge_wait();
    void build_animations();

    const SlimeKind& kind_;
    Stats* stats_ = nullptr;
    Sprite* sprite_ = nullptr;
    Hurtbox* hurtbox_ = nullptr;
    Area* hitbox_ = nullptr;
    SoftCollision* soft_collision_ = nullptr;
    Node2D* damage_position_ = nullptr;
    HPBar* hp_bar_ = nullptr;
    AnimationPlayer* animation_ = nullptr;
    AnimationPlayer* hit_animation_ = nullptr;
    Timer* spawn_activate_timer_ = nullptr;
    Timer* charge_timer_node_ = nullptr;
    Timer* despawned_timer_ = nullptr;
    Timer* slain_timer_ = nullptr;
    AudioStreamPlayer2D* attack_sound_ = nullptr;
    AudioStreamPlayer2D* walk_sound_ = nullptr;
    AudioStreamPlayer2D* charge_sound_ = nullptr;
    std::map<const Area*, ConnectionId> attackers_;
    std::string state_;
    int blend_ = 1;
    bool dead_ = false;
    // Slain or despawned: it ends once, whichever comes first.
    bool ended_ = false;
};

}  // namespace qm::vuzuzodirev
