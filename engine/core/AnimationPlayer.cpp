/*
 * Moves a playhead over one clip at a time, writing the clip's values and making the calls whose
 * keys it passes. play picks the clip and writes its first pose; advance then works out the
 * stretch covered in a frame, gathers the keys on it, writes the pose and makes the calls last.
 * Those calls may change or free the player, so a fresh play, a pause, a stop and a seek bump
 * serial_, which advance compares after each call.
 */
#include "engine/core/AnimationPlayer.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/TimeSlack.h"

namespace qm {

namespace {
// A call due in this frame, copied out of its clip so a call that edits the clip cannot
// pull the later ones from under the loop.
struct DueCall {
    std::function<void()> call;
    std::weak_ptr<void> target_life;
    bool has_target;
};
}  // namespace

AnimationPlayer::AnimationPlayer(std::string name) : Node(std::move(name)) {}

Animation& AnimationPlayer::add_animation(const std::string& name, double length, bool loop) {
    auto clip = std::make_shared<Animation>(length, loop);
    Animation& ref = *clip;
    add_animation(name, std::move(clip));
    return ref;
}

void AnimationPlayer::add_animation(const std::string& name, std::shared_ptr<Animation> animation) {
    if (!animation) {
        Log::error("AnimationPlayer " + get_name() + ": no clip given for '" + name + "'");
        return;
    }
    clips_[name] = std::move(animation);
}

Animation* AnimationPlayer::get_animation(const std::string& name) const {
    auto it = clips_.find(name);
    return it == clips_.end() ? nullptr : it->second.get();
}

std::vector<std::string> AnimationPlayer::get_animation_list() const {
    std::vector<std::string> names;
    names.reserve(clips_.size());
    for (const auto& [name, clip] : clips_) names.push_back(name);
    return names;
}

double AnimationPlayer::get_current_animation_length() const { return current_ ? current_->get_length() : 0.0; }

bool AnimationPlayer::play(const std::string& name, double custom_speed, bool from_end) {
    const std::string wanted = name.empty() ? assigned_ : name;
    auto it = clips_.find(wanted);
    if (it == clips_.end()) {
        Log::error("AnimationPlayer " + get_name() + ": no clip '" + wanted + "'");
        return false;
    }
    custom_speed_ = custom_speed;
    // The pointer is compared as well as the name, so a clip replaced under the same name starts
    // afresh. So does a finished or stopped one, which has both flags false. When the clip goes
    // on, only the speed changes and from_end is ignored.
    const bool goes_on = wanted == assigned_ && current_ == it->second && (playing_ || paused_);
    playing_ = true;
    paused_ = false;
    if (goes_on) return true;
    assigned_ = wanted;
    current_ = it->second;
    position_ = from_end ? current_->get_length() : 0.0;
    include_start_ = true;
    ++serial_;
    // The first pose shows at once, not a frame late.
    current_->apply_values(position_);
    animation_started.emit(wanted);
    return true;
}

// Starting at the end matters: moving backwards from 0 there is no room left, and a clip without a
// loop would finish on the first advance. A clip that is already playing just turns round where it
// stands.
bool AnimationPlayer::play_backwards(const std::string& name) { return play(name, -1.0, true); }

void AnimationPlayer::pause() {
    // Only a playing clip becomes paused, so pausing a stopped or finished one does not make play
    // resume it, and a second pause keeps the first.
    if (playing_) paused_ = true;
    playing_ = false;
    ++serial_;
}

void AnimationPlayer::stop() {
    playing_ = false;
    paused_ = false;
    position_ = 0.0;
    ++serial_;
}

void AnimationPlayer::seek(double seconds, bool update) {
    if (!current_) return;
    const double length = current_->get_length();
    position_ = std::isfinite(seconds) ? std::clamp(seconds, 0.0, length) : 0.0;
    include_start_ = false;
    ++serial_;
    if (update) current_->apply_values(position_);
}

double AnimationPlayer::get_time_to_end() const {
    if (!current_ || !playing_) return 0.0;
    const double speed = get_playing_speed();
    if (speed == 0.0) return std::numeric_limits<double>::infinity();
    const double room = speed > 0.0 ? current_->get_length() - position_ : position_;
    return room / std::fabs(speed);
}

void AnimationPlayer::collect(double from, double to, bool include_from, bool include_to,
                              std::vector<Animation::Call>& out) const {
    current_->collect_calls(Animation::Sweep{from, to, include_from, include_to}, out);
}

double AnimationPlayer::advance(double delta) {
    // Written as a negation so that a NaN delta is refused too.
    if (!playing_ || !current_ || !(delta > 0.0)) return 0.0;
    const double speed = get_playing_speed();
    if (speed == 0.0 || !std::isfinite(speed)) return 0.0;
    // Keeps the clip alive to the end of the frame even if a call replaces it.
    const std::shared_ptr<Animation> clip = current_;
    const double length = clip->get_length();
    const bool forward = speed > 0.0;
    const double move = delta * std::fabs(speed);
    // How far the playhead is from the end it moves to, and that end and the other.
    const double room = forward ? length - position_ : position_;
    const double turn = forward ? length : 0.0;
    const double other_end = forward ? 0.0 : length;
    const bool from_start = include_start_;
    // Cleared before any call is made, because a call that plays a clip sets it again for that
    // clip's first move.
    include_start_ = false;

    std::vector<Animation::Call> met;
    bool finished = false;
    double leftover = 0.0;
    if (!clip->has_loop() || length <= 0.0) {
        if (move + kTimeSlack >= room) {
            collect(position_, turn, from_start, true, met);
            position_ = turn;
            // Turned back from clip time to frame time. At 0.9 of a 1.0 clip with speed 2 and
            // delta 0.1, move is 0.2 and room 0.1, so 0.05 is left.
            leftover = std::max(0.0, (move - room) / std::fabs(speed));
            finished = true;
        } else {
            const double end = forward ? position_ + move : position_ - move;
            collect(position_, end, from_start, true, met);
            position_ = end;
        }
    } else if (move >= length) {
        // A lap or more: each key once, from the playhead round to it again.
        collect(position_, turn, from_start, true, met);
        // The key at the playhead falls in this sweep only when the first one left it out.
        collect(other_end, position_, true, !from_start, met);
        double end = std::fmod(forward ? position_ + move : position_ - move, length);
        // fmod keeps the sign of its first operand: backwards from 0.4 by 2.5 in a 1.0 clip gives
        // -0.1, which becomes 0.9.
        if (end < 0.0) end += length;
        position_ = end;
    } else if (move + kTimeSlack >= room && move <= room + kTimeSlack) {
        // Ends exactly at the end; the wrap comes with the next move.
        collect(position_, turn, from_start, true, met);
        // Left at the end instead of wrapped, so get_time_to_end gives 0 and AnimationTree can see
        // that the lap is over.
        position_ = turn;
    } else if (move < room) {
        const double end = forward ? position_ + move : position_ - move;
        collect(position_, end, from_start, true, met);
        position_ = end;
    } else {
        // Over the end and on from the other end.
        const double rest = move - room;
        const double end = forward ? rest : length - rest;
        collect(position_, turn, from_start, true, met);
        collect(other_end, end, true, true, met);
        position_ = end;
    }

    std::vector<DueCall> due;
    due.reserve(met.size());
    for (const Animation::Call& c : met) {
        if (c.key->call) due.push_back({c.key->call, c.target_life, c.has_target});
    }
    clip->apply_values(position_);
    const std::weak_ptr<void> life = lifetime();
    // The test after each call looks at life first, since serial_ is gone with a freed player.
    const uint64_t serial = serial_;
    for (const DueCall& d : due) {
        if (d.has_target && d.target_life.expired()) continue;
        d.call();
        // A call that freed, played, stopped or moved the player ends this frame's calls.
        if (life.expired() || serial_ != serial) return 0.0;
    }
    if (finished) {
        // Cleared before the signal, so a handler that plays the next clip does not have its state
        // overwritten.
        playing_ = false;
        paused_ = false;
        animation_finished.emit(assigned_);
    }
    return leftover;
}

void AnimationPlayer::_ready() {
    if (!autoplay_.empty()) play(autoplay_);
}

void AnimationPlayer::_process(double delta) {
    if (callback_ == ProcessCallback::Idle) advance(delta);
}

void AnimationPlayer::_physics_process(double delta) {
    if (callback_ == ProcessCallback::Physics) advance(delta);
}

}  // namespace qm
