/*
 * Computes the coefficients of a biquad low-pass and runs it over stereo sound in place. The
 * history carries over from one process() call to the next, so a signal cut into blocks is
 * filtered without seams.
 */
#include "engine/audio/LowPassFilter.h"

#include <cmath>

namespace qm {

namespace {
constexpr double kPi = 3.14159265358979323846;
// Butterworth: flat pass band, no resonant bump at the cut-off.
constexpr double kQ = 0.7071067811865476;
}  // namespace

void LowPassFilter::set_cutoff(double cutoff_hz, int mix_rate) {
    cutoff_ = cutoff_hz;
    // The cut-off must lie below half the mix rate, the highest frequency the signal can hold; at
    // or above it the filter is off.
    enabled_ = cutoff_hz > 0.0 && mix_rate > 0 && cutoff_hz < mix_rate * 0.5;
    if (!enabled_) return;
    const double w0 = 2.0 * kPi * cutoff_hz / mix_rate;
    const double alpha = std::sin(w0) / (2.0 * kQ);
    const double cosw = std::cos(w0);
    // Dividing everything by a0 saves a division per sample. For 12000 Hz at 48000 Hz, b0 is about
    // 0.293, b1 0.586, a1 0 and a2 0.172, so a constant signal passes at gain 1.
    const double a0 = 1.0 + alpha;
    b0_ = static_cast<float>((1.0 - cosw) / 2.0 / a0);
    b1_ = static_cast<float>((1.0 - cosw) / a0);
    b2_ = b0_;
    a1_ = static_cast<float>(-2.0 * cosw / a0);
    a2_ = static_cast<float>((1.0 - alpha) / a0);
}

void LowPassFilter::process(float* stereo, int frames) {
    if (!enabled_) return;
    for (int i = 0; i < frames; ++i) {
        for (int c = 0; c < 2; ++c) {
            float& s = stereo[i * 2 + c];
            const float y = b0_ * s + b1_ * x1_[c] + b2_ * x2_[c] - a1_ * y1_[c] - a2_ * y2_[c];
            // The older value moves on first, and the input is saved before s is overwritten with
            // the output.
            x2_[c] = x1_[c];
            x1_[c] = s;
            y2_[c] = y1_[c];
            y1_[c] = y;
            s = y;
        }
    }
    // Denormals in a decaying tail would slow the mixer down to a crawl.
    for (int c = 0; c < 2; ++c) {
        if (std::fabs(y1_[c]) < 1e-20f) y1_[c] = 0.0f;
        if (std::fabs(y2_[c]) < 1e-20f) y2_[c] = 0.0f;
    }
}

void LowPassFilter::reset() {
    for (int c = 0; c < 2; ++c) x1_[c] = x2_[c] = y1_[c] = y2_[c] = 0.0f;
}

}  // namespace qm
