#pragma once

namespace qm {

// A second-order low-pass on an interleaved stereo signal: what lies above the cut-off
// frequency falls away at 12 dB per octave. Sounds heard through walls go through it.
class LowPassFilter {
public:
    // A cut-off of 0 or less turns the filter off (the signal passes untouched).
    void set_cutoff(double cutoff_hz, int mix_rate);
    double get_cutoff() const { return cutoff_; }
    bool is_enabled() const { return enabled_; }
    // Filters `frames` stereo frames in place.
    void process(float* stereo, int frames);
    // Forgets the signal's history, as after silence.
    void reset();

private:
    double cutoff_ = 0.0;
    bool enabled_ = false;
    // Normalised biquad coefficients.
    float b0_ = 1.0f, b1_ = 0.0f, b2_ = 0.0f, a1_ = 0.0f, a2_ = 0.0f;
    // Two samples of input and output history per channel.
    float x1_[2] = {}, x2_[2] = {}, y1_[2] = {}, y2_[2] = {};
};

}  // namespace qm
