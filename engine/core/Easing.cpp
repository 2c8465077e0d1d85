/*
 * Turns linear progress into eased progress. apply() settles the two ends itself, then builds the
 * four ease types from ease_in and its mirror ease_out, so a new shape needs nothing but an
 * ease_in case.
 */
#include "engine/core/Easing.h"

#include <cmath>

namespace qm {

namespace {
constexpr double kPi = 3.14159265358979323846;
// How far the back curve pulls away before it moves on (a 10 % overshoot).
constexpr double kBackOvershoot = 1.70158;
// The elastic curve's period, as a share of the whole run.
constexpr double kElasticPeriod = 0.3;

// Four parabolas that meet at height 1. kScale is kSpan squared, which makes the first one reach 1
// at t = 1 / 2.75; the later ones dip to 0.75, 0.9375 and 0.984375 between touches.
double bounce_out(double t) {
    constexpr double kScale = 7.5625;
    constexpr double kSpan = 2.75;
    if (t < 1.0 / kSpan) return kScale * t * t;
    if (t < 2.0 / kSpan) {
        t -= 1.5 / kSpan;
        return kScale * t * t + 0.75;
    }
    if (t < 2.5 / kSpan) {
        t -= 2.25 / kSpan;
        return kScale * t * t + 0.9375;
    }
    t -= 2.625 / kSpan;
    return kScale * t * t + 0.984375;
}
}  // namespace

double Easing::ease_in(TransitionType trans, double t) {
    switch (trans) {
        case TransitionType::Linear: return t;
        case TransitionType::Sine: return 1.0 - std::cos(t * kPi / 2.0);
        case TransitionType::Quad: return t * t;
        case TransitionType::Cubic: return t * t * t;
        case TransitionType::Quart: return t * t * t * t;
        case TransitionType::Quint: return t * t * t * t * t;
        // The power alone would give about 0.001 at 0, so the start is set apart.
        case TransitionType::Expo: return t <= 0.0 ? 0.0 : std::pow(2.0, 10.0 * (t - 1.0));
        case TransitionType::Circ: return 1.0 - std::sqrt(1.0 - t * t);
        case TransitionType::Back: return t * t * ((kBackOvershoot + 1.0) * t - kBackOvershoot);
        case TransitionType::Elastic: {
            if (t <= 0.0 || t >= 1.0) return t <= 0.0 ? 0.0 : 1.0;
            const double shift = kElasticPeriod / 4.0;
            const double u = t - 1.0;
            return -std::pow(2.0, 10.0 * u) * std::sin((u - shift) * 2.0 * kPi / kElasticPeriod);
        }
        case TransitionType::Bounce: return 1.0 - bounce_out(1.0 - t);
    }
    return t;
}

double Easing::apply(TransitionType trans, EaseType ease, double t) {
    // Exact ends, so a finished run lands on its target without rounding error.
    if (t <= 0.0) return 0.0;
    if (t >= 1.0) return 1.0;
    switch (ease) {
        case EaseType::In: return ease_in(trans, t);
        case EaseType::Out: return ease_out(trans, t);
        case EaseType::InOut:
            // Each half is stretched to a full run and halved in height: with Quad, 0.25 gives
            // 0.125 and 0.75 gives 0.875.
            return t < 0.5 ? ease_in(trans, 2.0 * t) / 2.0 : 0.5 + ease_out(trans, 2.0 * t - 1.0) / 2.0;
        case EaseType::OutIn:
            return t < 0.5 ? ease_out(trans, 2.0 * t) / 2.0 : 0.5 + ease_in(trans, 2.0 * t - 1.0) / 2.0;
    }
    return t;
}

}  // namespace qm
