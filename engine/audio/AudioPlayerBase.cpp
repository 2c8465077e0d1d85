/*
 * Ties a player node to one voice in the mixer. The settings live in `params_`, and `voice_` holds
 * the id of the current play, or 0 when there is none. Setters store their value first and pass it
 * on only if a voice exists, so they work before `play` too. Pausing and placement are worked out
 * afresh in `play` and in `refresh_voice`, and the end of a play comes back through
 * `voice_finished`.
 */
#include "engine/audio/AudioPlayerBase.h"

#include <cmath>

#include "engine/audio/AudioStreamCache.h"
#include "engine/core/Log.h"
#include "engine/core/Node2D.h"

namespace qm {

namespace {
constexpr double kMinPitchScale = 0.01;
}

template <typename NodeBase>
AudioPlayerBase<NodeBase>::AudioPlayerBase(std::string name) : NodeBase(std::move(name)) {
    AudioMixer::get().add_owner(this);
}

template <typename NodeBase>
AudioPlayerBase<NodeBase>::~AudioPlayerBase() {
    // The mixer keeps a raw pointer to this player, so it must be unregistered before the object
    // is gone.
    AudioMixer::get().remove_owner(this);
    if (voice_) AudioMixer::get().stop_voice(voice_);
}

template <typename NodeBase>
void AudioPlayerBase<NodeBase>::set_stream(std::shared_ptr<const AudioStream> stream) {
    stop();
    stream_ = std::move(stream);
}

template <typename NodeBase>
bool AudioPlayerBase<NodeBase>::load_stream(const std::string& path) {
    auto stream = AudioStreamCache::load(path);
    // A failed load leaves the old stream in place, still sounding if it was.
    if (!stream) return false;
    set_stream(std::move(stream));
    return true;
}

template <typename NodeBase>
void AudioPlayerBase<NodeBase>::play(double from_position) {
    AudioMixer& mixer = AudioMixer::get();
    if (voice_) mixer.stop_voice(voice_);
    // Cleared before the stream check, so a player without a stream doesn't keep the id of the
    // play just cut.
    voice_ = 0;
    if (!stream_) return;
    AudioVoiceParams params = params_;
    // The name is looked up again on each play, so a bus added after `set_bus` is found; -1
    // becomes 0, Master.
    params.bus = std::max(mixer.get_bus_index(bus_), 0);
    params.paused = stream_paused_ || (this->is_inside_tree() && !this->can_process());
    place_voice(params);
    voice_ = mixer.start_voice(stream_, from_position, params, this);
    // Keeps the pause state and gains just sent, as `refresh_voice` compares against them.
    params_ = params;
}

template <typename NodeBase>
void AudioPlayerBase<NodeBase>::stop() {
    if (voice_) AudioMixer::get().stop_voice(voice_);
    voice_ = 0;
}

template <typename NodeBase>
bool AudioPlayerBase<NodeBase>::is_playing() const {
    return voice_ && AudioMixer::get().is_voice_playing(voice_);
}

template <typename NodeBase>
double AudioPlayerBase<NodeBase>::get_playback_position() const {
    return voice_ ? AudioMixer::get().get_voice_position(voice_) : 0.0;
}

template <typename NodeBase>
void AudioPlayerBase<NodeBase>::seek(double position) {
    if (voice_) AudioMixer::get().seek_voice(voice_, position);
}

template <typename NodeBase>
void AudioPlayerBase<NodeBase>::set_volume_db(double db) {
    if (std::isnan(db)) return;
    params_.volume_db = db;
    push_params();
}

template <typename NodeBase>
NodeProperty<double> AudioPlayerBase<NodeBase>::volume_db_property() {
    return NodeProperty<double>(
        this, "volume_db", [this] { return get_volume_db(); }, [this](const double& db) { set_volume_db(db); });
}

template <typename NodeBase>
void AudioPlayerBase<NodeBase>::set_pitch_scale(double pitch) {
    // Written as a negation so that NaN is caught too. A pitch of 0.005 passes without a warning
    // but is still raised to 0.01.
    if (!(pitch > 0.0)) {
        Log::warning("A pitch scale must be above 0, not " + std::to_string(pitch));
        pitch = kMinPitchScale;
    }
    params_.pitch_scale = std::max(pitch, kMinPitchScale);
    push_params();
}

template <typename NodeBase>
void AudioPlayerBase<NodeBase>::set_bus(const std::string& bus) {
    bus_ = bus;
    const int index = AudioMixer::get().get_bus_index(bus);
    if (index < 0) Log::warning("No audio bus is called '" + bus + "'; the sound plays on Master");
    params_.bus = std::max(index, 0);
    push_params();
}

template <typename NodeBase>
void AudioPlayerBase<NodeBase>::set_looping(bool looping) {
    params_.looping = looping;
    push_params();
}

template <typename NodeBase>
void AudioPlayerBase<NodeBase>::set_stream_paused(bool paused) {
    stream_paused_ = paused;
    refresh_voice();
}

template <typename NodeBase>
void AudioPlayerBase<NodeBase>::_enter_tree() {
    NodeBase::_enter_tree();
    if (autoplay_) play();
}

template <typename NodeBase>
void AudioPlayerBase<NodeBase>::_exit_tree() {
    // A player taken out of the tree falls silent, as it would when freed.
    stop();
    NodeBase::_exit_tree();
}

template <typename NodeBase>
void AudioPlayerBase<NodeBase>::voice_finished(VoiceId voice) {
    // A late report about a play that was since cut carries another id and must not end the
    // current one.
    if (voice != voice_) return;
    // Cleared before the signal, so a handler can call `play` and its new id stays.
    voice_ = 0;
    finished.emit();
}

template <typename NodeBase>
void AudioPlayerBase<NodeBase>::refresh_voice() {
    if (!voice_) return;
    AudioVoiceParams params = params_;
    params.paused = stream_paused_ || (this->is_inside_tree() && !this->can_process());
    place_voice(params);
    // Unchanged settings skip the call into the mixer.
    if (params == params_) return;
    params_ = params;
    AudioMixer::get().update_voice(voice_, params_);
}

template <typename NodeBase>
void AudioPlayerBase<NodeBase>::push_params() {
    if (voice_) AudioMixer::get().update_voice(voice_, params_);
}

// The template bodies are in this .cpp, so another node base needs its own line here to link.
template class AudioPlayerBase<Node>;
template class AudioPlayerBase<Node2D>;

}  // namespace qm
