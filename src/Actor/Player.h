#pragma once
#include <array>
#include <optional>
#include <string>

#include "Actor/Cutscenes/CutsceneActor.h"
#include "Actor/FootstepsWalker.h"
#include "Level/Biome.h"
#include "Objects/PickableObject.h"
#include "Utils/Persistent.h"
#include "engine/core/Signal.h"
#include "engine/core/Value.h"
#include "engine/core/Vector2.h"
#include "engine/core/WeakRef.h"
#include "engine/physics/KinematicBody.h"

namespace qm {

class AnimationPlayer;
class AnimationTree;
class Area;
class AudioStreamPlayer;
class FootstepsSound;
class PlayerCamera;
class PlayerCosmetics;
class PlayerFlashLight;
class PlayerLevelStats;
class WalkieTalkie;
class CollisionShape;
class PlayerEmotesController;
class PlayerFishingRod;
class GenericObject;
class Inventory;
class Node2D;
class PlayerBuffEffects;
class PlayerHoldingPreview;
class PlayerImprovedAction;
class PlayerInteractionArea;
class PlayerJoystick;
class PlayerMonitoringArea;
class PlayerPetController;
class PlayerStaminaController;
class PlayerTargeting;
class RayCast;
class Sprite;
class Stats;
class Timer;
class ToolMenu;

// The island character: it walks and runs, faces and targets cells, swings its tools with
// animations whose method keys mark the start, the hit and the end of each action, and sends
// every tool hit first with the cell and then to the world object standing there. It also
// sleeps, crafts, holds items, shows what it received, links the backpack to the world and
// saves itself.
class Player : public KinematicBody, public Persistent, public FootstepsWalker, public CutsceneActor {
public:
    static constexpr const char* kSceneName = "src/Actor/Player";
    static constexpr const char* kGroup = "Player";
    static constexpr const char* kBodySheet = "assets/player/body.png";
    static constexpr const char* kOverheadSheet = "assets/player/overhead.png";
    static constexpr const char* kWaterSheet = "assets/effects/water_stream.png";
    static constexpr const char* kDashSound = "assets/sounds/player/dash.wav";
    static constexpr const char* kCraftingSound = "assets/sounds/player/crafting.wav";
    // The body sheets: 32-pixel frames, six columns, the pixel between the feet.
    static constexpr int kSheetColumns = 6;
    static constexpr int kFrameSide = 32;
    static constexpr Vector2 kAnchor{16.0, 28.0};

    static constexpr double mass = 60.0;
    static constexpr double kAcceleration = 12.0;
    static constexpr double kMobileAcceleration = 8.0;
    static constexpr double kRunFactor = 1.5;
    static constexpr double kSpeedBuffBonus = 0.25;
    static constexpr double kFacingLength = 12.0;
    static constexpr double kFacingAngle = 0.8;
    static constexpr double kFreeMovementZoom = 0.5;
    // The scene's stats: the stamina baseline food energies are measured against.
    static constexpr double kMaxStamina = 100.0;
    static constexpr double kMaxHealth = 100.0;
    static constexpr double kMaxCoins = 999999.0;
    // Timers.
    static constexpr double kSprintDrainSeconds = 0.25;
    static constexpr double kThrowBobberSeconds = 1.0;
    static constexpr double kToggleUiSeconds = 0.3;
    // The can: refills below this, spends this much a hit.
    static constexpr double kRefillBelow = 60.0;
    static constexpr double kWaterPerHit = 6.0;
    static constexpr double kMaxWater = 100.0;
    // An interactable object this near is used even with the rod in hand.
    static constexpr double kRodInteractReach = 16.0;
    // Used items land this far ahead of the player.
    static constexpr double kUseAhead = 10.0;
    // A received item that does not fit drops around the player and waits this long.
    static constexpr double kDropSpread = 5.0;
    static constexpr double kNoRoomPickupDelay = PickableObject::kPlayerDropDelay;
    // The backpack's cells before a new game or a save sets them.
    static constexpr int kBackpackCells = 16;
    static constexpr double kFishNoticeDelay = 2.0;
    static constexpr double kDashPitchMin = 0.9;
    static constexpr double kDashPitchMax = 1.1;
    static constexpr double kCraftPitchMin = 0.8;
    static constexpr double kCraftPitchMax = 1.2;
    // The body's collision: a small box at the feet.
    static constexpr Vector2 kFeetExtents{5.0, 3.0};
    static constexpr Vector2 kFeetOffset{0.0, -2.0};
    static constexpr double kSurfaceRadius = 3.0;

