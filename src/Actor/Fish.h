#pragma once
#include <memory>
#include <string>

#include "engine/core/Signal.h"
#include "engine/physics/KinematicBody.h"

namespace qm {

class Area;
class AnimationPlayer;
class AudioStreamPlayer2D;
class CollisionShape;
class Sprite;
class Timer;
class Tween;
class VisibilityNotifier2D;

// A fish's shadow in the sea (group "Fish"). It floats where the fish manager put it until its
// lifetime runs out; when a bobber comes into view it swims to the bait, nibbles a few times and
// then struggles on the line for a short catch window. A pull inside the window lands it; every
// other ending makes it fade and shrink away.
class Fish : public KinematicBody {
public:
    static constexpr const char* kSceneName = "src/Actor/Fish";
    static constexpr const char* kGroup = "Fish";
    static constexpr const char* kBaitGroup = "FishingBait";
    static constexpr const char* kSheet = "assets/objects/fishing.png";
    static constexpr const char* kBiteSound = "assets/sounds/player/fish_bite.wav";
    static constexpr const char* kFightingSound = "assets/sounds/player/fish_fight.wav";
    static constexpr const char* kDefaultFishId = "oAy56";
    static constexpr int kSheetFrames = 8;
    // The shadow of a record without a known size.
    static constexpr int kDefaultShadow = 2;
    // The collision layer the fish's vision sits on (the bait looks for it).
    static constexpr int kVisionLayerBit = 10;

    enum States { WANDER, CHASE, BAITED, PULLING };

    // Chase motion.
    static constexpr double speed = 30.0;
    static constexpr double acceleration = 3.0;
    static constexpr double rotate_acceleration = 6.0;
    static constexpr double kReachDistance = 0.2;
    // Vision.
    static constexpr double kWanderVision = 15.0;
    static constexpr double kChaseVision = 30.0;
    // The fish stops this far below the bait.
    static constexpr double kBelowBait = 3.0;
    // The catch window.
    static constexpr double base_caught_time = 0.6;
    static constexpr double kTierStep = 0.05;
    static constexpr double kLevelStep = 0.025;
    // Bites.
    static constexpr int kMinBites = 1;
    static constexpr int kMaxBites = 5;
    static constexpr double kBiteBackMin = 2.0;
    static constexpr double kBiteBackMax = 3.0;
    static constexpr double kChargeMin = 0.5;
    static constexpr double kChargeMax = 2.0;
    static constexpr double kStrikeMin = 0.2;
    static constexpr double kStrikeMax = 0.5;
    static constexpr double kBiteSoundLead = 0.2;
    static constexpr double kLastBitePitchMin = 0.4;
    static constexpr double kLastBitePitchMax = 0.7;
    static constexpr double kBitePitchMin = 1.0;
    static constexpr double kBitePitchMax = 1.3;
    // Appearing and going.
    static constexpr double kFadeInSeconds = 1.0;
    static constexpr double kQuickDespawn = 0.2;
    static constexpr double kLifeDespawn = 1.0;
    static constexpr double kMutedDb = -60.0;
    // Animation speeds.
    static constexpr double kIdleSpeed = 2.0;
    static constexpr double kPullingSpeed = 3.0;
    static constexpr double kFloatSeconds = 2.0;
    static constexpr double kIdleSeconds = 0.6;
    static constexpr double kFloatBob = 0.5;

    Fish();
    ~Fish() override;

    static void register_scene();

    void _ready() override;
    void _physics_process(double delta) override;

    // --- settings ---
    std::string fish_id = kDefaultFishId;
    double min_lifetime = 30.0;
    double max_lifetime = 60.0;

    // --- state ---
    States state = WANDER;
    bool active = true;
    int bumps = 0;
    double caught_time = base_caught_time;
    Vector2 velocity{};
    Vector2 chase_position{};
    double chase_rotation = 0.0;

    // The catch window of a fish of `tier` (0 for none) at fishing level `level_part` (0..5).
    static double catch_window(int tier, double level_part);

    // Fades and shrinks away over `animation_speed` seconds, then frees itself.
    void despawn(double animation_speed = 1.0);
    // Landed: the catch window closes and the fish goes `time` seconds later.
    void pulled(double time);
    bool is_pulling() const { return state == PULLING; }
    bool is_chasing() const { return state == CHASE; }
    bool is_baited() const { return state == BAITED; }
    bool is_wandering() const { return state == WANDER; }

    Area* get_vision_area() const { return vision_area_; }
    double get_vision_radius() const;
    Sprite* get_shadow() const { return shadow_; }
    Sprite* get_shadow_idle() const { return shadow_idle_; }
    Timer* get_life_timer() const { return life_timer_; }
    Timer* get_caught_timer() const { return caught_timer_; }
    Timer* get_pulled_timer() const { return pulled_timer_; }
    Timer* get_bite_timer() const { return bite_timer_; }
    AudioStreamPlayer2D* get_bite_sound() const { return bite_sound_; }
    AudioStreamPlayer2D* get_fighting_sound() const { return fighting_sound_; }
    AnimationPlayer* get_animation_player() const { return animation_player_; }

    // The catch window opens.
    Signal<> struggle;

private:
    void build_animations();
    void set_vision_radius(double radius);
    void _on_VisionArea_area_entered(Area* area);
    void _on_VisionArea_area_exited(Area* area);
    void reach_bait();
    void start_bite();
    void bite_done();

    Sprite* shadow_ = nullptr;
    Sprite* shadow_idle_ = nullptr;
    Area* vision_area_ = nullptr;
    CollisionShape* vision_shape_ = nullptr;
    Timer* life_timer_ = nullptr;
    Timer* caught_timer_ = nullptr;
    Timer* pulled_timer_ = nullptr;
    Timer* bite_timer_ = nullptr;
    std::shared_ptr<Tween> tween_;
    std::shared_ptr<Tween> bump_tween_;
    AudioStreamPlayer2D* bite_sound_ = nullptr;
    AudioStreamPlayer2D* fighting_sound_ = nullptr;
    AnimationPlayer* animation_player_ = nullptr;
    VisibilityNotifier2D* notifier_ = nullptr;
    bool last_bite_ = false;
};

}  // namespace qm
