#pragma once
#include <span>

namespace qm::sound {

// A two-pole filter (the usual audio cookbook forms). Its cutoff can move while it runs:
// `set` recomputes the coefficients and keeps the state, so sweeps stay smooth.
class Biquad {
public:
    enum class Type { LowPass, HighPass, BandPass, Peak };

    Biquad() = default;
    Biquad(Type type, double cutoff, double q = 0.7071, double gain_db = 0.0) { set(type, cutoff, q, gain_db); }

    void set(Type type, double cutoff, double q = 0.7071, double gain_db = 0.0);
    void reset() { x1_ = x2_ = y1_ = y2_ = 0.0; }

    float process(float x) {
        const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
        x2_ = x1_;
        x1_ = x;
        y2_ = y1_;
        y1_ = y;
        return static_cast<float>(y);
    }
    // Filters in place. A circular run treats the samples as one turn of an endless loop:
    // the filter first runs a turn to settle, so the last sample flows into the first.
    void run(std::span<float> samples, bool circular = false);

private:
    double b0_ = 1.0, b1_ = 0.0, b2_ = 0.0, a1_ = 0.0, a2_ = 0.0;
    double x1_ = 0.0, x2_ = 0.0, y1_ = 0.0, y2_ = 0.0;
};

}  // namespace qm::sound
