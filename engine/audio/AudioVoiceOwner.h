#pragma once
#include <cstdint>

namespace qm {

using VoiceId = uint64_t;

// A sound player as the mixer sees it. The mixer calls these on the game thread only.
class AudioVoiceOwner {
public:
    virtual ~AudioVoiceOwner() = default;
    // The voice played to its end (one-shot plays only).
    virtual void voice_finished(VoiceId voice) = 0;
    // Once a frame: bring the voice's pause state and placement up to date.
    virtual void refresh_voice() = 0;
};

}  // namespace qm
