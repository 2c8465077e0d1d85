/*
 * Declares the arena hero, its balance tables and the state that its physics and drawing steps
 * share. Tables with three entries are indexed by difficulty, from 0 to 2. Numbers such as health,
 * speed and experience live in Stats, the weapons are child nodes, and the class itself holds
 * motion, flags and links to its children. Callers upgrade through apply_upgrade, carry progress
 * over with the snapshot methods and learn of death from slain_signal.
 */
#pragma once
#include <map>
#include <string>
#include <vector>

#include "Actor/FootstepsWalker.h"
#include "Minigames/VuzuZodIrev/VuzuZodIrevGlobals.h"
#include "engine/core/Signal.h"
#include "engine/core/Value.h"
#include "engine/physics/KinematicBody.h"

namespace qm {
class AnimationPlayer;
class Area;
class Camera2D;
class CollisionShape;
class FootstepsSound;
class PlayerJoystick;
class Sprite;
class Stats;
class Timer;
}  // namespace qm

namespace qm::vuzuzodirev {

class ArcadeWeapon;
class PlayerPickupArea;

// The arena's own hero: walks by keys, pad or the touch stick, holds up to three weapons that
// fight by themselves, gathers experience and health, and levels up. Made anew each wave from
// the previous wave's snapshot.
class Player : public KinematicBody, public FootstepsWalker {
public:
    // The name under which register_scene enters the class in the scene registry.
    static constexpr const char* kSceneName = "src/Minigames/VuzuZodIrev/Player";
    static constexpr const char* kGroup = "Player";
    static constexpr const char* kSheet = "assets/minigames/arena/player.png";
    // One standing picture followed by three walking ones.
    static constexpr int kSheetColumns = 4;
    static constexpr int kSheetRows = 5;
    // Wave-1 values by difficulty.
    static constexpr double kStartHealth[3]{20.0, 15.0, 12.0};
    // Each EXP upgrade multiplies this by a step below 1, down to kMinExpFactor.
    static constexpr double kStartExpFactor[3]{2.0, 2.3, 2.5};
    static constexpr double kStartSpeed[3]{80.0, 70.0, 60.0};
    // Stat upgrades by difficulty, and their bounds.
    static constexpr double kHpStep[3]{10.0, 8.0, 6.0};
    // Smaller cuts on higher difficulties: the first upgrade takes 2.0 to 1.7 on the first and 2.5
    // to 2.3 on the third.
    static constexpr double kExpStep[3]{0.85, 0.88, 0.92};
    static constexpr double kSpeedStep[3]{1.3, 1.2, 1.1};
    // Multiplies the current radius, so upgrades compound: 24 becomes 36, then 54, on the first
    // difficulty.
    static constexpr double kPickupStep[3]{1.5, 1.4, 1.3};
    // Added to both maximum and current health at each level above 0.
    static constexpr double kLevelUpBonus[3]{4.0, 2.0, 1.0};
    static constexpr double kMaxHealth = 9999.0;
    static constexpr double kMinExpFactor = 0.5;
    static constexpr double kMaxSpeed = 200.0;
    // Scene data of our own.
    static constexpr double kAcceleration = 10.0;
    static constexpr double kToughness = 0.0;
    static constexpr double kFirstPickupRadius = 24.0;
    static constexpr double kBodyRadius = 5.0;
    static constexpr double kHitboxRadius = 6.0;
    // Speed lost per second while sleeping.
    static constexpr double kSleepBraking = 300.0;
    static constexpr double kCameraLoadSeconds = 0.5;
    static constexpr double kLoadInSeconds = 1.5;
    // The load-in runs from this zoom to kCameraZoom.
    static constexpr double kLoadInZoomFrom = 0.35;
    static constexpr double kCameraZoom = 0.2;
    // Length of the blink and also of the invulnerability after a blow.
    static constexpr double kHitSeconds = 0.8;
    static constexpr double kWalkFrameSeconds = 0.12;

    Player();
    ~Player() override;

    static void register_scene();

    void _ready() override;
    void _physics_process(double delta) override;
    void _process(double delta) override;

