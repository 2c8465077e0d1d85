/*
 * Drives the mixer's output and its once-a-frame work. With an SDL device, the device's thread
 * pulls sound through `device_callback`; without one, `end_frame` mixes the frame's length into a
 * scratch buffer that nobody hears, so plays still advance and finish.
 */
#include "engine/audio/AudioServer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/audio/AudioMixer.h"
#include "engine/core/Log.h"
#include "engine/core/MathUtils.h"
#include "engine/core/SceneTree.h"

namespace qm {

namespace {
// A frame is at most this long for the null device, as for the frame loop.
constexpr double kMaxFrameSeconds = 0.25;
// The frame length when the game's clock is stopped (time scale 0).
constexpr double kStoppedClockFrame = 1.0 / 60.0;
}  // namespace

AudioServer::AudioServer(bool headless, ListenerSource listener) : listener_(std::move(listener)) {
    // Two floats per stereo frame, enough for the largest piece `advance` asks for.
    scratch_.assign(static_cast<size_t>(AudioMixer::kBlockFrames) * 2, 0.0f);
    if (!headless && !open_device()) Log::warning("No sound device: the game runs silent");
}

AudioServer::~AudioServer() {
    // The device closes first, which ends the callbacks, and only then the subsystem, which may be
    // up even when no device opened.
    if (device_) SDL_CloseAudioDevice(device_);
    if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool AudioServer::open_device() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::error(std::string("Sound could not start: ") + SDL_GetError());
        return false;
    }
    subsystem_ = true;
    SDL_AudioSpec want{};
    want.freq = kDeviceRate;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = kDeviceFrames;
    want.callback = &AudioServer::device_callback;
    want.userdata = this;
    SDL_AudioSpec have{};
    // Only the rate may differ from the request, so the callback can rely on stereo floats.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (device_ == 0) {
        Log::error(std::string("The sound device could not be opened: ") + SDL_GetError());
        return false;
    }
    AudioMixer::get().set_mix_rate(have.freq);
    // SDL opens devices paused; starting after the rate is set means the first callback already
    // mixes at it.
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

void SDLCALL AudioServer::device_callback(void* /*user*/, Uint8* stream, int bytes) {
    AudioMixer::get().mix(reinterpret_cast<float*>(stream), bytes / static_cast<int>(sizeof(float) * 2));
}

double AudioServer::frame_seconds(const SceneTree& tree) {
    const double now = tree.get_elapsed();
    // A new tree starts its clock again from 0.
    const double scaled = now >= last_elapsed_ ? now - last_elapsed_ : now;
    last_elapsed_ = now;
    const double scale = tree.get_time_scale();
    // Sound keeps real time whatever the game's time scale.
    const double seconds = scale > 0.0 ? scaled / scale : kStoppedClockFrame;
    return math::clamp(seconds, 0.0, kMaxFrameSeconds);  // NaN (a broken clock) plays nothing
}

void AudioServer::advance(double seconds) {
    AudioMixer& mixer = AudioMixer::get();
    pending_frames_ += std::max(seconds, 0.0) * mixer.get_mix_rate();
    auto frames = static_cast<long long>(std::floor(pending_frames_));
    // Carries the fraction over: 48.48 frames mix 48 and leave 0.48 for the next call, so rounding
    // doesn't add up to drift.
    pending_frames_ -= static_cast<double>(frames);
    while (frames > 0) {
        // At 48000 Hz, 0.25 s is 12000 frames: eleven pieces of 1024 and one of 736.
        const int n = static_cast<int>(std::min<long long>(frames, AudioMixer::kBlockFrames));
        mixer.mix(scratch_.data(), n);
        frames -= n;
    }
}

void AudioServer::end_frame(SceneTree& tree) {
    AudioMixer& mixer = AudioMixer::get();
    if (listener_) {
        // Without a view the listener stays where it was.
        if (const std::optional<Rect2> view = listener_(tree)) {
            mixer.set_listener_position(view->center());
            mixer.set_listener_pan_half_width(view->size.x * 0.5);
        }
    }
    // Comes after the listener has moved and before mixing, so players place their voices by this
    // frame's view.
    mixer.refresh_owners();
    const double seconds = frame_seconds(tree);
    if (!device_) advance(seconds);
    // Runs last, so a voice that ended in the mixing above is reported in the same frame, on the
    // game thread.
    mixer.dispatch_finished();
}

}  // namespace qm
