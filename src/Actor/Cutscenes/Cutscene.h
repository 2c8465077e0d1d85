#pragma once
#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Node2D.h"
#include "engine/core/Signal.h"
#include "engine/core/Task.h"
#include "engine/core/WeakRef.h"

namespace qm {

class AnimationPlayer;
class Animation;

// A story moment in the level: an animation ("start" first) moves up to three dolls and a
// camera doll and calls the steps below; while the scene is active the actors (the player,
// an NPC) stand where their dolls stand, tinted as they are. `activate` takes the story into
// its cutscene mode and stops the clock; `finish` restores the actors behind a fade, sets the
// story flags, ends the mode, hands out the reward and frees the scene.
class Cutscene : public Node2D {
public:
    static constexpr double kFadeSeconds = 0.3;
    static constexpr double kRestoreWaitSeconds = 0.5;
    static constexpr const char* kStartAnimation = "start";
    static constexpr const char* kCameraTrack = "position";
    static constexpr int kActorCount = 3;

    explicit Cutscene(std::string name = "Cutscene");

    // --- settings ---
    Vector2 cutscene_origin{};
    std::array<std::string, kActorCount> actor_paths;
    std::string set_story_flag_to_true;
    std::string set_story_flag_to_false;
    std::string unlock_id;
    std::string reward_id;
    bool camera_disabled = true;
    bool fade_at_the_end = true;
    bool return_original_pos = true;
    bool pause_disabled = false;
    bool mute_level_music = false;

    bool active = false;

    void _ready() override;
    void _process(double delta) override;
    void _physics_process(double delta) override;

    // --- the steps its animations call ---
    void activate();
    void finish();
    void update_blend_position(int actor, const Vector2& direction);
    void travel_state(int actor, const std::string& name);
    void show_actor(int actor);
    void hide_actor(int actor);
    // "zude_emote" and "zuro_emote" make the story announce the emote; other names do nothing.
    void story_signal(const std::string& event_name, int emote);
    // Starts the talk; at the end of that very talk `animation_after` plays (the scene
    // finishes when it is empty). A scene freed meanwhile runs nothing.
    void start_conversation(const std::string& name, const std::string& animation_after);
    void start_random_conversation(const std::vector<std::string>& names, const std::string& animation_after);
    void set_cutscene_origin(const Vector2& pos) { cutscene_origin = pos; }
    // Before the scene is added: a driven camera's start is where the camera stands now.
    void capture_positions();

    Signal<> started;
    Signal<> finished;

    AnimationPlayer* get_animation_player() const { return animation_; }
    Node2D* get_doll(int actor) const;
    Node2D* get_camera_doll() const { return camera_doll_; }
    Node2D* get_actor(int actor) const;
    bool is_finishing() const { return finishing_; }

    // --- building a scene ---
    // The scene's "start" clip (played when the scene enters the tree), for the builders.
    Animation& start_animation(double length);
    // A step of `clip` at `time`, on the clip's one method track.
    void add_step(Animation& clip, double time, std::string name, std::function<void()> call);
    // Position keys of a doll or the camera doll, and tint keys of a doll.
    static void key_positions(Animation& clip, Node2D* doll, const std::vector<std::pair<double, Vector2>>& keys);
    static void key_tints(Animation& clip, Node2D* doll, const std::vector<std::pair<double, Color>>& keys);

private:
    Node2D* camera_node() const;
    Node2D* actor_or_say(int actor, const char* step) const;
    void remember_positions();
    void follow_dolls();
    void restore();
    void after_conversation(const std::string& animation_after);
    Task finish_sequence();

    std::array<Node2D*, kActorCount> dolls_{};
    Node2D* camera_doll_ = nullptr;
    AnimationPlayer* animation_ = nullptr;
    std::array<WeakRef<Node2D>, kActorCount> actors_;
    std::array<Vector2, kActorCount> actor_positions_{};
    Vector2 camera_position_{};
    std::map<const Animation*, int> step_tracks_;
    bool finishing_ = false;
    Task finish_task_;
};

}  // namespace qm