    // The animation states; the first twelve blend over the facing direction.
    static constexpr std::array<const char*, 12> kBlendStates{
        "Idle",    "Walk",     "Run",          "Hoe",
        "Axe",     "Pickaxe",  "Watering",     "FishingThrow",
        "FishingThrowError", "FishingIdle", "FishingPullEmpty", "FishingPullWin"};

    Player();
    ~Player() override;

    static void register_scene();

    void _ready() override;
    void _physics_process(double delta) override;
    void _input(InputEvent& event) override;
    void _unhandled_input(InputEvent& event) override;

    // --- state ---
    int speed = 60;
    double acceleration = kAcceleration;
    Vector2 velocity{};
    bool in_action = false;
    bool in_crafting = false;
    bool in_fishing = false;
    bool is_holding = false;
    bool shallow_action = false;
    bool sleeping = false;
    bool sleeping_late = false;
    bool indoors = false;
    bool stamina_locked = false;
    bool on_sand = false;
    bool on_wood = false;
    bool on_bridge = false;
    bool on_stone = false;
    bool on_boat = false;
    Biome on_biome_value = Biome::GRASS;
    std::string hat_id;

    // --- actions ---
    void enter_action();
    void exit_action();
    void stop_moving() { velocity = {}; }
    void exit_action_and_stop();
    void travel_state(const std::string& name) override;
    bool is_facing_target(const Vector2& target) const;
    bool is_in_improved_action() const;
    Vector2 get_walk_direction() const;
    void update_blend_position(const Vector2& direction) override;
    // The ground kind the level sets (footsteps).
    void on_biome(Biome biome) { on_biome_value = biome; }
    Biome get_biome() const { return on_biome_value; }

    // The moments of an action, called by the method keys of its animation.
    void _action_start(const std::string& description);
    void _action_mid(const std::string& description);
    void _action_finished(const std::string& description);
    void _action_fishing();
    void _on_Player_footstep();

    // Emits a tool hit by its signal name ("hoe_ground", "swing_axe", "swing_pickaxe",
    // "water_ground") on the cell, then the object's signal on the object registered there.
    void emit_hit(const std::string& signal_name, const Vector2& cell);
    // The tool action on the target cell, when nothing refuses it.
    void perform_action();

    // --- states ---
    void enter_holding();
    void exit_holding(bool notify = true);
    void enter_sleeping();
    void fall_asleep();
    void exit_sleeping();
    void rested(double multiplier);
    void enter_crafting(int type = 1);
    void exit_crafting();
    void item_get(const std::string& item_id, int count = 1);
    void update_fish_showcase(const std::string& fish_id);
    void put_fish_to_inventory(const std::string& fish_id);
    bool has_travel_supplies() const;
    bool use_travel_supply();
    void exclamation();
    // Wears the hat (empty: none); the id is kept for the record.
    void update_hat(const std::string& id);

    // --- what the footsteps read ---
    Vector2 walker_velocity() const override;
    bool walker_busy() const override;
    bool walker_on_wood() const override;
    bool walker_on_sand() const override;
    bool walker_on_stone() const override;
    Biome walker_biome() const override;

    // The status display follows the stats (coins, buffs) and the tool in hand.
    void connect_stats(PlayerLevelStats* node);

    // --- saving ---
    Value persist_save() const override;
    void persist_load(const Value& data) override;

    // --- parts ---
    Stats* get_stats() const { return stats_; }
    ToolMenu* get_tool_menu() const { return tool_menu_; }
    Inventory* get_inventory() const { return inventory_; }
    bool is_backpack_open() const;
    int get_active_tool() const;
    PlayerTargeting* get_targeting() const { return targeting_; }
    PlayerInteractionArea* get_interaction() const { return interaction_; }
    PlayerMonitoringArea* get_monitoring() const { return monitoring_; }
    PlayerImprovedAction* get_improved_action() const { return improved_action_; }
    PlayerStaminaController* get_stamina_controller() const { return stamina_controller_; }
    PlayerBuffEffects* get_buff_effects() const { return buff_effects_; }
    PlayerPetController* get_pet_controller() const { return pet_controller_; }
    PlayerHoldingPreview* get_holding_preview() const { return holding_preview_; }
    PlayerEmotesController* get_emotes() const { return emotes_; }
    PlayerFishingRod* get_fishing_rod() const { return fishing_rod_; }
    AnimationTree* get_animation_tree() const { return animation_tree_; }
    AnimationPlayer* get_animation_player() const { return animation_player_; }
    PlayerCamera* get_camera() const { return camera_; }
    PlayerCosmetics* get_cosmetics() const { return cosmetics_; }
    PlayerFlashLight* get_flash_light() const { return flash_light_; }
    FootstepsSound* get_footsteps() const { return footsteps_; }
    WalkieTalkie* get_walkie_talkie() const { return walkie_talkie_; }
    PlayerJoystick* get_joystick() const { return joystick_; }
    RayCast* get_facing_checker() const { return facing_checker_; }
    Sprite* get_body_sprite() const { return body_; }
    Sprite* get_overhead_sprite() const { return overhead_; }
    Sprite* get_sleeping_sprite() const { return sleeping_sprite_; }
    Sprite* get_water_from_can() const { return water_from_can_; }
    Sprite* get_item_sprite() const { return item_sprite_; }
    Timer* get_sprint_drain_timer() const { return sprint_drain_timer_; }
    Timer* get_throw_bobber_timer() const { return throw_bobber_timer_; }
    Timer* get_toggle_ui_timer() const { return toggle_ui_timer_; }
    AudioStreamPlayer* get_dash_sound() const { return dash_sound_; }
    AudioStreamPlayer* get_crafting_sound() const { return crafting_sound_; }
    // The frame the animation asked for, before the holding rows replace it.
    int get_body_frame() const { return body_frame_; }
    void set_body_frame(int frame);

