/*
 * Turns a source's place relative to the listener into a left and a right gain, which
 * place_voice() writes into the voice's parameters.
 */
#include "engine/audio/AudioStreamPlayer2D.h"

#include <algorithm>
#include <cmath>

namespace qm {

AudioStreamPlayer2D::AudioStreamPlayer2D(std::string name) : AudioPlayerBase<Node2D>(std::move(name)) {}

// Zero, negative and NaN values are ignored, since gains_for() divides by this distance.
void AudioStreamPlayer2D::set_max_distance(double pixels) {
    if (pixels > 0.0) max_distance_ = pixels;
}

// The exponent must stay above zero: pow(0, 0) is 1, which would make sounds beyond the maximum
// distance fully loud.
void AudioStreamPlayer2D::set_attenuation(double exponent) {
    if (exponent > 0.0) attenuation_ = exponent;
}

void AudioStreamPlayer2D::gains_for(const Vector2& offset, double pan_half_width, double max_distance,
                                    double attenuation, float& left, float& right) {
    const double distance = offset.length();
    // With a maximum of 2000 pixels, a source 500 pixels away has a reach of 0.75; an attenuation
    // of 2 turns that into a loudness of 0.5625.
    const double reach = std::clamp(1.0 - distance / max_distance, 0.0, 1.0);
    const double loudness = std::pow(reach, attenuation);
    // Balance panning: the nearer side stays at full loudness, the far side fades.
    const double pan = std::clamp(offset.x / pan_half_width, -1.0, 1.0);
    const double far_side = 1.0 - std::fabs(pan) * (1.0 - AudioMixer::kMinSideGain);
    left = static_cast<float>(loudness * (pan > 0.0 ? far_side : 1.0));
    right = static_cast<float>(loudness * (pan < 0.0 ? far_side : 1.0));
}

void AudioStreamPlayer2D::place_voice(AudioVoiceParams& params) const {
    const AudioMixer& mixer = AudioMixer::get();
    gains_for(get_global_position() - mixer.get_listener_position(), mixer.get_listener_pan_half_width(),
              max_distance_, attenuation_, params.gain_left, params.gain_right);
}

}  // namespace qm
