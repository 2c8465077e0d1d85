#pragma once
#include <memory>
#include <string>

#include "Utils/Persistent.h"
#include "engine/core/Node2D.h"
#include "engine/core/Signal.h"
#include "engine/core/Vector2.h"
#include "engine/core/WeakRef.h"

namespace qm {

class AnimationPlayer;
class Area;
class CollisionShape;
class Label;
class PlayerMonitoringArea;
class Sprite;
class Timer;
class Tween;

// An item lying on the ground. It arrives (thrown sideways, falling from above or simply
// appearing), floats, and once its delay has passed and the player's monitoring area is near
// and the backpack can take it, it flies to the player and goes into the backpack with the
// loot cue and a notice. Beside a full backpack it keeps floating and tries again whenever
// the backpack changes. Whoever creates one sets its fields before it enters the tree and
// adds it under the level's item container.
class PickableObject : public Node2D, public Persistent {
public:
    static constexpr const char* kSceneName = "src/Objects/PickableObject";
    static constexpr const char* kMonitoringGroup = "Monitoring";

    // How long each kind of drop refuses to be picked up.
    static constexpr double kDefaultDelay = 1.0;
    static constexpr double kPlayerDropDelay = 10.0;
    static constexpr double kMinigameRewardDelay = 4.0;
    static constexpr double kFestiveRewardDelay = 2.0;
    static constexpr double kCraftedDelay = 1.5;

    // Arrival and floating speeds.
    static constexpr double kDropSpeedMin = 0.55;
    static constexpr double kDropSpeedMax = 0.7;
    static constexpr double kSpawnSpeedMin = 1.2;
    static constexpr double kSpawnSpeedMax = 1.5;
    static constexpr double kFloatSpeed = 0.6;

    // The hand-over: the sprite shrinks to a quarter and fades out.
    static constexpr double kShrinkSeconds = 0.3;
    static constexpr double kShrinkScale = 0.25;

    // The scene's pieces.
    static constexpr const char* kIcons = "assets/items.png";
    static constexpr const char* kCircleTexture = "assets/ui/pickup_circle.png";
    static constexpr const char* kShadowTexture = "assets/effects/pickup_shadow.png";
    static constexpr double kPickupRadius = 6.0;
    // The count sits at the icon's lower right, drawn small over its circle.
    static constexpr Vector2 kCountOffset{5.0, 4.0};
    static constexpr int kCountFontSize = 16;
    static constexpr double kCountScale = 0.3;
    static constexpr double kCountPadding = 3.0;
    static constexpr Vector2 kShadowOffset{0.0, 6.0};

    // The clips and their timing (at speed 1; each plays at its drawn speed).
    static constexpr double kDropSeconds = 0.5;
    static constexpr double kSpawnSeconds = 0.45;
    static constexpr double kFloatSeconds = 1.2;
    static constexpr double kIdleSeconds = 0.1;
    // "drop" comes in from the right (where droppers stand) in an arc; "dropV" falls from above.
    static constexpr Vector2 kThrowFrom{16.0, -4.0};
    static constexpr double kThrowArc = 14.0;
    static constexpr double kFallHeight = 18.0;
    static constexpr double kBounce = 3.0;
    static constexpr double kFloatRise = 2.0;

    PickableObject();
    ~PickableObject() override;

    // Registers the scene under kSceneName (its records are saved with the level).
    static void register_scene();

    void _ready() override;
    void _physics_process(double delta) override;

    std::string item_id;
    int count = 1;
    // Thrown sideways as it arrives.
    bool dropped = false;
    // Falling from above as it arrives; wins over `dropped`.
    bool dropped_vertical = false;
    // Seconds after its arrival during which the player cannot pick it up.
    double pickup_disabled_time = kDefaultDelay;
    // Added to the target's position as the point the flight aims at.
    Vector2 target_margin{0.0, 5.0};
    // Interpolation rate of the flight, per second.
    double acceleration = 8.0;
    // Caught once the flight is this close, per second of the tick.
    double picked_up_distance = 1000.0;
    bool picked_up = false;

    // Hands the item to the target's backpack (what fits of it); the rest keeps waiting.
    void pickup();
    // The hand-over look of pickups and lost tools: the sprite shrinks and fades out, then
    // `owner` is freed.
    static std::shared_ptr<Tween> shrink_away(Node2D& owner, Sprite& sprite);
    // One tick of the flight of pickups and lost tools toward `aim`: moves `node` by linear
    // interpolation with weight `acceleration` x `delta`; true once it is closer than
    // `catch_distance` x `delta`.
    static bool fly_toward(Node2D& node, const Vector2& aim, double acceleration, double catch_distance, double delta);

    PlayerMonitoringArea* get_target() const { return target_.get(); }
    bool is_waiting() const { return waiting_.get() != nullptr; }
    bool is_ready_to_pick() const;

    Sprite* get_sprite() const { return sprite_; }
    Sprite* get_circle() const { return circle_; }
    Sprite* get_shadow() const { return shadow_; }
    Label* get_count_label() const { return count_label_; }
    Timer* get_delay_timer() const { return delay_timer_; }
    Area* get_pickup_area() const { return pickup_area_; }
    CollisionShape* get_pickup_shape() const { return pickup_shape_; }
    AnimationPlayer* get_animation_player() const { return animation_; }

    Value persist_save() const override;
    void persist_load(const Value& data) override;

private:
    void build_animations();
    void update_count();
    void on_arrived(const std::string& clip);
    void on_delay_over();
    void on_area_entered(Area* area);
    void on_area_exited(Area* area);
    void on_refreshed();
    void follow(PlayerMonitoringArea* area);
    void float_again();
    // Waits for the area's backpack to change (one connection, dropped when the wait ends).
    void wait_for(PlayerMonitoringArea* area);
    void cancel_wait();
    void announce(int taken) const;
    void hand_over();

    Sprite* sprite_ = nullptr;
    Sprite* circle_ = nullptr;
    Label* count_label_ = nullptr;
    Sprite* shadow_ = nullptr;
    Timer* delay_timer_ = nullptr;
    Area* pickup_area_ = nullptr;
    CollisionShape* pickup_shape_ = nullptr;
    AnimationPlayer* animation_ = nullptr;
    std::shared_ptr<Tween> shrink_;
    WeakRef<PlayerMonitoringArea> target_;
    WeakRef<PlayerMonitoringArea> waiting_;
    uint64_t wait_connection_ = 0;
};

}  // namespace qm
