#pragma once
#include <deque>
#include <string>
#include <vector>

#include "engine/core/AnimationPlayer.h"
#include "engine/core/Node.h"
#include "engine/core/Signal.h"
#include "engine/core/Vector2.h"
#include "engine/core/WeakRef.h"

namespace qm {

// A state machine over the clips of an animation player. Each state plays one clip, or is a
// blend state that plays the clip of whichever of its points lies nearest to the state's
// blend position (the walk in eight directions, the idle facing left or right). Transitions
// link states; `travel` follows the shortest chain of them to a state, so a sleeping actor
// told to walk first plays its getting-up clip.
//
// While active the tree drives its player (the player's own updates are switched to
// manual) and takes the transitions as they fall due: an immediate one at once, an at-end
// one when the clip of the state it leaves reaches its end (a looping clip: the end of the
// lap). An auto-advancing transition is taken by itself when it falls due, unless a travel
// is under way.
class AnimationTree : public Node {
public:
    enum class SwitchMode { Immediate, AtEnd };

    struct BlendPoint {
        Vector2 position;
        std::string clip;
    };

    explicit AnimationTree(std::string name = "AnimationTree");
    // Hands the player its own updates back.
    ~AnimationTree() override;

    void set_animation_player(AnimationPlayer* player);
    AnimationPlayer* get_animation_player() const { return player_.get(); }

    // --- building ---
    // False with a logged line when a state of that name exists already or no clip is given.
    bool add_state(const std::string& name, const std::string& clip);
    bool add_blend_state(const std::string& name, std::vector<BlendPoint> points);
    // Points on a line: only the x of the blend position counts.
    bool add_blend_state_1d(const std::string& name, const std::vector<std::pair<double, std::string>>& points);
    bool add_transition(const std::string& from, const std::string& to, SwitchMode mode = SwitchMode::Immediate,
                        bool auto_advance = false);
    // The state the tree starts in when made active (the first state added otherwise).
    void set_start_state(const std::string& name) { start_state_ = name; }
    bool has_state(const std::string& name) const { return find_state(name) != nullptr; }

    // --- running ---
    void set_active(bool active);
    bool is_active() const { return active_; }
    // Moves to `state` along the shortest chain of transitions; a state no chain reaches, or
    // any state before the tree has one, is jumped to at once. False for an unknown state.
    bool travel(const std::string& state);
    // Jumps to `state` at once, without transitions.
    bool start(const std::string& state);
    // The state playing now ("" before the first), and where a travel is heading.
    const std::string& get_current_state() const { return current_; }
    std::string get_travel_target() const { return path_.empty() ? current_ : path_.back().to; }
    bool is_traveling() const { return !path_.empty(); }
    // The clip the current state plays.
    std::string get_current_clip() const;

    // A blend state's position; others ignore it.
    void set_blend_position(const std::string& state, const Vector2& position);
    Vector2 get_blend_position(const std::string& state) const;

    void set_process_callback(AnimationPlayer::ProcessCallback callback) { callback_ = callback; }
    // Moves the current clip on by `delta` seconds, taking the transitions that fall due.
    void advance(double delta);

    void _process(double delta) override;
    void _physics_process(double delta) override;

    // With the name of the state entered.
    Signal<std::string> state_started;

private:
    struct State {
        std::string name;
        std::vector<BlendPoint> points;  // one point for a plain state
        bool one_dimensional = false;
        Vector2 blend_position;
    };
    struct Transition {
        std::string from;
        std::string to;
        SwitchMode mode;
        bool auto_advance;
    };

    State* find_state(const std::string& name);
    const State* find_state(const std::string& name) const;
    bool add_state_points(const std::string& name, std::vector<BlendPoint> points, bool one_dimensional);
    const std::string& clip_of(const State& state) const;
    // Enters `name` and plays its clip from the start; false when that freed the tree.
    bool enter(const std::string& name);
    // Takes the transitions at the head of the way that are due now; false when that freed
    // the tree.
    bool take_immediate_hops();
    // The transition due next from the current state: the travel's next hop, or else an
    // auto-advancing one; null for none.
    const Transition* next_hop() const;

    WeakRef<AnimationPlayer> player_;
    std::vector<State> states_;
    std::vector<Transition> transitions_;
    std::deque<Transition> path_;
    std::string start_state_;
    std::string current_;
    AnimationPlayer::ProcessCallback callback_ = AnimationPlayer::ProcessCallback::Idle;
    AnimationPlayer::ProcessCallback player_callback_ = AnimationPlayer::ProcessCallback::Idle;
    bool active_ = false;
};

}  // namespace qm
