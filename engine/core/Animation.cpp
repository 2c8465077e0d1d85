/*
 * Stores keyframed tracks and plays them back in two ways: apply_values() sets properties for a
 * moment in time, and collect_calls() lists the method keys crossed by a move of the playhead.
 * Both rely on the keys of each track being sorted by time, which add_key() and add_method_key()
 * ensure on insertion. Tracks hold a weak reference to their node's lifetime, so an animation may
 * outlive its targets. The collected calls are not made here; the caller runs them.
 */
#include "engine/core/Animation.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Node.h"

namespace qm {

namespace {
// Both values must hold the same type, or std::get throws; add_key() and set_key_value() see to
// that by checking each value against its track's type.
AnimationValue blend(const AnimationValue& a, const AnimationValue& b, double weight) {
    if (const auto* x = std::get_if<double>(&a)) return *x + (std::get<double>(b) - *x) * weight;
    if (const auto* v = std::get_if<Vector2>(&a)) return v->lerp(std::get<Vector2>(b), weight);
    if (const auto* c = std::get_if<Color>(&a)) return c->lerp(std::get<Color>(b), weight);
    return a;  // whole numbers and switches hold
}

bool blends(const AnimationValue& v) {
    return std::holds_alternative<double>(v) || std::holds_alternative<Vector2>(v) || std::holds_alternative<Color>(v);
}
}  // namespace

Animation::Animation(double length, bool loop) : length_(length < 0.0 ? 0.0 : length), loop_(loop) {}

int Animation::add_track(Node* target, std::string name, size_t value_type, UpdateMode mode,
                         std::function<void(const AnimationValue&)> set) {
    Track t;
    t.is_method = false;
    t.name = std::move(name);
    // Remembered apart from the lifetime, so that a track made without a target is not taken for
    // one whose target was freed.
    t.has_target = target != nullptr;
    if (target) t.target_life = node_lifetime(target);
    t.value_type = value_type;
    t.mode = mode;
    t.set = std::move(set);
    tracks_.push_back(std::move(t));
    // The index stays valid, since tracks are only ever appended.
    return static_cast<int>(tracks_.size()) - 1;
}

int Animation::add_method_track(Node* target) {
    Track t;
    t.is_method = true;
    t.has_target = target != nullptr;
    if (target) {
        t.name = target->get_name();
        t.target_life = node_lifetime(target);
    }
    tracks_.push_back(std::move(t));
    return static_cast<int>(tracks_.size()) - 1;
}

// The pointer is good only until the next track is added, which may move the vector's contents.
Animation::Track* Animation::track(int index) {
    return index >= 0 && static_cast<size_t>(index) < tracks_.size() ? &tracks_[static_cast<size_t>(index)] : nullptr;
}

const Animation::Track* Animation::track(int index) const { return const_cast<Animation*>(this)->track(index); }

size_t Animation::get_key_count(int index) const {
    const Track* t = track(index);
    if (!t) return 0;
    return t->is_method ? t->calls.size() : t->values.size();
}

bool Animation::add_key(int index, double time, const AnimationValue& value) {
    Track* t = track(index);
    if (!t || t->is_method) {
        Log::error("Animation: no value track " + std::to_string(index));
        return false;
    }
    if (value.index() != t->value_type) {
        Log::error("Animation: a key of the wrong type for the track '" + t->name + "'");
        return false;
    }
    // Finds the first key at or after `time`. With keys at 0, 1 and 2, a key at 1 replaces the
    // second, while one at 1.5 goes in before the third. Times must be exactly equal to count as
    // the same.
    auto at = std::lower_bound(t->values.begin(), t->values.end(), time,
                               [](const auto& key, double when) { return key.first < when; });
    if (at != t->values.end() && at->first == time) {
        at->second = value;
    } else {
        t->values.insert(at, {time, value});
    }
    return true;
}

// Returns the first match when several tracks write the same property.
int Animation::find_value_track(const Node* target, const std::string& property) const {
    if (!target) return -1;
    const std::weak_ptr<void> life = node_lifetime(target);
    for (size_t i = 0; i < tracks_.size(); ++i) {
        const Track& t = tracks_[i];
        if (t.is_method || !t.has_target || t.name != property || target_gone(t)) continue;
        // The same node when neither lifetime orders before the other.
        if (!t.target_life.owner_before(life) && !life.owner_before(t.target_life)) return static_cast<int>(i);
    }
    return -1;
}

const AnimationValue* Animation::get_key_value(int index, size_t key) const {
    const Track* t = track(index);
    if (!t || t->is_method || key >= t->values.size()) return nullptr;
    return &t->values[key].second;
}

bool Animation::set_key_value(int index, size_t key, const AnimationValue& value) {
    Track* t = track(index);
    if (!t || t->is_method || key >= t->values.size()) {
        Log::error("Animation: no key " + std::to_string(key) + " on value track " + std::to_string(index));
        return false;
    }
    if (value.index() != t->value_type) {
        Log::error("Animation: a key of the wrong type for the track '" + t->name + "'");
        return false;
    }
    // The time is untouched, so the keys stay sorted.
    t->values[key].second = value;
    return true;
}

bool Animation::add_method_key(int index, double time, std::string name, std::function<void()> call) {
    Track* t = track(index);
    if (!t || !t->is_method) {
        Log::error("Animation: no method track " + std::to_string(index));
        return false;
    }
    // Keys at the same time keep the order they were added in.
    auto at = std::upper_bound(t->calls.begin(), t->calls.end(), time,
                               [](double when, const MethodKey& key) { return when < key.time; });
    t->calls.insert(at, MethodKey{time, std::move(name), std::move(call)});
    return true;
}

void Animation::apply_values(double time) const {
    for (const Track& t : tracks_) {
        if (t.is_method || t.values.empty() || target_gone(t)) continue;
        // The first key after `time`.
        auto next = std::upper_bound(t.values.begin(), t.values.end(), time,
                                     [](double when, const auto& key) { return when < key.first; });
        // Looking at the first key is enough, as all keys of a track share one type.
        const bool discrete = t.mode == UpdateMode::Discrete || !blends(t.values.front().second);
        if (next == t.values.begin()) {
            if (!discrete) t.set(next->second);
            continue;
        }
        auto key = std::prev(next);
        // After the last key its value is held; there is no blend back to the first key, even in a
        // looping clip.
        if (discrete || next == t.values.end()) {
            t.set(key->second);
            continue;
        }
        const double span = next->first - key->first;
        // With keys 10 at 1.0 s and 20 at 3.0 s, time 1.5 gives weight 0.25 and the value 12.5.
        t.set(blend(key->second, next->second, span > 0.0 ? (time - key->first) / span : 1.0));
    }
}

// Works in three steps: gather the keys inside the range, sort them in the direction of travel,
// then append them to `out`, which is not cleared first.
void Animation::collect_calls(const Sweep& sweep, std::vector<Call>& out) const {
    const bool forward = sweep.to >= sweep.from;
    const double low = forward ? sweep.from : sweep.to;
    const double high = forward ? sweep.to : sweep.from;
    struct Met {
        double time;
        size_t track;
        size_t key;
    };
    std::vector<Met> met;
    for (size_t ti = 0; ti < tracks_.size(); ++ti) {
        const Track& t = tracks_[ti];
        if (!t.is_method) continue;
        for (size_t ki = 0; ki < t.calls.size(); ++ki) {
            const double when = t.calls[ki].time;
            if (when < low || when > high) continue;
            // The playhead's starting point is met only when the sweep says so.
            if (when == sweep.from && !sweep.include_from) continue;
            if (when == sweep.to && !sweep.include_to) continue;
            met.push_back({when, ti, ki});
        }
    }
    // Keys of one track at the same time keep the order they were added in, even when moving
    // backward; that is why the sort must be stable.
    std::stable_sort(met.begin(), met.end(), [forward](const Met& a, const Met& b) {
        if (a.time != b.time) return forward ? a.time < b.time : a.time > b.time;
        return a.track < b.track;
    });
    for (const Met& m : met) {
        const Track& t = tracks_[m.track];
        // The key is a pointer into the track, so the list must be used before method keys are
        // added or the animation is destroyed. The lifetime goes along because freed targets are
        // not filtered out here, and one call may free the target of a later one.
        out.push_back(Call{&t.calls[m.key], t.target_life, t.has_target});
    }
}

}  // namespace qm
