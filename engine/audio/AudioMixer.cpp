/*
 * Mixes the playing voices into interleaved stereo floats. Each block goes from the voices,
 * resampled and scaled, into their buses, and from the buses down to bus 0, which writes the
 * output. Voices, buses, the mix rate and the frame count are shared under mutex_, while the owner
 * set, the listener and the voice_started signal are used outside it. A voice that ends is only
 * marked while mixing; it stays in the list until dispatch_finished removes it and tells its
 * owner. Signals and owner calls are made with the lock released, so they may call back into the
 * mixer.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/MathUtils.h"

namespace qm {

namespace {

// Brings 16-bit samples into the range from -1 to just under 1.
constexpr float kSampleScale = 1.0f / 32768.0f;
// Pitch is kept within what resampling can carry without the sound falling apart.
constexpr double kMinPitch = 0.01;
constexpr double kMaxPitch = 16.0;

// The default buses, in order: name and the bus each sends into.
struct BusLayout {
    // A send is an index into this same table and must point to an earlier row, or add_bus_locked
    // refuses the bus.
    const char* name;
    int send;
};
constexpr BusLayout kDefaultBuses[] = {
    {"Master", -1},
    {"Music", 0},
    {"SFX", 0},
    {"Ambience", 0},
    // Ambience heard from inside: it still follows the player's ambience volume.
    {"Indoors", 3},
};
// The row of "Indoors" in the table above; the two must change together.
constexpr int kIndoorsBus = 4;

// One voice's block at a fixed channel count from `window` (the frames from `start` on):
// linear interpolation between source frames, gains ramped from the last block's to the new
// ones so changes never click. Past the last frame a one-shot fades into silence; a loop
// reads on from its start, wrapping the position itself when `wrap` is set (a whole sound
// in the window) or reading on in the window (a compressed sound decoded across the loop).
template <int Channels>
void resample(const int16_t* window, int64_t start, int64_t window_frames, double count, bool looping, bool wrap,
              double& pos, double step, float* out, int frames, float& left, float& right, float dl, float dr,
              bool& ended) {
    // The output is added to, not overwritten, because several voices share one bus buffer.
    for (int i = 0; i < frames; ++i) {
        const auto i0 = static_cast<int64_t>(pos);
        const int64_t at = i0 - start;
        if (at >= window_frames) {  // the decoder could not read on: the sound is damaged there
            ended = true;
            return;
        }
        // The fraction weighs the two neighbouring source frames: at position 10.25 the result is
        // three quarters of frame 10 and one quarter of frame 11.
        const auto frac = static_cast<float>(pos - static_cast<double>(i0));
        // The neighbour of the last frame is frame 0 for a wrapped loop; otherwise -1 stands for
        // silence.
        const int64_t next = at + 1 < window_frames ? at + 1 : (wrap ? 0 : -1);
        const float l0 = window[at * Channels] * kSampleScale;
        const float l1 = next < 0 ? 0.0f : window[next * Channels] * kSampleScale;
        const float sl = l0 + (l1 - l0) * frac;
        float sr = sl;
        if constexpr (Channels == 2) {
            const float r0 = window[at * 2 + 1] * kSampleScale;
            const float r1 = next < 0 ? 0.0f : window[next * 2 + 1] * kSampleScale;
            sr = r0 + (r1 - r0) * frac;
        }
        // The gain moves before it is used, so the last frame of the ramp lands on the target:
        // from 0 to 1 over four frames it is 0.25, 0.5, 0.75, 1.
        left += dl;
        right += dr;
        out[i * 2] += sl * left;
        out[i * 2 + 1] += sr * right;
        pos += step;
        if (pos >= count) {
            if (!looping) {
                ended = true;
                return;
            }
            // fmod rather than one subtraction, since a step can be longer than a very short loop.
            // With 100 frames, position 103.5 becomes 3.5.
            if (wrap) pos = std::fmod(pos, count);
        }
    }
}

// Picks the channel count once per call, so the inner loop carries no test for it. Whatever is not
// stereo is read as mono and sent to both sides.
template <typename... Args>
void resample_channels(int channels, Args&&... args) {
    if (channels == 2) {
        resample<2>(std::forward<Args>(args)...);
    } else {
        resample<1>(std::forward<Args>(args)...);
    }
}

}  // namespace

AudioMixer& AudioMixer::get() {
    static AudioMixer mixer;
    return mixer;
}

// Room for the full number of voices is set aside here, so adding one later does not move the
// others while the lock is held.
AudioMixer::AudioMixer() {
    voices_.reserve(kMaxVoices);
    install_default_buses();
}

// Half volume gives about -6 dB. Written as a negated comparison so that nan, like zero and
// negative values, comes out as minus infinity.
double AudioMixer::linear_to_db(double linear) {
    if (!(linear > 0.0)) return -std::numeric_limits<double>::infinity();
    return 20.0 * std::log10(linear);
}

// Minus infinity gives exactly 0, so silence survives the trip through linear_to_db and back.
double AudioMixer::db_to_linear(double db) {
    if (std::isnan(db)) return 0.0;
    return std::pow(10.0, db / 20.0);
}

// --- output ---

void AudioMixer::mix(float* out, int frames) {
    std::lock_guard lock(mutex_);
    while (frames > 0) {
        // The bus buffers hold kBlockFrames frames, so a longer request is cut into blocks of at
        // most that size.
        const int n = std::min(frames, kBlockFrames);
        mix_block(out, n);
        out += static_cast<ptrdiff_t>(n) * 2;
        frames -= n;
    }
}

void AudioMixer::mix_block(float* out, int frames) {
    // Voices and buses add into these buffers, so the last block must be cleared out first.
    for (Bus& bus : buses_) std::fill_n(bus.buffer.begin(), frames * 2, 0.0f);
    for (Voice& voice : voices_) mix_voice(voice, frames);
    // Buses only send into earlier buses, so walking backwards gathers every bus before it sends.
    for (int b = static_cast<int>(buses_.size()) - 1; b >= 0; --b) {
        Bus& bus = buses_[b];
        bus.low_pass.process(bus.buffer.data(), frames);
        const float target = bus.mute ? 0.0f : static_cast<float>(db_to_linear(bus.volume_db));
        float gain = bus.last_gain;
        // Spreads a change of volume or mute over the whole block: muting a bus at gain 1 in a
        // block of 100 frames takes off 0.01 per frame.
        const float dg = (target - gain) / static_cast<float>(frames);
        float* into = b == 0 ? out : buses_[bus.send].buffer.data();
        const bool overwrite = b == 0;
        for (int i = 0; i < frames; ++i) {
            gain += dg;
            for (int c = 0; c < 2; ++c) {
                const float s = bus.buffer[i * 2 + c] * gain;
                // Only bus 0 replaces what is in its target and clamps; between the other buses
                // sums may go past 1 without being cut.
                into[i * 2 + c] = overwrite ? std::clamp(s, -1.0f, 1.0f) : into[i * 2 + c] + s;
            }
        }
        // Stores the target itself, so rounding in the ramp does not add up from block to block.
        bus.last_gain = target;
    }
    frames_mixed_ += static_cast<uint64_t>(frames);
}

// Adds one voice to its bus and moves its position on. A paused voice is left as it is, so it
// resumes at the same place.
void AudioMixer::mix_voice(Voice& voice, int frames) {
    if (voice.ended || voice.params.paused) return;
    const AudioStream& stream = *voice.stream;
    // Source frames per output frame: a 22050 Hz sound at pitch 2, mixed at 44100 Hz, steps by 1.
    const double step = math::clamp(voice.params.pitch_scale, kMinPitch, kMaxPitch) * stream.get_mix_rate() / mix_rate_;
    const auto gain = voice.stopping ? 0.0f : static_cast<float>(db_to_linear(voice.params.volume_db));
    const float target_left = gain * voice.params.gain_left;
    const float target_right = gain * voice.params.gain_right;
    // The first block starts at its full gain instead of ramping up, which would blunt the sound's
    // attack.
    if (voice.fresh) {
        voice.last_left = target_left;
        voice.last_right = target_right;
        voice.fresh = false;
    }
    float left = voice.last_left;
    float right = voice.last_right;
    // The ramp is laid over the whole block, even where a compressed sound is mixed in several
    // pieces; left and right carry on from piece to piece.
    const float dl = (target_left - left) / static_cast<float>(frames);
    const float dr = (target_right - right) / static_cast<float>(frames);
    // A voice whose bus number is not valid is heard on bus 0 instead of being dropped.
    float* out = buses_[valid_bus(voice.params.bus) ? voice.params.bus : 0].buffer.data();
    const auto count = static_cast<double>(stream.get_frame_count());
    const int channels = stream.get_channels();
    if (!voice.decoder) {
        resample_channels(channels, stream.data(), int64_t{0}, static_cast<int64_t>(stream.get_frame_count()), count,
                          voice.params.looping, voice.params.looping, voice.position, step, out, frames, left, right,
                          dl, dr, voice.ended);
    } else {
        // In pieces the window can hold, whatever the pitch.
        const int fit = std::max(1, static_cast<int>((kWindowFrames - 3) / step));
        for (int done = 0; done < frames && !voice.ended;) {
            const int n = std::min(frames - done, fit);
            const auto first = static_cast<int64_t>(voice.position);
            // Asks for one frame past the last one read, for the interpolation. From position 10.5
            // with step 2 and 100 frames, the last read is at 208 and the window must reach 209.
            fill_window(voice, first, static_cast<int64_t>(voice.position + step * (n - 1)) + 1);
            resample_channels(channels, voice.window.data(), voice.window_start, voice.window_frames, count,
                              voice.params.looping, false, voice.position, step, out + static_cast<ptrdiff_t>(done) * 2,
                              n, left, right, dl, dr, voice.ended);
            done += n;
            // Back into the first round of the loop, window and all.
            const auto whole = static_cast<int64_t>(stream.get_frame_count());
            // Position and window start go down together, so their distance stays right. With 1000
            // frames, position 1020 and window start 1005 become 20 and 5; while the window still
            // starts before the loop point, both are left to run past the end.
            while (voice.position >= count && voice.window_start >= whole) {
                voice.position -= count;
                voice.window_start -= whole;
            }
        }
    }
    voice.last_left = target_left;
    voice.last_right = target_right;
    // The block just mixed ramped down to 0, so the voice can now be removed without a click.
    if (voice.stopping) voice.ended = true;
}

// Makes the window cover the frames from first to last, as far as the decoder and the room allow.
// It only moves forward; going back takes seek_decoder. Frames still needed are shifted to the
// front and the rest is decoded behind them.
void AudioMixer::fill_window(Voice& voice, int64_t first, int64_t last) {
    const int channels = voice.stream->get_channels();
    int64_t drop = first - voice.window_start;
    if (drop > 0) {
        const int64_t keep = std::max<int64_t>(voice.window_frames - drop, 0);
        if (keep > 0) {
            std::memmove(voice.window.data(), voice.window.data() + drop * channels,
                         static_cast<size_t>(keep * channels) * sizeof(int16_t));
        }
        // What remains in drop was not decoded yet. For a window of 50 frames from 100, first 130
        // keeps 20 frames and leaves 0, while first 180 keeps none and leaves 30 to be decoded and
        // thrown away.
        drop -= voice.window_frames - keep;  // frames to skip beyond what was decoded
        voice.window_frames = keep;
        voice.window_start = first - drop;
    }
    bool restarted = false;
    while (voice.window_start + voice.window_frames <= last || drop > 0) {
        const int64_t room = kWindowFrames - voice.window_frames;
        if (room <= 0) break;
        const int got = voice.decoder->read(voice.window.data() + voice.window_frames * channels, static_cast<int>(room));
        if (got == 0) {
            // The end of the file: a loop reads on from the start, once per fill.
            if (!voice.params.looping || restarted || !voice.decoder->seek(0)) break;
            // Guards against spinning: if the decoder gives nothing right after going back to the
            // start, the next pass breaks out. Any frames read clear the flag, so a loop shorter
            // than the window can go round several times.
            restarted = true;
            continue;
        }
        restarted = false;
        voice.window_frames += got;
        if (drop > 0) {  // skipping forward: throw away what lies before `first`
            // One read may bring fewer frames than there are to skip, so the skipping can take
            // several passes.
            const int64_t thrown = std::min<int64_t>(drop, voice.window_frames);
            voice.window_frames -= thrown;
            std::memmove(voice.window.data(), voice.window.data() + thrown * channels,
                         static_cast<size_t>(voice.window_frames * channels) * sizeof(int16_t));
            voice.window_start += thrown;
            drop -= thrown;
        }
    }
}

// Empties the window and moves the decoder to the given frame, so the next fill starts from there.
// A sound held whole has no decoder and needs only its position changed.
void AudioMixer::seek_decoder(Voice& voice, int64_t frame) {
    if (!voice.decoder) return;
    voice.window_start = frame;
    voice.window_frames = 0;
    if (voice.decoder->seek(frame)) return;
    // The decoder would read on from wherever it stood, out of step with the voice's place:
    // a damaged file ends the sound rather than playing the wrong part of it.
    Log::warning("Could not find the place asked for in the sound " + voice.stream->get_name() + "; it stops");
    voice.ended = true;
}

void AudioMixer::set_mix_rate(int rate) {
    std::lock_guard lock(mutex_);
    if (rate <= 0) return;
    mix_rate_ = rate;
    // The filters are set up for a given rate, so each one gets its old cutoff again with the new
    // rate.
    for (Bus& bus : buses_) bus.low_pass.set_cutoff(bus.low_pass.get_cutoff(), rate);
}

int AudioMixer::get_mix_rate() const {
    std::lock_guard lock(mutex_);
    return mix_rate_;
}

double AudioMixer::get_time() const {
    std::lock_guard lock(mutex_);
    return static_cast<double>(frames_mixed_) / mix_rate_;
}

// --- buses ---

void AudioMixer::install_default_buses() {
    buses_.clear();
    for (const BusLayout& layout : kDefaultBuses) add_bus_locked(layout.name, layout.send);
    buses_[kIndoorsBus].low_pass.set_cutoff(kIndoorsCutoffHz, mix_rate_);
}

// Expects mutex_ to be held, except in the constructor. Returns -1 when the buses are full, the
// name is empty or taken, or the send does not point to an earlier bus. The first bus ignores its
// send and gets -1.
int AudioMixer::add_bus_locked(const std::string& name, int send) {
    const int index = static_cast<int>(buses_.size());
    if (index >= kMaxBuses || name.empty()) return -1;
    if (index > 0 && (send < 0 || send >= index)) return -1;
    for (const Bus& bus : buses_) {
        if (bus.name == name) return -1;
    }
    Bus bus;
    bus.name = name;
    bus.send = index == 0 ? -1 : send;
    // Allocated at full block size here, so mixing only has to fill it.
    bus.buffer.assign(static_cast<size_t>(kBlockFrames) * 2, 0.0f);
    buses_.push_back(std::move(bus));
    return index;
}

int AudioMixer::add_bus(const std::string& name, int send) {
    std::lock_guard lock(mutex_);
    const int index = add_bus_locked(name, send);
    if (index < 0) Log::error("Could not add the audio bus '" + name + "'");
    return index;
}

int AudioMixer::get_bus_count() const {
    std::lock_guard lock(mutex_);
    return static_cast<int>(buses_.size());
}

int AudioMixer::get_bus_index(const std::string& name) const {
    std::lock_guard lock(mutex_);
    for (size_t i = 0; i < buses_.size(); ++i) {
        if (buses_[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

std::string AudioMixer::get_bus_name(int bus) const {
    std::lock_guard lock(mutex_);
    return valid_bus(bus) ? buses_[bus].name : std::string();
}

int AudioMixer::get_bus_send(int bus) const {
    std::lock_guard lock(mutex_);
    return valid_bus(bus) ? buses_[bus].send : -1;
}

void AudioMixer::set_bus_volume_db(int bus, double db) {
    std::lock_guard lock(mutex_);
    // Minus infinity is let through as silence; only nan is turned away.
    if (valid_bus(bus) && !std::isnan(db)) buses_[bus].volume_db = db;
}

double AudioMixer::get_bus_volume_db(int bus) const {
    std::lock_guard lock(mutex_);
    return valid_bus(bus) ? buses_[bus].volume_db : 0.0;
}

// Takes no lock itself, because set_bus_volume_db does.
void AudioMixer::set_bus_volume_linear(int bus, double linear) { set_bus_volume_db(bus, linear_to_db(linear)); }

void AudioMixer::set_bus_mute(int bus, bool mute) {
    std::lock_guard lock(mutex_);
    if (valid_bus(bus)) buses_[bus].mute = mute;
}

bool AudioMixer::is_bus_mute(int bus) const {
    std::lock_guard lock(mutex_);
    return valid_bus(bus) && buses_[bus].mute;
}

void AudioMixer::set_bus_low_pass(int bus, double cutoff_hz) {
    std::lock_guard lock(mutex_);
    if (!valid_bus(bus)) return;
    buses_[bus].low_pass.set_cutoff(cutoff_hz, mix_rate_);
    buses_[bus].low_pass.reset();
}

double AudioMixer::get_bus_low_pass(int bus) const {
    std::lock_guard lock(mutex_);
    // A filter that is switched off reads as 0, whatever cutoff it still holds.
    return valid_bus(bus) && buses_[bus].low_pass.is_enabled() ? buses_[bus].low_pass.get_cutoff() : 0.0;
}

// --- voices ---

AudioMixer::Voice* AudioMixer::find(VoiceId voice) {
    if (voice == 0) return nullptr;
    for (Voice& v : voices_) {
        if (v.id == voice) return &v;
    }
    return nullptr;
}

const AudioMixer::Voice* AudioMixer::find(VoiceId voice) const {
    if (voice == 0) return nullptr;
    for (const Voice& v : voices_) {
        if (v.id == voice) return &v;
    }
    return nullptr;
}

// Needs the lock held. The position is in seconds of the source at its own rate, so pitch does not
// enter into it: frame 22050 of a 44100 Hz sound is 0.5.
AudioVoiceInfo AudioMixer::info_of(const Voice& voice) const {
    AudioVoiceInfo info;
    info.id = voice.id;
    info.stream = voice.stream->get_name();
    info.bus = buses_[valid_bus(voice.params.bus) ? voice.params.bus : 0].name;
    info.volume_db = voice.params.volume_db;
    info.pitch_scale = voice.params.pitch_scale;
    info.position = voice.position / voice.stream->get_mix_rate();
    info.started_at = voice.started_at;
    info.looping = voice.params.looping;
    info.paused = voice.params.paused;
    return info;
}

VoiceId AudioMixer::start_voice(std::shared_ptr<const AudioStream> stream, double from_seconds,
                                const AudioVoiceParams& params, AudioVoiceOwner* owner) {
    if (!stream || stream->get_frame_count() == 0) return 0;
    // Opening a decoder reads the file's headers: done before taking the lock.
    std::unique_ptr<OggDecoder> decoder;
    // A compressed sound whose decoder cannot be opened is refused with 0, the same answer as for
    // a missing or empty sound.
    if (stream->is_compressed()) {
        decoder = stream->open_decoder();
        if (!decoder) return 0;
    }
    AudioVoiceInfo info;
    {
        std::lock_guard lock(mutex_);
        // Fading voices, and ended ones not yet collected by dispatch_finished, still count
        // towards the limit.
        if (static_cast<int>(voices_.size()) >= kMaxVoices) {
            Log::warning("Every sound voice is busy; " + stream->get_name() + " is not played");
            return 0;
        }
        const double frames = static_cast<double>(stream->get_frame_count());
        Voice voice;
        voice.id = next_id_++;
        voice.stream = std::move(stream);
        voice.params = params;
        voice.owner = owner;
        // Held to the largest value below the frame count, so cutting it to a whole number gives
        // at most the last frame. For 44100 frames at 44100 Hz, a start at 5 seconds lands just
        // under 44100 and reads frame 44099; negative times and nan start at 0.
        voice.position = std::clamp(std::isnan(from_seconds) ? 0.0 : from_seconds * voice.stream->get_mix_rate(), 0.0,
                                    std::nextafter(frames, 0.0));
        voice.started_at = static_cast<double>(frames_mixed_) / mix_rate_;
        if (decoder) {
            voice.decoder = std::move(decoder);
            voice.window.assign(static_cast<size_t>(kWindowFrames) * static_cast<size_t>(voice.stream->get_channels()), 0);
            // If this fails, the voice is still added, already ended, and its owner hears of it
            // through dispatch_finished.
            seek_decoder(voice, static_cast<int64_t>(voice.position));
        }
        voices_.push_back(std::move(voice));
        info = info_of(voices_.back());
    }
    // Sent after the lock is released and from a copy, since the voice may be gone by the time a
    // handler runs.
    voice_started.emit(info);
    return info.id;
}

void AudioMixer::update_voice(VoiceId voice, const AudioVoiceParams& params) {
    std::lock_guard lock(mutex_);
    // Replaces the whole set of parameters. The next block ramps to the new gains, and an unknown
    // or stopped voice is ignored.
    if (Voice* v = find(voice)) v->params = params;
}

// Moves a voice within its sound, clamped as in start_voice, except that nan leaves it where it
// is. An ended voice is not brought back to life.
void AudioMixer::seek_voice(VoiceId voice, double seconds) {
    std::lock_guard lock(mutex_);
    Voice* v = find(voice);
    if (!v || std::isnan(seconds)) return;
    const double frames = static_cast<double>(v->stream->get_frame_count());
    v->position = std::clamp(seconds * v->stream->get_mix_rate(), 0.0, std::nextafter(frames, 0.0));
    seek_decoder(*v, static_cast<int64_t>(v->position));
}

void AudioMixer::stop_voice(VoiceId voice) {
    // Declared before the lock, so it is destroyed after it: if this was the last reference, the
    // sound is freed with the mutex released.
    std::shared_ptr<const AudioStream> released;
    std::lock_guard lock(mutex_);
    for (auto it = voices_.begin(); it != voices_.end(); ++it) {
        // Fading voices carry id 0, so a call with 0 must not match them.
        if (it->id != voice || voice == 0) continue;
        if (it->fresh || it->ended || it->params.paused) {
            // Not heard yet, or not sounding: it can go at once.
            released = std::move(it->stream);
            voices_.erase(it);
        } else {
            // Cut off mid-wave, a sound clicks; it fades out over the next block instead.
            it->stopping = true;
            // From here on the id no longer finds this voice, so it cannot be paused or changed
            // during its fade, and its owner is not told when it ends.
            it->id = 0;
            it->owner = nullptr;
        }
        return;
    }
}

bool AudioMixer::is_voice_playing(VoiceId voice) const {
    std::lock_guard lock(mutex_);
    const Voice* v = find(voice);
    // A paused voice still counts as playing; a stopped one does not, even while it fades.
    return v && !v->ended;
}

double AudioMixer::get_voice_position(VoiceId voice) const {
    std::lock_guard lock(mutex_);
    const Voice* v = find(voice);
    return v ? v->position / v->stream->get_mix_rate() : 0.0;
}

std::vector<AudioVoiceInfo> AudioMixer::get_active_voices() const {
    std::lock_guard lock(mutex_);
    std::vector<AudioVoiceInfo> list;
    for (const Voice& v : voices_) {
        if (!v.ended && !v.stopping) list.push_back(info_of(v));
    }
    return list;
}

// --- the game thread's share ---

void AudioMixer::add_owner(AudioVoiceOwner* owner) { owners_.insert(owner); }

// The voices may keep the pointer, but it is called only after being looked up in this set, so an
// owner must be removed before it is destroyed.
void AudioMixer::remove_owner(AudioVoiceOwner* owner) { owners_.erase(owner); }

void AudioMixer::refresh_owners() {
    // Walks a copy, because refresh_voice may add or remove owners. The lookup before each call
    // leaves out those removed on the way, and new ones wait for the next refresh.
    const std::vector<AudioVoiceOwner*> snapshot(owners_.begin(), owners_.end());
    for (AudioVoiceOwner* owner : snapshot) {
        if (owners_.count(owner)) owner->refresh_voice();
    }
}

// Removes the ended voices under the lock and calls their owners after it, so a handler can start
// or stop sounds without meeting the held mutex.
void AudioMixer::dispatch_finished() {
    std::vector<std::pair<VoiceId, AudioVoiceOwner*>> done;
    // Keeps the sounds alive past the locked block, so the last reference to one is not dropped
    // while mixing waits.
    std::vector<std::shared_ptr<const AudioStream>> released;
    {
        std::lock_guard lock(mutex_);
        for (auto it = voices_.begin(); it != voices_.end();) {
            if (it->ended) {
                done.emplace_back(it->id, it->owner);
                released.push_back(std::move(it->stream));
                it = voices_.erase(it);
            } else {
                ++it;
            }
        }
    }
    // A handler may free other players; only owners still here hear of their voices.
    for (const auto& [id, owner] : done) {
        if (owner && owners_.count(owner)) owner->voice_finished(id);
    }
}

// Goes back to the default buses, rate and listener. The voices are dropped without telling their
// owners, and the owners stay registered. Ids keep counting up, so an old one cannot match a voice
// started later.
void AudioMixer::reset() {
    std::vector<Voice> old;
    {
        std::lock_guard lock(mutex_);
        // The old voices move out under the lock and are destroyed when the function returns, with
        // the lock already released. The swapped-in list is empty, so its room has to be reserved
        // again.
        old.swap(voices_);
        voices_.reserve(kMaxVoices);
        mix_rate_ = kDefaultMixRate;
        frames_mixed_ = 0;
        install_default_buses();
    }
    listener_ = {kDefaultListenerX, kDefaultListenerY};
    pan_half_width_ = kDefaultPanHalfWidth;
    voice_started.disconnect_all();
}

}  // namespace qm
