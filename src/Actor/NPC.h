#pragma once
#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "Actor/Cutscenes/CutsceneActor.h"
#include "Level/DailyParticipants.h"
#include "Utils/Persistent.h"
#include "engine/core/Rect2.h"
#include "engine/core/Signal.h"
#include "engine/core/WeakRef.h"
#include "engine/physics/KinematicBody.h"

namespace qm {

class Area;
class AnimationPlayer;
class AnimationTree;
class CollisionShape;
class ExclamationEmote;
class NPCHearts;
class NPCReaction;
class Node2D;
class PlayerEmotesController;
class Sprite;
class Timer;

namespace bt {
class Blackboard;
}

// A character of the island: it walks where it is sent, can be talked to, keeps a friendship
// score shown as up to three hearts, carries the story tasks it works through one a morning
// and the quests that wait for the player, and is saved with the level.
class NPC : public KinematicBody, public Persistent, public DailyParticipant, public RestingNpc, public CutsceneActor {
public:
    static constexpr const char* kGroup = "NPC";
    static constexpr double kSpeed = 60.0;
    static constexpr double kAcceleration = 12.0;
    static constexpr double kFriendshipFactor = 20.0;
    // Debug builds befriend fast, from a high start.
    static constexpr double kDebugFriendshipFactor = 0.2;
    static constexpr double kDebugFriendship = 300.0;
    static constexpr int kNoGiftDay = -7;
    static constexpr double kMaxLevel = 3.0;
    // The player talks from this close to the centre, facing it within the player's angle.
    static constexpr double kTalkReach = 32.0;
    // A velocity blending to rest counts as rest below this speed.
    static constexpr double kRestSpeed = 1.0;
    // The scene's parts.
    static constexpr int kSheetColumns = 6;
    static constexpr int kFrameSide = 32;
    static constexpr Vector2 kAnchor{16.0, 28.0};
    static constexpr Vector2 kFeetExtents{5.0, 3.0};
    static constexpr double kMonitoringRadius = 40.0;
    static constexpr Vector2 kCenterPosition{0.0, -10.0};
    static constexpr Vector2 kExclamationPosition{0.0, -30.0};
    static constexpr double kDelayCheckSeconds = 1.0;
    static constexpr double kDelayQuestSeconds = 1.5;

    // The body sheet is a character doll: idle, walk and the two special rows; the overhead
    // sheet, when given, draws what the hands hold (the can) over the objects around.
    NPC(std::string name, const std::string& body_sheet, const std::string& overhead_sheet = "");
    ~NPC() override;

    void _enter_tree() override;
    void _ready() override;
    void _physics_process(double delta) override;
    void _unhandled_input(InputEvent& event) override;

    // --- settings ---
    double speed = kSpeed;
    double acceleration = kAcceleration;
    double friendship_factor = kFriendshipFactor;
    bool start_hidden = false;
    bool no_collision = false;
    std::string anchor_position_path;
    std::string walk_area_path;
    std::vector<std::string> likes;
    std::vector<std::string> dislikes;
    std::vector<std::string> faves;

    // --- state ---
    Vector2 velocity;
    Vector2 destination = kNoDestination;
    std::vector<std::string> tasks;
    std::vector<std::string> quests;
    std::vector<std::string> delayed_quests;
    std::vector<std::string> gifted_items;
    double friendship = 0.0;
    int gifted_day = kNoGiftDay;
    int chats_done_today = 0;
    bool resting = false;
    bool talking = false;

    static constexpr Vector2 kNoDestination{std::numeric_limits<double>::infinity(),
                                            std::numeric_limits<double>::infinity()};
    static bool has_destination(const Vector2& target) { return std::isfinite(target.x); }
    // The NPC a tree's blackboard acts on, or none.
    static NPC* of(const bt::Blackboard* board);

