/*
 * Keeps a current state and moves the player from clip to clip along the transitions. travel
 * searches them for a route and stores it in path_, next_hop picks what is due next, and enter
 * makes the switch, starts the clip and emits state_started. advance cuts the frame at a clip's
 * end so that the next state gets the remaining time. Signal handlers and method calls can free
 * the tree, so enter and take_immediate_hops return false then, and their callers touch no member
 * after that.
 */
#include "engine/core/AnimationTree.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/TimeSlack.h"

namespace qm {

namespace {
// Transitions one frame may take; a ring of immediate auto-advancing transitions would
// otherwise never end.
constexpr int kMaxHopsPerFrame = 16;
}  // namespace

AnimationTree::AnimationTree(std::string name) : Node(std::move(name)) {}

AnimationTree::~AnimationTree() { set_active(false); }

void AnimationTree::set_animation_player(AnimationPlayer* player) {
    if (active_) {
        if (AnimationPlayer* old = player_.get()) old->set_process_callback(player_callback_);
    }
    player_ = WeakRef<AnimationPlayer>(player);
    if (active_ && player) {
        // Read only after the old player got its own mode back. If the same player is set twice,
        // the other order would save Manual as the mode to restore.
        player_callback_ = player->get_process_callback();
        player->set_process_callback(AnimationPlayer::ProcessCallback::Manual);
        enter(current_);
    }
}

// The pointer goes into states_, so adding a state may leave it dangling.
AnimationTree::State* AnimationTree::find_state(const std::string& name) {
    for (State& s : states_) {
        if (s.name == name) return &s;
    }
    return nullptr;
}

const AnimationTree::State* AnimationTree::find_state(const std::string& name) const {
    return const_cast<AnimationTree*>(this)->find_state(name);
}

bool AnimationTree::add_state_points(const std::string& name, std::vector<BlendPoint> points, bool one_dimensional) {
    if (name.empty() || find_state(name)) {
        Log::error("AnimationTree " + get_name() + ": the state '" + name + "' exists already or has no name");
        return false;
    }
    // clip_of takes the front point without a test, so no state may be stored without points.
    if (points.empty()) {
        Log::error("AnimationTree " + get_name() + ": the state '" + name + "' has no clip");
        return false;
    }
    states_.push_back(State{name, std::move(points), one_dimensional, Vector2()});
    return true;
}

bool AnimationTree::add_state(const std::string& name, const std::string& clip) {
    if (clip.empty()) return add_state_points(name, {}, false);
    return add_state_points(name, {BlendPoint{Vector2(), clip}}, false);
}

bool AnimationTree::add_blend_state(const std::string& name, std::vector<BlendPoint> points) {
    return add_state_points(name, std::move(points), false);
}

bool AnimationTree::add_blend_state_1d(const std::string& name,
                                       const std::vector<std::pair<double, std::string>>& points) {
    std::vector<BlendPoint> on_line;
    on_line.reserve(points.size());
    for (const auto& [x, clip] : points) on_line.push_back(BlendPoint{Vector2(x, 0.0), clip});
    return add_state_points(name, std::move(on_line), true);
}

bool AnimationTree::add_transition(const std::string& from, const std::string& to, SwitchMode mode,
                                   bool auto_advance) {
    if (!find_state(from) || !find_state(to)) {
        Log::error("AnimationTree " + get_name() + ": no state for the transition '" + from + "' -> '" + to + "'");
        return false;
    }
    transitions_.push_back(Transition{from, to, mode, auto_advance});
    return true;
}

// Only the order of the distances matters, so the plane uses the squared one. On a line with
// points at -1 and 1, a blend position of 0 is 1 away from both and takes the one listed first. If
// no distance compares below infinity, as with NaN, the front point stays.
const std::string& AnimationTree::clip_of(const State& state) const {
    const BlendPoint* nearest = &state.points.front();
    double best = std::numeric_limits<double>::infinity();
    for (const BlendPoint& p : state.points) {
        // The first of equally near points wins.
        const double d = state.one_dimensional ? std::fabs(p.position.x - state.blend_position.x)
                                               : p.position.distance_squared_to(state.blend_position);
        if (d < best) {
            best = d;
            nearest = &p;
        }
    }
    return nearest->clip;
}

std::string AnimationTree::get_current_clip() const {
    const State* s = find_state(current_);
    return s ? clip_of(*s) : std::string();
}

void AnimationTree::set_active(bool active) {
    if (active == active_) return;
    active_ = active;
    AnimationPlayer* player = player_.get();
    if (!active) {
        if (player) player->set_process_callback(player_callback_);
        return;
    }
    if (player) {
        player_callback_ = player->get_process_callback();
        player->set_process_callback(AnimationPlayer::ProcessCallback::Manual);
    }
    if (current_.empty()) {
        const std::string& first = start_state_.empty() && !states_.empty() ? states_.front().name : start_state_;
        if (!first.empty()) start(first);
    } else {
        // Plays the current state's clip from its start and emits state_started again; a route
        // still in path_ is kept.
        enter(current_);
    }
}

bool AnimationTree::start(const std::string& state) {
    if (!find_state(state)) {
        Log::error("AnimationTree " + get_name() + ": no state '" + state + "'");
        return false;
    }
    path_.clear();
    enter(state);
    return true;
}

bool AnimationTree::travel(const std::string& state) {
    if (!find_state(state)) {
        Log::error("AnimationTree " + get_name() + ": no state '" + state + "' to travel to");
        return false;
    }
    // With nothing playing there is no clip to go through.
    if (current_.empty() || !active_) return start(state);
    path_.clear();
    if (state == current_) return true;
    // Breadth first, so the chain with the fewest transitions wins.
    std::map<std::string, const Transition*> came_by{{current_, nullptr}};
    // came_by holds, for each state reached, the transition that first led to it. emplace fails
    // for a state already there, so a ring is not walked twice. With A to B, B to C and A to C, C
    // is found straight from A.
    std::deque<std::string> frontier{current_};
    while (!frontier.empty() && !came_by.count(state)) {
        const std::string at = frontier.front();
        frontier.pop_front();
        for (const Transition& t : transitions_) {
            if (t.from == at && came_by.emplace(t.to, &t).second) frontier.push_back(t.to);
        }
    }
    if (!came_by.count(state)) return start(state);
    // Walks back from the goal, putting each transition in front, so path_ reads from current_
    // onwards. Copies are stored because transitions_ may grow before they are taken.
    for (std::string at = state; at != current_;) {
        const Transition* t = came_by[at];
        path_.push_front(*t);
        at = t->from;
    }
    take_immediate_hops();
    return true;
}

// A travel's hop shuts out the auto-advancing ones until the route is used up; among those, the
// first one added wins. The pointer goes into path_ or transitions_, so callers copy the target's
// name before they pop or enter.
const AnimationTree::Transition* AnimationTree::next_hop() const {
    if (!path_.empty()) return &path_.front();
    for (const Transition& t : transitions_) {
        if (t.from == current_ && t.auto_advance) return &t;
    }
    return nullptr;
}

// On an inactive tree only current_ changes and the signal goes out; the player is left alone. The
// stop below is needed because play goes on with a clip that is already playing instead of
// restarting it.
bool AnimationTree::enter(const std::string& name) {
    const State* state = find_state(name);
    if (!state) return true;
    current_ = name;
    const std::weak_ptr<void> life = lifetime();
    if (AnimationPlayer* player = active_ ? player_.get() : nullptr) {
        // Entering a state plays its clip from the start, also when the last state had it.
        player->stop();
        player->play(clip_of(*state));
        if (life.expired()) return false;
    }
    state_started.emit(name);
    return !life.expired();
}

bool AnimationTree::take_immediate_hops() {
    for (int hops = 0; hops < kMaxHopsPerFrame; ++hops) {
        const Transition* hop = next_hop();
        if (!hop || hop->mode != SwitchMode::Immediate) return true;
        const std::string to = hop->to;
        if (!path_.empty()) path_.pop_front();
        if (!enter(to)) return false;
    }
    // The next advance begins with the immediate hops again, so a ring carries on from here.
    Log::warning("AnimationTree " + get_name() + ": too many transitions in one frame, stopped at '" + current_ + "'");
    return true;
}

void AnimationTree::set_blend_position(const std::string& state, const Vector2& position) {
    State* s = find_state(state);
    if (!s) {
        Log::error("AnimationTree " + get_name() + ": no state '" + state + "' to set a blend position of");
        return;
    }
    const std::string before = clip_of(*s);
    s->blend_position = position;
    const std::string& after = clip_of(*s);
    AnimationPlayer* player = player_.get();
    if (!active_ || !player || state != current_ || after == before) return;
    // Another direction of the same movement: it goes on at the same point of its cycle.
    const double at = player->get_current_animation_position();
    // play puts a new clip's playhead at 0 and marks the key there to be called; the seek moves it
    // back and clears that mark. A position past the new clip's end is clamped to its length.
    player->play(after);
    player->seek(at, true);
}

Vector2 AnimationTree::get_blend_position(const std::string& state) const {
    const State* s = find_state(state);
    return s ? s->blend_position : Vector2();
}

void AnimationTree::advance(double delta) {
    if (!active_ || !player_.get()) return;
    const std::weak_ptr<void> life = lifetime();
    if (!take_immediate_hops()) return;
    for (int hops = 0; hops < kMaxHopsPerFrame; ++hops) {
        AnimationPlayer* player = player_.get();
        if (!player) return;
        const Transition* hop = next_hop();
        // This is 0 once the clip has finished, so the state is left at once, and infinite at
        // speed 0, so an at-end transition does not fall due while the playhead stands still.
        const double to_end = player->get_time_to_end();
        if (hop && to_end <= kTimeSlack) {
            // Its clip has reached the end: on to the next state, which gets the rest of the frame.
            const std::string to = hop->to;
            if (!path_.empty()) path_.pop_front();
            if (!enter(to) || !take_immediate_hops()) return;
            continue;
        }
        if (!hop || delta + kTimeSlack < to_end) {
            player->advance(delta);
            return;
        }
        // Stops at the end so that the next pass can find no time left and take the hop. With 0.01
        // to go and a delta of 0.016, the next state's clip gets 0.006.
        player->advance(to_end);
        if (life.expired()) return;
        delta = std::max(0.0, delta - to_end);
    }
    Log::warning("AnimationTree " + get_name() + ": too many transitions in one frame, stopped at '" + current_ + "'");
}

// callback_ is the tree's own mode; the player stays on Manual while the tree is active, so its
// clip is not moved twice in a frame.
void AnimationTree::_process(double delta) {
    if (callback_ == AnimationPlayer::ProcessCallback::Idle) advance(delta);
}

void AnimationTree::_physics_process(double delta) {
    if (callback_ == AnimationPlayer::ProcessCallback::Physics) advance(delta);
}

}  // namespace qm
