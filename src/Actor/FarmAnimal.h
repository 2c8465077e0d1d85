#pragma once
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Rect2.h"
#include "engine/core/Vector2.h"
#include "engine/physics/KinematicBody.h"

namespace qm {

namespace bt {
class Selector;
}

class AnimationPlayer;
class AnimationTree;
class AudioStreamPlayer2D;
class RayCast;
class Sprite;
class Timer;
class Tween;

// One state of an animal's sheet: its row, frames and speed, and whether it repeats.
struct AnimalClip {
    const char* state;
    int row;
    int frames;
    double fps;
    bool loop;
};

// One idle action of an animal's tree: what it does and how long it holds it (seconds, give
// or take `randomized`).
struct AnimalAction {
    const char* action;
    double wait_time;
    double randomized;
};

// How an animal looks: its sheet, frame size, the point of the frame its feet stand on, its
// states and how far ahead its facing ray looks (times the facing vector).
struct AnimalLook {
    const char* sheet;
    int frame_size;
    Vector2 anchor;
    double ray_factor;
    // The body at its feet, smaller than the ray's reach so the ray meets a fence first.
    double body_radius;
    std::vector<AnimalClip> clips;
};

// A farm animal that walks: the hen, the chick, the cow and the calf. It wanders its house's
// yard on its behaviour tree, ticked by `BehaviorTickTimer`, walks where the tree points it
// (facing its way, stopping at fences through its `FacingChecker`), acts out the tree's idle
// actions and sleeps at night. Its house makes it, counts it and keeps it in its own record;
// the animal itself is never saved.
class FarmAnimal : public KinematicBody {
public:
    static constexpr double kTickSeconds = 0.25;
    static constexpr double kFadeSeconds = 0.3;
    // A walk ends this close to its target.
    static constexpr double kArrivedPixels = 0.5;
    static constexpr double kPitchLow = 0.9;
    static constexpr double kPitchHigh = 1.1;
    static constexpr double kSoundReach = 240.0;
    static constexpr const char* kSoundBus = "SFX";
    static constexpr int kSheetColumns = 4;
    static inline const Vector2 kNoDestination{std::numeric_limits<double>::infinity(),
                                               std::numeric_limits<double>::infinity()};

    FarmAnimal(std::string name, const AnimalLook& look);
    ~FarmAnimal() override;

    double speed = 20.0;
    double acceleration = 12.0;
    Rect2 walk_area{};
    Vector2 velocity{};
    Vector2 destination = kNoDestination;
    bool resting = false;
    bool tween_appear = true;

    void _ready() override;
    void _physics_process(double delta) override;

    // --- what the leaves and the animations call ---
    void idle();
    void lay_down();
    void sleep();
    void go_rest();
    void wake_up();
    virtual void pet();
    // The idle action a `DoAction` names ("peek", "eat", ...); false for one this animal has not.
    virtual bool perform(const std::string& action);
    void set_destination(const Vector2& pos);
    void unset_destination() { destination = kNoDestination; }
    bool has_destination() const;
    void update_blend_position(const Vector2& facing);
    // Moves to an animation state through the state machine's transitions.
    void travel(const std::string& state);

    // Whether the animal thinks and moves now (a chick waits while it hatches or grows).
    virtual bool is_awake_to_act() const { return true; }
    // Gone for its house from the moment it grew up (or, for an egg, hatched or was taken).
    virtual bool is_gone() const { return is_queued_for_deletion(); }

    AnimationTree* get_animation_tree() const { return animation_tree_; }
    AnimationPlayer* get_animation_player() const { return animation_player_; }
    RayCast* get_facing_checker() const { return facing_checker_; }
    Timer* get_tick_timer() const { return tick_timer_; }
    bt::Selector* get_behavior_tree() const { return behavior_tree_; }
    Sprite* get_sprite() const { return sprite_; }
    const Vector2& get_facing() const { return facing_; }

protected:
    // The sound players the animations call.
    AudioStreamPlayer2D* add_sound(const std::string& name, const std::string& path);
    static void play_pitched(AudioStreamPlayer2D* sound);
    // The clips of a state facing left and right, and its blend state; a state that does not
    // face either way (the chick's "Birth") gets one clip on `sprite`.
    void add_state_clips(const AnimalClip& clip, Sprite* sprite, bool faces);
    // Adds the method keys of the state's clips (its sounds, its moments) to both facings.
    virtual void add_moments(const std::string& /*state*/, class Animation& /*clip*/, int /*calls*/) {}
    // Links the standing states with one another and with lying down and getting up.
    void link_states(const std::vector<std::string>& standing, const std::string& lie_down);
    // The behaviour tree: the sleep check, else two walks and the animal's own actions in a
    // drawn order. No leaf succeeds, so each action ends in a new order and a look at the hour.
    void build_tree(const std::vector<AnimalAction>& actions);

    Sprite* sprite_ = nullptr;
    AnimationPlayer* animation_player_ = nullptr;
    AnimationTree* animation_tree_ = nullptr;
    const AnimalLook& look_;

private:
    void build_body();
    void move(double delta);
    std::vector<std::string> faced_states_;

    RayCast* facing_checker_ = nullptr;
    Timer* tick_timer_ = nullptr;
    bt::Selector* behavior_tree_ = nullptr;
    std::shared_ptr<Tween> appear_tween_;
    Vector2 facing_{1.0, 0.0};
};

}  // namespace qm