    // --- the day ---
    void advance_cycle() override;
    void rest() override;
    void reset_position();
    bool is_busy() const { return !tasks.empty() || !quests.empty(); }
    void add_task(const std::string& task) { tasks.push_back(task); }
    void add_tasks(const std::vector<std::string>& list);
    void add_quest(const std::string& quest);
    void add_quest_delayed(const std::string& quest);

    // --- friendship ---
    void add_friendship_points(double points);
    // clamp((c + sqrt(c² + 4cf)) / 2c - 1, 0, 3); 0 where the root has no real value.
    double get_friendship_level() const;
    void add_gifted(const std::string& item_id);
    bool had_gifted(const std::string& item_id) const;

    // --- showing ---
    bool is_hidden() const { return hidden_; }
    void set_hidden(bool value);
    void show_exclamation();
    void hide_exclamation();
    ExclamationEmote* get_exclamation() const { return exclamation_.get(); }

    // --- walking and looks ---
    void set_destination(const Vector2& position) { destination = position; }
    void unset_destination() { destination = kNoDestination; }
    // Stands still where it is: no target, no speed.
    void halt();
    Vector2 get_global_center() const;
    void turn_to_player();
    void update_blend_position(const Vector2& direction) override;
    void travel_state(const std::string& name) override;
    std::optional<Rect2> get_walk_area() const;
    Node2D* get_anchor() const;
    Node2D* get_player_body() const { return player_body_.get(); }

    // Starts a dialogue timeline as this NPC's talk: `talking` holds until that very timeline
    // ends (a dialogue queued before it ending first does not end it).
    void say(const std::string& timeline);
    // Runs `fn` unless this NPC has been freed by then.
    std::function<void()> tied(std::function<void()> fn) const;

    // --- saving ---
    Value persist_save() const override;
    void persist_load(const Value& data) override;
    void childs_loaded(const Value& data) override;

    Signal<const std::string&> advanced_cycle;
    Signal<> loaded;
    Signal<> talk;
    Signal<> max_friendship_reached;
    Signal<> checked;
    Signal<> exclamation_show;
    Signal<> exclamation_hide;
    Signal<> player_entered;
    Signal<> player_exited;

    PlayerEmotesController* get_emotes() const { return emotes_; }
    AnimationTree* get_animation_tree() const { return animation_tree_; }
    NPCHearts* get_hearts() const { return hearts_; }
    NPCReaction* get_reaction() const { return reaction_; }
    Area* get_monitoring_area() const { return monitoring_; }
    CollisionShape* get_shape() const { return shape_; }
    CollisionShape* get_monitoring_shape() const { return monitoring_shape_; }
    Timer* get_delay_check_timer() const { return delay_check_timer_; }
    Timer* get_delay_quest_timer() const { return delay_quest_timer_; }
    Sprite* get_sprite() const { return body_; }

private:
    void build_animations();
    void react(double points);
    void try_talk(const InputEvent& event);
    void on_delay_quest_timeout();
    void on_delay_check_timeout();

    bool hidden_ = false;
    // A save's score came in before the debug start could set its own.
    bool friendship_loaded_ = false;
    WeakRef<ExclamationEmote> exclamation_;
    WeakRef<Node2D> player_body_;
    // The anchor and walk area, found from their paths the first time they are asked for.
    mutable WeakRef<Node2D> anchor_;
    mutable WeakRef<Area> walk_area_;
    void set_body_frame(int frame);

    Sprite* body_ = nullptr;
    Sprite* overhead_ = nullptr;
    CollisionShape* shape_ = nullptr;
    Area* monitoring_ = nullptr;
    CollisionShape* monitoring_shape_ = nullptr;
    Node2D* center_ = nullptr;
    Node2D* exclamation_position_ = nullptr;
    AnimationPlayer* animation_player_ = nullptr;
    AnimationTree* animation_tree_ = nullptr;
    PlayerEmotesController* emotes_ = nullptr;
    NPCHearts* hearts_ = nullptr;
    NPCReaction* reaction_ = nullptr;
    Timer* delay_check_timer_ = nullptr;
    Timer* delay_quest_timer_ = nullptr;
};

}  // namespace qm
