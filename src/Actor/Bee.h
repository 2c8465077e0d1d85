#pragma once
#include <memory>

#include "engine/core/Vector2.h"
#include "engine/physics/KinematicBody.h"

namespace qm {

class AudioStreamPlayer2D;
class Path2D;
class PathFollow2D;
class Sprite;
class Timer;
class Tween;
class VisibilityNotifier2D;

// A little bee on a short closed flight loop. Every few seconds it chooses to fly or hide:
// hidden off screen, in rain and at night; a bee a sprayed flower sent out flies whenever it
// may, others on a coin toss; at most 20 fly at once. It fades in with its buzz and out again.
class Bee : public KinematicBody {
public:
    static constexpr const char* kSceneName = "src/Actor/Bee";
    static constexpr const char* kFlyingGroup = "FlyingBee";
    static constexpr const char* kSheet = "assets/creatures/bee.png";
    static constexpr const char* kBuzzSound = "assets/sounds/creatures/bee_buzz.wav";
    static constexpr int MAX_BEES_ON_SCREEN = 20;
    static constexpr int kMaxFlying = MAX_BEES_ON_SCREEN;
    // Seconds between state picks, and the draw (of 0..99) above which a free bee flies.
    static constexpr double kPickMin = 5.0;
    static constexpr double kPickMax = 10.0;
    static constexpr int kFlyAbove = 50;
    static constexpr double kFlySpeedLeast = 2.0;
    static constexpr double kFlySpeedMost = 5.0;
    static constexpr double kSizeLeast = 0.4;
    static constexpr double kSizeMost = 0.5;
    // The follower starts this far along the loop, at most.
    static constexpr double kStartAlongMost = 10.0;
    static constexpr double kFadeSeconds = 0.3;
    static constexpr double kFreeSeconds = 0.3;
    static constexpr double kBuzzLoudDb = -12.0;
    static constexpr double kBuzzQuietDb = -60.0;
    static constexpr double kBuzzPitchLow = 0.8;
    static constexpr double kBuzzPitchHigh = 1.2;
    static constexpr double kWingSeconds = 0.08;
    // The loop: a figure of eight this wide and tall.
    static constexpr double kPathHalfWidth = 6.0;
    static constexpr double kPathHalfHeight = 3.0;

    Bee();
    ~Bee() override;

    static void register_scene();

    double fly_speed = 0.0;
    double bee_size = 0.0;
    bool force_fly_state = false;
    // Added to the flight loop when the bee becomes ready.
    Vector2 path_offset{};

    void _ready() override;
    void _process(double delta) override;

    // Fades the bee out with its buzz, then frees it; it picks nothing more.
    void free_bee();
    // Chooses to fly or hide now.
    void pick_state();
    // Whether a bee no flower sent out flies on this draw of 0..99.
    static bool flies_on(int draw) { return draw > kFlyAbove; }
    bool is_flying() const { return flying_; }
    bool is_freeing() const { return freeing_; }

    Path2D* get_path() const { return path_; }
    PathFollow2D* get_follower() const { return follower_; }
    VisibilityNotifier2D* get_notifier() const { return notifier_; }
    Timer* get_pick_timer() const { return pick_timer_; }
    AudioStreamPlayer2D* get_buzz() const { return buzz_; }

private:
    void fly();
    void hide_bee();
    void set_buzz_db(double db);

    Path2D* path_ = nullptr;
    PathFollow2D* follower_ = nullptr;
    Sprite* body_ = nullptr;
    VisibilityNotifier2D* notifier_ = nullptr;
    AudioStreamPlayer2D* buzz_ = nullptr;
    Timer* pick_timer_ = nullptr;
    std::shared_ptr<Tween> show_tween_;
    std::shared_ptr<Tween> hide_tween_;
    std::shared_ptr<Tween> free_tween_;
    double time_ = 0.0;
    bool flying_ = false;
    bool freeing_ = false;
};

}  // namespace qm
