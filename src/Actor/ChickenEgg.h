#pragma once
#include <memory>

#include "Level/DailyParticipants.h"
#include "engine/core/Signal.h"
#include "engine/physics/StaticBody.h"

namespace qm {

class AnimationPlayer;
class Area;
class Sprite;
class Timer;
class Tween;

// An egg a hen laid by the coop. It counts 35 a morning; one its coop had room for rocks
// now and then from 35 and hatches at 100. The player gathers it (and every other egg in
// reach) with a press of interact or a click beside it.
class ChickenEgg : public StaticBody, public DailyParticipant {
public:
    static constexpr const char* kSceneName = "src/Actor/ChickenEgg";
    static constexpr const char* kGroup = "ChickenEgg";
    static constexpr const char* kSheet = "assets/animals/egg.png";
    static constexpr int kDailyGrowth = 35;
    static constexpr int kRollsFrom = 35;
    static constexpr int kHatchesAt = 100;
    static constexpr double kRollLeast = 5.0;
    static constexpr double kRollMost = 20.0;
    static constexpr double kRollSeconds = 0.6;
    static constexpr double kFadeSeconds = 0.3;
    static constexpr double kGatherReach = 14.0;
    static constexpr double kGatherExp = 0.1;

    ChickenEgg();
    ~ChickenEgg() override;
    static void register_scene();

    int progress = 0;
    bool allow_birth = false;
    bool player_nearby = false;
    bool dropped = false;
    bool hatched = false;

    void _ready() override;
    void _unhandled_input(InputEvent& event) override;
    void advance_cycle() override;
    // Gives the egg item at its place, the experience, and goes.
    void collect();

    // Gone for its coop once hatched or gathered.
    bool is_gone() const { return dropped || hatched || is_queued_for_deletion(); }

    Timer* get_roll_timer() const { return roll_timer_; }
    Area* get_area() const { return area_; }
    AnimationPlayer* get_animation_player() const { return animation_player_; }

    Signal<Vector2> spawn_chick;

private:
    void start_rolling_when_due();

    Sprite* sprite_ = nullptr;
    AnimationPlayer* animation_player_ = nullptr;
    Timer* roll_timer_ = nullptr;
    Area* area_ = nullptr;
    std::shared_ptr<Tween> tween_;
};

}  // namespace qm
