#pragma once
#include <memory>

#include "engine/physics/KinematicBody.h"

namespace qm {

class AnimationPlayer;
class Area;
class Path2D;
class PathFollow2D;
class PointLight2D;
class Sprite;
class Timer;
class Tween;
class VisibilityNotifier2D;

// A cricket glowing in the grass by a tree or bush on a clear night: it crawls a little loop,
// blinks its light (which shows through the night's tint), hops away up and to the side the
// player faces when the player comes close, and fades away at the day's end.
class Cricket : public KinematicBody {
public:
    static constexpr const char* kSceneName = "src/Actor/Cricket";
    static constexpr const char* kGroup = "Cricket";
    static constexpr const char* kSheet = "assets/creatures/cricket.png";
    static constexpr const char* kGlowTexture = "assets/lights/light_soft.png";
    static constexpr double kDespawnSeconds = 1.0;
    static constexpr double kFadeInSeconds = 1.0;
    static constexpr double kSpawnGlowMost = 1.0;
    static constexpr double kFlySpeedMost = 8.0;
    static constexpr double kFleeSeconds = 0.3;
    // The hop rises between these shares of `flee_distance`.
    static constexpr double kRiseLeast = 0.5;
    static constexpr double kRiseMost = 0.8;
    static constexpr double kScareRadius = 12.0;
    // The glow: a small green-gold spot that blinks once every kBlinkSeconds.
    static constexpr double kGlowScale = 0.12;
    static constexpr double kBlinkSeconds = 2.4;
    static constexpr double kBlinkOn = 1.4;
    static constexpr double kDimEnergy = 0.25;
    // Its crawl: a small closed loop round where it was put.
    static constexpr double kPathHalfWidth = 2.0;
    static constexpr double kPathHalfHeight = 1.0;

    Cricket();
    ~Cricket() override;

    static void register_scene();

    bool active = true;
    double flee_distance = 10.0;
    double fly_speed = 0.0;

    void _ready() override;
    void _process(double delta) override;

    // Fades out in kDespawnSeconds, then frees itself.
    void despawn();
    // The hop away from a player facing `facing`: sideways with it, always up.
    static Vector2 flee_offset(const Vector2& facing, double distance);
    void flee(const Vector2& facing);
    bool is_despawning() const { return despawning_; }
    bool is_fleeing() const { return fleeing_; }

    PointLight2D* get_glow() const { return glow_; }
    Area* get_scare_area() const { return scare_area_; }
    AnimationPlayer* get_animation_player() const { return animation_player_; }
    Timer* get_spawn_timer() const { return spawn_timer_; }
    PathFollow2D* get_follower() const { return follower_; }

private:
    void turn_inactive();

    Path2D* path_ = nullptr;
    PathFollow2D* follower_ = nullptr;
    Sprite* sprite_ = nullptr;
    PointLight2D* glow_ = nullptr;
    AnimationPlayer* animation_player_ = nullptr;
    Area* scare_area_ = nullptr;
    VisibilityNotifier2D* notifier_ = nullptr;
    Timer* spawn_timer_ = nullptr;
    std::shared_ptr<Tween> tween_;
    bool despawning_ = false;
    bool fleeing_ = false;
};

}  // namespace qm
