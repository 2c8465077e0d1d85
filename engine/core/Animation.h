#pragma once
#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/NodeProperty.h"
#include "engine/core/Vector2.h"

namespace qm {

class Node;

// A value an animation key holds: a real, a 2D vector, a colour, a whole number (a sprite
// frame) or a switch.
using AnimationValue = std::variant<double, Vector2, Color, int, bool>;

// A clip: a length in seconds (or in any unit the player's speed turns into seconds, such
// as the day clock's hours), looping or not, with value tracks that set a node property
// from their keys and method tracks whose keys make calls at set times.
class Animation {
public:
    enum class UpdateMode {
        Continuous,  // blends between keys (reals, vectors and colours)
        Discrete,    // holds each key's value until the next key
    };

    struct MethodKey {
        double time;
        std::string name;
        std::function<void()> call;
    };

    explicit Animation(double length = 1.0, bool loop = false);

    double get_length() const { return length_; }
    void set_length(double length) { length_ = length < 0.0 ? 0.0 : length; }
    bool has_loop() const { return loop_; }
    void set_loop(bool loop) { loop_ = loop; }

    // A track that writes one property; its keys must hold the property's type. Whole
    // numbers and switches never blend.
    template <typename T>
    int add_value_track(const NodeProperty<T>& property, UpdateMode mode = UpdateMode::Continuous) {
        auto setter = property.set;
        return add_track(property.object, property.name, AnimationValue(T{}).index(), mode,
                         [setter](const AnimationValue& v) { setter(std::get<T>(v)); });
    }
    template <typename T>
    int add_value_track(Node* target, std::string name, std::function<void(const T&)> setter,
                        UpdateMode mode = UpdateMode::Continuous) {
        return add_value_track(NodeProperty<T>(target, std::move(name), nullptr, std::move(setter)), mode);
    }
    // False (with a logged line) for a missing track or a value of the wrong type. A key
    // at the time of an existing key of the track replaces it.
    bool add_key(int track, double time, const AnimationValue& value);

    // A track of calls; they are skipped once `target` is freed.
    int add_method_track(Node* target);
    bool add_method_key(int track, double time, std::string name, std::function<void()> call);

    size_t get_track_count() const { return tracks_.size(); }
    size_t get_key_count(int track) const;

    // The value track that writes `property` of `target` ("CameraPosition:position"), or -1.
    int find_value_track(const Node* target, const std::string& property) const;
    // The value of key `key` (in time order) of a value track, or nothing.
    const AnimationValue* get_key_value(int track, size_t key) const;
    // Replaces the value of key `key`, keeping its time. False (with a logged line) for a
    // missing track or key, or a value of the wrong type.
    bool set_key_value(int track, size_t key, const AnimationValue& value);

    // Writes every value track at `time`. Continuous tracks hold their first key's value
    // before it; discrete tracks write nothing before their first key.
    void apply_values(double time) const;

    // A stretch of the timeline that the playhead crossed, in the direction it moved.
    struct Sweep {
        double from;
        double to;
        bool include_from;
        bool include_to = true;
    };
    // One method key met while sweeping, in meeting order.
    struct Call {
        const MethodKey* key;
        std::weak_ptr<void> target_life;
        bool has_target;
    };
    // Appends the method keys the playhead meets while crossing `sweep`, in the order it
    // meets them (by time, then by track).
    void collect_calls(const Sweep& sweep, std::vector<Call>& out) const;

private:
    struct Track {
        bool is_method;
        std::string name;
        std::weak_ptr<void> target_life;
        bool has_target;
        // Value tracks.
        size_t value_type = 0;
        UpdateMode mode = UpdateMode::Continuous;
        std::function<void(const AnimationValue&)> set;
        std::vector<std::pair<double, AnimationValue>> values;
        // Method tracks.
        std::vector<MethodKey> calls;
    };

    int add_track(Node* target, std::string name, size_t value_type, UpdateMode mode,
                  std::function<void(const AnimationValue&)> set);
    Track* track(int index);
    const Track* track(int index) const;
    bool target_gone(const Track& t) const { return t.has_target && t.target_life.expired(); }

    double length_;
    bool loop_;
    std::vector<Track> tracks_;
};

}  // namespace qm
