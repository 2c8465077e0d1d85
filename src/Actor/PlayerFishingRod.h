#pragma once
#include <string>

#include "engine/core/Node2D.h"
#include "engine/core/Vector2.h"

namespace qm {

class AnimationPlayer;
class AudioStreamPlayer2D;
class Player;
class PlayerFishingBaitArea;
class PlayerFishingRodLine;
class Sprite;
class Timer;

// The player's fishing rod (node "FishingRod" in the player's "Addons"): it casts the bobber
// onto open water, lays the line to it and, on a pull, asks the bait what was on the line:
// a fish landed goes to the backpack, a pull too early leaves the player puzzled.
class PlayerFishingRod : public Node2D {
public:
    static constexpr const char* kOceanGroup = "OceanSurface";
    static constexpr const char* kBridgeGroup = "BridgeSurface";
    static constexpr const char* kSheet = "assets/objects/fishing.png";
    static constexpr const char* kSplashSheet = "assets/effects/splash.png";
    static constexpr const char* kCastSound = "assets/sounds/player/fishing_cast.wav";
    static constexpr const char* kSplashSound = "assets/sounds/player/bobber_splash.wav";
    static constexpr const char* kReelSound = "assets/sounds/player/reel.wav";
    // The cast.
    static constexpr double kAimSpread = 2.0;
    static constexpr double kTipReach = 20.0;
    static constexpr double kTipReachUp = 23.0;
    static constexpr double kFacingUpY = -0.8;
    static constexpr double kFacingUpX = 0.4;
    // What a catch earns and costs.
    static constexpr double kFishingExp = 8.0;
    static constexpr double kFailedSeconds = 0.5;
    // The bobber's flight: it lands when the player's cast reaches its line-out frame.
    static constexpr double kThrowSeconds = 0.375;
    static constexpr double kThrowArc = 10.0;
    static constexpr double kPullSeconds = 0.3;
    static constexpr double kIdleSeconds = 1.2;
    static constexpr double kIdleBob = 1.0;
    static constexpr int kSheetFrames = 8;
    static constexpr int kBobberFrame = 0;
    static constexpr int kBobberUnderFrame = 1;
    static constexpr int kSplashFrames = 4;
    static constexpr double kSplashSeconds = 0.4;

    PlayerFishingRod();

    void _ready() override;

    bool is_pulling = false;

    // Lays a cast from `from` facing `dir` onto the target cell; false when the cell is no
    // open water (land, a bridge).
    bool throw_bobber(const Vector2& from, const Vector2& dir);
    // Pulls once; a pull under way makes further ones do nothing.
    void pull();
    // Back to rest after a pull or when fishing ends.
    void pulled();

    // Called by the player's fishing animations.
    void animate_bobber_throw();
    void animate_bobber_pull();
    void animate_bobber_idle();
    void play_bobber();
    void play_splash();

    // Where the last cast aimed.
    const Vector2& get_aim() const { return aim_; }
    Node2D* get_start_anchor() const { return start_anchor_; }
    Node2D* get_end_anchor() const { return end_anchor_; }
    Sprite* get_bobber() const { return bobber_; }
    PlayerFishingBaitArea* get_bait_area() const { return bait_; }
    PlayerFishingRodLine* get_line() const { return line_; }
    AnimationPlayer* get_animation_player() const { return animation_player_; }
    AnimationPlayer* get_bobber_animation_player() const { return bobber_player_; }
    Timer* get_failed_timer() const { return failed_timer_; }

private:
    void build_animations();
    // How far the bobber has flown, 0 at the rod's tip and 1 on the water.
    void set_flight(double progress);
    Player* player() const;
    void _on_pulled_early();
    void _on_pulled_empty();
    void _on_pulled_fish(const std::string& fish_id);

    Node2D* start_anchor_ = nullptr;
    Node2D* end_anchor_ = nullptr;
    Sprite* bobber_ = nullptr;
    Sprite* splash_ = nullptr;
    PlayerFishingBaitArea* bait_ = nullptr;
    PlayerFishingRodLine* line_ = nullptr;
    AnimationPlayer* bobber_player_ = nullptr;
    AnimationPlayer* animation_player_ = nullptr;
    AudioStreamPlayer2D* bobber_sound_ = nullptr;
    AudioStreamPlayer2D* splash_sound_ = nullptr;
    AudioStreamPlayer2D* reel_sound_ = nullptr;
    Timer* failed_timer_ = nullptr;
    Vector2 tip_{};
    Vector2 aim_{};
};

}  // namespace qm
