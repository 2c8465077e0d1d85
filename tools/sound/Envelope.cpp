/*
 * Computes an envelope's total length and its level at any moment, choosing the stage from the
 * elapsed time and returning zero outside the sound's life.
 */
#include "tools/sound/Envelope.h"

#include <algorithm>
#include <cmath>

namespace qm::sound {

namespace {
// e^-6.9 is -60 dB: the fall of a decay or release reaches it at its end.
constexpr double FALL = 6.9;
constexpr double END_FADE = 0.004;
}  // namespace

double Envelope::length() const {
    // Without sustain, hold and release are ignored, even when they are set.
    if (sustain <= 0.0) return attack + decay;
    return attack + decay + hold + release;
}

double Envelope::at(double t) const {
    const double total = length();
    if (t < 0.0 || t >= total) return 0.0;
    double level;
    if (t < attack) {
        level = t / attack;
    } else if (t < attack + decay || sustain <= 0.0) {
        // A zero decay counts as already finished, which avoids dividing by zero.
        const double d = decay > 0.0 ? (t - attack) / decay : 1.0;
        level = sustain + (1.0 - sustain) * std::exp(-FALL * d);
    } else if (t < attack + decay + hold) {
        level = sustain;
    } else {
        const double r = (t - attack - decay - hold) / std::max(release, 1e-6);
        level = sustain * std::exp(-FALL * r);
    }
    const double left = total - t;
    // Scales whatever stage is playing, so halfway through the last 4 ms the level is halved.
    if (left < END_FADE) level *= left / END_FADE;
    return level;
}

}  // namespace qm::sound
