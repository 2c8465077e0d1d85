#pragma once
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/audio/AudioStream.h"
#include "engine/audio/AudioVoiceOwner.h"
#include "engine/audio/AudioVoiceParams.h"
#include "engine/audio/LowPassFilter.h"
#include "engine/core/Signal.h"
#include "engine/core/Vector2.h"

namespace qm {

// What one voice is playing, for the debug tools and the tests.
struct AudioVoiceInfo {
    VoiceId id = 0;
    std::string stream;
    std::string bus;
    double volume_db = 0.0;
    double pitch_scale = 1.0;
    // Seconds into the stream.
    double position = 0.0;
    // Seconds of mixed sound when the play started.
    double started_at = 0.0;
    bool looping = false;
    bool paused = false;
};

// The game's mixer: voices play streams at their own volume and pitch into buses; each bus
// has a volume, a mute switch, an optional low-pass and sends into an earlier bus, down to the
// master bus, which is the output. Pitch is changed per voice by resampling.
//
// The sound device's thread calls `mix`; everything else is called from the game thread. One
// lock guards the voices and buses; the game thread holds it only for short changes, and the
// device thread never frees or allocates under it.
class AudioMixer {
public:
    static constexpr int kDefaultMixRate = 48000;
    // The largest block mixed in one go; longer requests are mixed in pieces.
    static constexpr int kBlockFrames = 1024;
    static constexpr int kMaxVoices = 256;
    static constexpr int kMaxBuses = 16;
    // Frames a compressed voice keeps decoded ahead of its position.
    static constexpr int kWindowFrames = 4096;
    // The muffling of the "Indoors" bus: sounds heard through the walls of the house.
    static constexpr double kIndoorsCutoffHz = 700.0;
    // The listener until a camera says otherwise: the centre of the 1280 x 720 screen, and a
    // sound at the screen's edge (640 pixels to the side) heard at one side only.
    static constexpr double kDefaultListenerX = 640.0;
    static constexpr double kDefaultListenerY = 360.0;
    static constexpr double kDefaultPanHalfWidth = 640.0;
    // The quieter side of a sound at the edge of the screen keeps this share.
    static constexpr double kMinSideGain = 0.25;

    static AudioMixer& get();

    // 20 x log10(v); 0 or less is silence (minus infinity).
    static double linear_to_db(double linear);
    static double db_to_linear(double db);

    // --- output ---
    // Fills `frames` interleaved stereo frames at the mix rate.
    void mix(float* out, int frames);
    void set_mix_rate(int rate);
    int get_mix_rate() const;
    // Seconds of sound mixed since the start.
    double get_time() const;

    // --- buses (0 "Master", 1 "Music", 2 "SFX", 3 "Ambience", 4 "Indoors") ---
    int get_bus_count() const;
    // -1 when no bus has that name.
    int get_bus_index(const std::string& name) const;
    std::string get_bus_name(int bus) const;
    // A new bus sending into `send` (an earlier bus); -1 when the name is taken, the send is not
    // an earlier bus or there are too many buses.
    int add_bus(const std::string& name, int send);
    int get_bus_send(int bus) const;
    void set_bus_volume_db(int bus, double db);
    double get_bus_volume_db(int bus) const;
    // A volume of 0 to 1 set as 20 x log10(v) dB; 0 silences the bus.
    void set_bus_volume_linear(int bus, double linear);
    void set_bus_mute(int bus, bool mute);
    bool is_bus_mute(int bus) const;
    // A low-pass on what goes through the bus; 0 turns it off.
    void set_bus_low_pass(int bus, double cutoff_hz);
    double get_bus_low_pass(int bus) const;

    // --- voices ---
    // Starts `stream` from `from_seconds`. 0 (no voice) when there is nothing to play or every
    // voice is busy.
    VoiceId start_voice(std::shared_ptr<const AudioStream> stream, double from_seconds, const AudioVoiceParams& params,
                        AudioVoiceOwner* owner);
    void update_voice(VoiceId voice, const AudioVoiceParams& params);
    void seek_voice(VoiceId voice, double seconds);
    void stop_voice(VoiceId voice);
    // Sounding or paused, and not yet at its end.
    bool is_voice_playing(VoiceId voice) const;
    // Seconds into the stream; 0 for an unknown voice.
    double get_voice_position(VoiceId voice) const;
    std::vector<AudioVoiceInfo> get_active_voices() const;

    // --- the game thread's share of the work (the audio server calls these each frame) ---
    void add_owner(AudioVoiceOwner* owner);
    void remove_owner(AudioVoiceOwner* owner);
    void refresh_owners();
    // Tells the owners of voices that played to their end.
    void dispatch_finished();

    // The ears of positional sounds: the centre of the world the camera shows, and half its
    // width (a sound that far to the side is heard at that side only).
    void set_listener_position(const Vector2& position) { listener_ = position; }
    const Vector2& get_listener_position() const { return listener_; }
    void set_listener_pan_half_width(double pixels) { if (pixels > 0.0) pan_half_width_ = pixels; }
    double get_listener_pan_half_width() const { return pan_half_width_; }

    // Back to the start: no voices, the five buses at 0 dB, the listener at the screen's centre.
    void reset();

    // A voice started (for the tests and the debug tools: what plays, when and where).
    Signal<const AudioVoiceInfo&> voice_started;

private:
    AudioMixer();

    struct Voice {
        VoiceId id = 0;
        std::shared_ptr<const AudioStream> stream;
        // A compressed stream's own decoder and the frames it has decoded, from
        // `window_start` on. Frames count on past the end of a loop, so a loop's end and
        // start sit side by side in the window.
        std::unique_ptr<OggDecoder> decoder;
        std::vector<int16_t> window;
        int64_t window_start = 0;
        int64_t window_frames = 0;
        AudioVoiceParams params;
        AudioVoiceOwner* owner = nullptr;
        double position = 0.0;  // in stream frames
        double started_at = 0.0;
        // The gains used at the end of the last block; changes ramp from these.
        float last_left = 0.0f;
        float last_right = 0.0f;
        bool fresh = true;
        bool ended = false;
        // Stopped: fades out over one block, then goes (it has no id or owner any more).
        bool stopping = false;
    };
    struct Bus {
        std::string name;
        int send = -1;
        double volume_db = 0.0;
        bool mute = false;
        float last_gain = 1.0f;
        LowPassFilter low_pass;
        std::vector<float> buffer;
    };

    void mix_block(float* out, int frames);
    void mix_voice(Voice& voice, int frames);
    // Decodes until the window holds the frames from `first` to `last` (as far as it can).
    static void fill_window(Voice& voice, int64_t first, int64_t last);
    static void seek_decoder(Voice& voice, int64_t frame);
    void install_default_buses();
    int add_bus_locked(const std::string& name, int send);
    Voice* find(VoiceId voice);
    const Voice* find(VoiceId voice) const;
    AudioVoiceInfo info_of(const Voice& voice) const;
    bool valid_bus(int bus) const { return bus >= 0 && bus < static_cast<int>(buses_.size()); }

    mutable std::mutex mutex_;
    std::vector<Voice> voices_;
    std::vector<Bus> buses_;
    std::unordered_set<AudioVoiceOwner*> owners_;
    int mix_rate_ = kDefaultMixRate;
    uint64_t frames_mixed_ = 0;
    VoiceId next_id_ = 1;
    Vector2 listener_{kDefaultListenerX, kDefaultListenerY};
    double pan_half_width_ = kDefaultPanHalfWidth;
};

}  // namespace qm
