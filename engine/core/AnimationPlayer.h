#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Animation.h"
#include "engine/core/Node.h"
#include "engine/core/Signal.h"

namespace qm {

// Plays named clips: writes their value tracks and makes the calls of their method tracks
// as the playhead crosses the keys.
//
// Method keys: every key the playhead crosses in a frame is called once, in the order the
// playhead meets it, also when a long frame runs past the end of a looping clip (the keys
// after the playhead, then those from the start) and when playing backwards. A frame longer
// than a whole loop calls every key of the clip once, not once per lap, so a stalled frame
// never plays a burst of the same footstep. A key at the point where playing starts is
// called; seeking calls nothing, and the key at the point sought is not called afterwards
// either, since the playhead never crossed it. When a call plays, stops, seeks or frees the
// player, the calls still due in that frame are dropped.
class AnimationPlayer : public Node {
public:
    enum class ProcessCallback {
        Idle,     // moves on in the per-frame update
        Physics,  // moves on in the fixed physics update
        Manual,   // moves on only through `advance` (an animation tree drives it)
    };

    explicit AnimationPlayer(std::string name = "AnimationPlayer");

    // --- clips ---
    // A new empty clip under `name` (replacing one of that name), to be filled with tracks.
    Animation& add_animation(const std::string& name, double length, bool loop = false);
    // A clip that may be shared with other players.
    void add_animation(const std::string& name, std::shared_ptr<Animation> animation);
    bool has_animation(const std::string& name) const { return clips_.count(name) != 0; }
    Animation* get_animation(const std::string& name) const;
    std::vector<std::string> get_animation_list() const;

    // --- playing ---
    // Plays `name` (the last clip played when empty) at `custom_speed` times the speed
    // scale. A new clip, or one that finished or was stopped, starts from its start (from
    // its end with `from_end`); the clip that is playing or paused goes on where it is, at
    // the new speed. False with a logged line for an unknown clip.
    bool play(const std::string& name = "", double custom_speed = 1.0, bool from_end = false);
    // Plays from the end towards the start.
    bool play_backwards(const std::string& name = "");
    // Holds the playhead where it is; `play` goes on from there.
    void pause();
    // Stops; the next `play` starts from the start. The values written stay.
    void stop();
    bool is_playing() const { return playing_; }
    // Moves the playhead to `seconds` of the clip, writing its values there when `update`.
    // Calls nothing.
    void seek(double seconds, bool update = true);

    // The clip playing ("" when none plays) and the clip last played (kept when stopped).
    std::string get_current_animation() const { return playing_ ? assigned_ : std::string(); }
    const std::string& get_assigned_animation() const { return assigned_; }
    double get_current_animation_position() const { return position_; }
    double get_current_animation_length() const;

    void set_speed_scale(double scale) { speed_scale_ = scale; }
    double get_speed_scale() const { return speed_scale_; }
    // The speed the playhead moves at: the speed scale times the speed of the last `play`;
    // below 0 it moves backwards.
    double get_playing_speed() const { return speed_scale_ * custom_speed_; }
    // Seconds of `advance` until the playhead reaches the end it is moving to (the end, or
    // the start when playing backwards); 0 when it stands there or nothing plays, a huge
    // number at speed 0.
    double get_time_to_end() const;

    // Played when the player is ready.
    void set_autoplay(std::string name) { autoplay_ = std::move(name); }
    const std::string& get_autoplay() const { return autoplay_; }
    void set_process_callback(ProcessCallback callback) { callback_ = callback; }
    ProcessCallback get_process_callback() const { return callback_; }

    // Moves the playhead on by `delta` seconds times the playing speed. Returns the part of
    // `delta` left over when a clip that does not loop reached its end, else 0.
    double advance(double delta);

    void _ready() override;
    void _process(double delta) override;
    void _physics_process(double delta) override;

    // With the clip's name.
    Signal<std::string> animation_started;
    // A clip that does not loop has played to its end.
    Signal<std::string> animation_finished;

private:
    // The method keys met between two points of the playhead, in meeting order.
    void collect(double from, double to, bool include_from, bool include_to, std::vector<Animation::Call>& out) const;

    std::map<std::string, std::shared_ptr<Animation>> clips_;
    std::shared_ptr<Animation> current_;
    std::string assigned_;
    std::string autoplay_;
    double position_ = 0.0;
    double speed_scale_ = 1.0;
    double custom_speed_ = 1.0;
    ProcessCallback callback_ = ProcessCallback::Idle;
    bool playing_ = false;
    // Paused mid-clip: `play` goes on from the playhead.
    bool paused_ = false;
    // The next move calls a key at the playhead's starting point.
    bool include_start_ = false;
    // Counts plays, stops and seeks, so calls due before one are dropped after it.
    uint64_t serial_ = 0;
};

}  // namespace qm
