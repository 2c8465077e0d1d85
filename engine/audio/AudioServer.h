#pragma once
#include <SDL.h>

#include <functional>
#include <optional>
#include <vector>

#include "engine/core/FrameServer.h"
#include "engine/core/Rect2.h"

namespace qm {

// Brings the mixer to a sound device. With a window the system's sound device pulls the mix
// from its own thread; headless runs (and runs where no device opens) use a null device that
// mixes as much sound as the frame's time covers and throws it away, so plays still advance,
// end and report their end exactly as they would be heard. Once a frame, after the nodes'
// updates, it puts the listener at the centre of what the player sees, brings each player's
// pause state and placement up to date and tells players whose sound ended.
class AudioServer : public FrameServer {
public:
    // What the device is asked for.
    static constexpr int kDeviceRate = 48000;
    static constexpr int kDeviceFrames = 512;

    // The world the player sees (the current camera's view), or nothing to keep the listener
    // where it is.
    using ListenerSource = std::function<std::optional<Rect2>(SceneTree&)>;

    explicit AudioServer(bool headless, ListenerSource listener = nullptr);
    ~AudioServer() override;
    AudioServer(const AudioServer&) = delete;
    AudioServer& operator=(const AudioServer&) = delete;

    void end_frame(SceneTree& tree) override;

    // Whether a real sound device plays the mix.
    bool has_device() const { return device_ != 0; }
    // Mixes `seconds` of sound into the void (the null device's frame).
    void advance(double seconds);

private:
    static void SDLCALL device_callback(void* user, Uint8* stream, int bytes);
    bool open_device();
    // The frame's unscaled length from the tree's clock.
    double frame_seconds(const SceneTree& tree);

    ListenerSource listener_;
    SDL_AudioDeviceID device_ = 0;
    bool subsystem_ = false;
    std::vector<float> scratch_;
    double pending_frames_ = 0.0;
    double last_elapsed_ = 0.0;
};

}  // namespace qm
