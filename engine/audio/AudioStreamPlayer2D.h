#pragma once
#include <string>

#include "engine/audio/AudioPlayerBase.h"
#include "engine/core/Node2D.h"

namespace qm {

// A sound placed in the world: it grows quieter with the distance from the listener (the
// camera) and comes from the listener's left or right.
class AudioStreamPlayer2D : public AudioPlayerBase<Node2D> {
public:
    static constexpr double kDefaultMaxDistance = 2000.0;

    explicit AudioStreamPlayer2D(std::string name = "AudioStreamPlayer2D");

    // Beyond this many pixels the sound is not heard.
    void set_max_distance(double pixels);
    double get_max_distance() const { return max_distance_; }
    // The curve of the fall-off: 1 linear, higher falls faster near the source.
    void set_attenuation(double exponent);
    double get_attenuation() const { return attenuation_; }

    // The per-side gains for a source at `offset` from the listener.
    static void gains_for(const Vector2& offset, double pan_half_width, double max_distance, double attenuation,
                          float& left, float& right);

protected:
    void place_voice(AudioVoiceParams& params) const override;

private:
    double max_distance_ = kDefaultMaxDistance;
    double attenuation_ = 1.0;
};

}  // namespace qm