    // --- signals ---
    Signal<Vector2> hoe_ground;
    Signal<Vector2> swing_axe;
    Signal<Vector2> swing_pickaxe;
    Signal<Vector2> water_ground;
    Signal<const Value&, Vector2> item_use;
    Signal<const Value&> item_drag;
    Signal<const Value&> item_preview;
    Signal<> enter_sleep;
    Signal<> exit_sleep;
    Signal<> enter_indoors;
    Signal<> exit_outdoors;
    Signal<> enter_hold;
    Signal<> exit_hold;
    Signal<> snapshot_loaded;
    Signal<std::optional<int>> tool_changed;
    Signal<double> water_level_changed;

private:
    void build_animations();
    void move(double delta);
    Vector2 movement_input() const;
    void interaction_decision(bool click);
    void face_mouse();
    // Whether the mouse is within reach of the player (keyboard and mouse only).
    bool mouse_in_reach() const;
    Vector2 mouse_world() const;
    void pull_rod();
    void close_windows();
    void toggle_backpack();
    void handle_press(InputEvent& event);
    void _on_SprintDrainTimer_timeout();
    void _on_surface(Node* body, bool on);
    void drop_near(const std::string& item_id, int count);
    GenericObject* object_at(const Vector2& cell) const;
    Vector2 target_cell() const;

    Sprite* body_ = nullptr;
    Sprite* overhead_ = nullptr;
    Sprite* sleeping_sprite_ = nullptr;
    Sprite* water_from_can_ = nullptr;
    Sprite* item_sprite_ = nullptr;
    PlayerCamera* camera_ = nullptr;
    PlayerCosmetics* cosmetics_ = nullptr;
    PlayerFlashLight* flash_light_ = nullptr;
    FootstepsSound* footsteps_ = nullptr;
    WalkieTalkie* walkie_talkie_ = nullptr;
    CollisionShape* shape_ = nullptr;
    AnimationPlayer* animation_player_ = nullptr;
    AnimationTree* animation_tree_ = nullptr;
    PlayerJoystick* joystick_ = nullptr;
    Stats* stats_ = nullptr;
    PlayerStaminaController* stamina_controller_ = nullptr;
    PlayerBuffEffects* buff_effects_ = nullptr;
    ToolMenu* tool_menu_ = nullptr;
    Inventory* inventory_ = nullptr;
    PlayerInteractionArea* interaction_ = nullptr;
    PlayerMonitoringArea* monitoring_ = nullptr;
    PlayerImprovedAction* improved_action_ = nullptr;
    PlayerHoldingPreview* holding_preview_ = nullptr;
    PlayerPetController* pet_controller_ = nullptr;
    PlayerEmotesController* emotes_ = nullptr;
    Node2D* addons_ = nullptr;
    PlayerFishingRod* fishing_rod_ = nullptr;
    PlayerTargeting* targeting_ = nullptr;
    RayCast* facing_checker_ = nullptr;
    Area* surface_check_ = nullptr;
    AudioStreamPlayer* dash_sound_ = nullptr;
    AudioStreamPlayer* crafting_sound_ = nullptr;
    Timer* sprint_drain_timer_ = nullptr;
    Timer* throw_bobber_timer_ = nullptr;
    Timer* toggle_ui_timer_ = nullptr;
    Vector2 facing_{0.0, 1.0};
    int body_frame_ = 0;
};

}  // namespace qm
