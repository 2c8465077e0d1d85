/*
 * Turns a filter shape, cutoff, Q and gain into normalised coefficients, then runs samples through
 * them in place; the delay state carries over from one call to the next until it is reset.
 */
#include "tools/sound/Biquad.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/sound/Clip.h"

namespace qm::sound {

void Biquad::set(Type type, double cutoff, double q, double gain_db) {
    // At 44100 Hz this holds the cutoff between 10 and 19845 Hz, short of half the sample rate,
    // where sin(w) and with it alpha would fall to zero.
    const double f = std::clamp(cutoff, 10.0, Clip::RATE * 0.45);
    const double w = 2.0 * std::numbers::pi * f / Clip::RATE;
    const double cw = std::cos(w);
    const double alpha = std::sin(w) / (2.0 * std::max(q, 0.05));
    double b0 = 1.0, b1 = 0.0, b2 = 0.0, a0 = 1.0, a1 = 0.0, a2 = 0.0;
    switch (type) {
    case Type::LowPass:
        b0 = b2 = (1.0 - cw) / 2.0;
        b1 = 1.0 - cw;
        a0 = 1.0 + alpha;
        a1 = -2.0 * cw;
        a2 = 1.0 - alpha;
        break;
    case Type::HighPass:
        b0 = b2 = (1.0 + cw) / 2.0;
        b1 = -(1.0 + cw);
        a0 = 1.0 + alpha;
        a1 = -2.0 * cw;
        a2 = 1.0 - alpha;
        break;
    case Type::BandPass:  // peak gain 1 at the centre
        b0 = alpha;
        b2 = -alpha;
        a0 = 1.0 + alpha;
        a1 = -2.0 * cw;
        a2 = 1.0 - alpha;
        break;
    case Type::Peak: {
        const double a = std::pow(10.0, gain_db / 40.0);
        b0 = 1.0 + alpha * a;
        b1 = -2.0 * cw;
        b2 = 1.0 - alpha * a;
        a0 = 1.0 + alpha / a;
        a1 = -2.0 * cw;
        a2 = 1.0 - alpha / a;
        break;
    }
    }
    // The recurrence in process has no a0 term, so every coefficient is divided by it here.
    b0_ = b0 / a0;
    b1_ = b1 / a0;
    b2_ = b2 / a0;
    a1_ = a1 / a0;
    a2_ = a2 / a0;
}

void Biquad::run(std::span<float> samples, bool circular) {
    // The settling turn reads copies and drops the output; only the filter state it leaves behind
    // matters to the pass that writes.
    if (circular)
        for (float s : samples) process(s);
    for (float& s : samples) s = process(s);
}

}  // namespace qm::sound
