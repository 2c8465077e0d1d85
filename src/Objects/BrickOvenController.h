#pragma once
#include <memory>
#include <string>

#include "Objects/SelectModePick.h"
#include "engine/core/Node.h"
#include "engine/core/Vector2.h"

namespace qm {

class AnimationPlayer;
class AudioStreamPlayer2D;
class GenericObject;
class Node2D;
class Sprite;
class Timer;
class Tween;

// The brick oven: takes one food of the backpack (select mode), cooks it for 15 s with its
// fire and a four-step meter, rings and drops the recipe's dish (or the mystery dish). Its
// work survives a rebuild of the level within one run of the program, counting the time that
// passed meanwhile; destroyed while cooking it gives the raw item back.
class BrickOvenController : public Node {
public:
    static constexpr const char* kSceneName = "src/Objects/BrickOven";
    static constexpr const char* kGroup = "BrickOven";
    static constexpr const char* kMysteryDish = "jxeie";
    static constexpr double kCookingSeconds = 15.0;
    static constexpr double kProgressSeconds = 0.25;
    static constexpr double kMeterFadeSeconds = 0.3;
    static constexpr double kStartSeconds = 0.4;
    static constexpr double kCookingLoopSeconds = 0.5;
    static constexpr double kFinishSeconds = 0.4;
    static constexpr double kReadySeconds = 0.9;
    // The lit meter blinks this many times while "ready" plays.
    static constexpr int kReadyBlinks = 3;
    // The meter hangs over the oven's door; products fall in front of it.
    static constexpr Vector2 kMeterAt{2.0, -34.0};
    static constexpr Vector2 kFireAt{8.0, -6.0};
    static constexpr Vector2 kDropAt{8.0, 12.0};

    // Metadata keys, all written at every change.
    static constexpr const char* kCookingId = "cooking_id";
    static constexpr const char* kProduceId = "produce_id";
    static constexpr const char* kProgress = "cooking_progress";
    static constexpr const char* kIsCooking = "is_cooking";
    static constexpr const char* kCookingTime = "cooking_time";
    static constexpr const char* kUpdatedTs = "updated_ts";
    static constexpr const char* kUpdatedRun = "updated_run";

    BrickOvenController();
    static void register_scene();

    void _ready() override;

    bool is_cooking = false;
    std::string cooking_id;
    std::string produce_id;
    double cooking_progress = 0.0;
    double cooking_time = 1.0;

    static bool is_acceptable(const std::string& id, const Value& record);
    static std::string produce_for(const std::string& id);
    int meter_frame() const;

    Sprite* get_meter() const { return meter_; }
    Timer* get_cooking_timer() const { return cooking_timer_; }
    AnimationPlayer* get_animation() const { return animation_; }
    AnimationPlayer* get_meter_animation() const { return meter_animation_; }
    const SelectModePick& get_pick() const { return pick_; }

private:
    GenericObject* root() const;
    void build_animations();
    void restore();
    void write_meta();
    void on_interact();
    void on_pick(const Value& item);
    void start_cooking();
    void on_progress();
    void finish_cooking();
    void on_ready_shown();
    void on_destroyed();
    void fade_meter(double alpha);
    void show_meter_frame();

    SelectModePick pick_{*this};
    Sprite* meter_ = nullptr;
    Sprite* fire_ = nullptr;
    Node2D* drop_point_ = nullptr;
    Timer* cooking_timer_ = nullptr;
    Timer* progress_timer_ = nullptr;
    AnimationPlayer* animation_ = nullptr;
    AnimationPlayer* meter_animation_ = nullptr;
    AudioStreamPlayer2D* fire_sound_ = nullptr;
    AudioStreamPlayer2D* switch_on_ = nullptr;
    AudioStreamPlayer2D* switch_off_ = nullptr;
    AudioStreamPlayer2D* bell_ = nullptr;
    AudioStreamPlayer2D* drop_sound_ = nullptr;
    std::shared_ptr<Tween> meter_tween_;
    bool restored_ = false;
};

}  // namespace qm
