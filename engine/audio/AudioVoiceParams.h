#pragma once

namespace qm {

// How one voice sounds; the player that owns it changes these while it plays.
struct AudioVoiceParams {
    double volume_db = 0.0;
    // 2.0 plays an octave up in half the time.
    double pitch_scale = 1.0;
    int bus = 0;
    bool looping = false;
    bool paused = false;
    // Per-side gains of positional sounds (1, 1 for sounds heard everywhere alike).
    float gain_left = 1.0f;
    float gain_right = 1.0f;

    bool operator==(const AudioVoiceParams&) const = default;
};

}  // namespace qm