    // --- upgrades ---
    void apply_upgrade(int type);
    // Adds a weapon at initial_level, or raises it by one level if it is already held. Does
    // nothing when the limit is reached or the scene can't be made.
    void add_weapon(int type, int initial_level = 0);
    void add_stat(int type);
    int get_weapons_count() const;
    Value get_weapons() const;
    std::vector<VuzuZodIrevGlobals::UpgradeTypes> get_weapon_types() const;
    bool has_weapon(int type) const;
    int get_weapon_level(int type) const;
    // Null when the weapon isn't held. The node tree owns the result, so don't delete it.
    ArcadeWeapon* get_weapon(int type) const;

    // The wave-1 camera load-in's end: opens the first upgrade dialog.
    void loaded_in();
    // Ignored while invulnerable or slain.
    void hit(double damage);
    Value save_to_snapshot() const;
    void load_from_snapshot(const Value& snapshot);
    // Sets only the facing, not the movement.
    void update_blend_position(const Vector2& vector);
    // The name Walk runs the walk cycle; other names show the standing picture.
    void travel_state(const std::string& name);
    const std::string& get_state() const { return state_; }
    void start_invulnerability() { invulnerable = true; }
    void end_invulnerability() { invulnerable = false; }

    double get_pickup_radius() const;
    void set_pickup_radius(double radius);

    // --- footsteps ---
    Vector2 walker_velocity() const override { return velocity; }
    // A sleeping hero reports itself busy to the footsteps.
    bool walker_busy() const override { return sleeping; }
    bool walker_on_wood() const override { return false; }
    // The ground is reported as sand throughout the arena, in agreement with walker_biome.
    bool walker_on_sand() const override { return true; }
    bool walker_on_stone() const override { return false; }
    Biome walker_biome() const override { return Biome::SAND; }

    Vector2 velocity;
    // The last facing, kept while standing; starts downwards.
    Vector2 direction{0.0, 1.0};
    bool invulnerable = false;
    // Set before slain_signal goes out, so listeners already see it as true.
    bool slain = false;
    bool sleeping = false;

    Stats* stats() const { return stats_; }
    // Null after the node has been freed, which death brings about; check it before use. The same
    // holds for hitbox().
    Node* weapons() const { return weapons_.get(); }
    Area* hitbox() const { return hitbox_.get(); }
    PlayerPickupArea* pickup_area() const { return pickup_area_; }
    PlayerJoystick* joystick() const { return joystick_; }
    Camera2D* camera() const { return camera_; }
    Timer* camera_load_timer() const { return camera_load_timer_; }

    // The player died (the signal `slain`; the flag of that name tells it afterwards).
    Signal<> slain_signal;
    // A stat upgrade was applied (its `UpgradeTypes` value).
    Signal<int> stat_upgraded;

private:
    int difficulty_index() const;
    void _on_Hitbox_area_entered(Area* area);
    void _on_Hitbox_area_exited(Area* area);
    void _on_Stats_level_up(int level);
    void _on_Stats_health_depleted();
    void update_picture();
    void play_load_in();

    Stats* stats_ = nullptr;
    // Weak because death frees this node and the hitbox while the hero lives on; a plain pointer
    // would dangle.
    WeakRef<Node> weapons_;
    WeakRef<Area> hitbox_;
    PlayerPickupArea* pickup_area_ = nullptr;
    CollisionShape* pickup_shape_ = nullptr;
    PlayerJoystick* joystick_ = nullptr;
    Camera2D* camera_ = nullptr;
    Sprite* sprite_ = nullptr;
    AnimationPlayer* hit_animation_ = nullptr;
    AnimationPlayer* camera_animation_ = nullptr;
    Timer* camera_load_timer_ = nullptr;
    FootstepsSound* footsteps_ = nullptr;
    // One entry for each enemy area now touching the hitbox, with the attack connection to cut
    // when it leaves.
    std::map<const Area*, ConnectionId> attackers_;
    std::string state_ = "Idle";
    // Seconds spent in the current walk; 0 in other states.
    double walk_clock_ = 0.0;
    double load_in_clock_ = -1.0;
};

}  // namespace qm::vuzuzodirev
