#pragma once
#include <memory>
#include <string>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioStream.h"
#include "engine/audio/AudioVoiceOwner.h"
#include "engine/audio/AudioVoiceParams.h"
#include "engine/core/NodeProperty.h"
#include "engine/core/Signal.h"

namespace qm {

// What every sound player node does, on top of the node kind it is (a plain node for sounds
// heard everywhere alike, a 2D node for sounds placed in the world). A player plays one
// stream at a time: `play` cuts the current play and starts again. While the tree is paused a
// player that does not run then holds its sound and goes on when the pause ends.
template <typename NodeBase>
class AudioPlayerBase : public NodeBase, public AudioVoiceOwner {
public:
    explicit AudioPlayerBase(std::string name);
    ~AudioPlayerBase() override;

    void set_stream(std::shared_ptr<const AudioStream> stream);
    const std::shared_ptr<const AudioStream>& get_stream() const { return stream_; }
    // The stream from a sound file through the stream cache; false when it cannot be read.
    bool load_stream(const std::string& path);

    // Starts from `from_position` seconds, cutting what plays.
    void play(double from_position = 0.0);
    void stop();
    bool is_playing() const;
    // Seconds into the stream (0 when not playing).
    double get_playback_position() const;
    void seek(double position);

    void set_volume_db(double db);
    double get_volume_db() const { return params_.volume_db; }
    // For tweens: `tween->tween_property(player->volume_db_property(), -60.0, 2.0)`.
    NodeProperty<double> volume_db_property();
    // Above 0; a new value also applies to the play under way.
    void set_pitch_scale(double pitch);
    double get_pitch_scale() const { return params_.pitch_scale; }
    // An unknown bus name plays through "Master".
    void set_bus(const std::string& bus);
    const std::string& get_bus() const { return bus_; }
    void set_looping(bool looping);
    bool is_looping() const { return params_.looping; }
    void set_stream_paused(bool paused);
    bool get_stream_paused() const { return stream_paused_; }
    // Plays as soon as it enters the tree.
    void set_autoplay(bool autoplay) { autoplay_ = autoplay; }
    bool is_autoplay_enabled() const { return autoplay_; }

    void _enter_tree() override;
    void _exit_tree() override;

    void voice_finished(VoiceId voice) override;
    void refresh_voice() override;

    // A one-shot play reached its end (not after `stop` or a play cut by `play`).
    Signal<> finished;

protected:
    // Positional players set the per-side gains here.
    virtual void place_voice(AudioVoiceParams& /*params*/) const {}

private:
    void push_params();

    std::shared_ptr<const AudioStream> stream_;
    AudioVoiceParams params_;
    std::string bus_ = "Master";
    VoiceId voice_ = 0;
    bool stream_paused_ = false;
    bool autoplay_ = false;
};

}  // namespace qm
