#pragma once

namespace qm {

// The shape of a tween's curve.
enum class TransitionType { Linear, Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Back, Elastic, Bounce };

// Which end of the curve the shape is applied to.
enum class EaseType { In, Out, InOut, OutIn };

// Easing curves: progress 0..1 in, eased progress out (0 at 0 and 1 at 1; back and elastic
// overshoot in between). Every curve is defined by its "in" form; "out" is the in-curve
// mirrored, 1 - in(1 - t); "in-out" runs the in-curve over the first half and the out-curve
// over the second; "out-in" the other way round.
class Easing {
public:
    static double apply(TransitionType trans, EaseType ease, double t);

private:
    static double ease_in(TransitionType trans, double t);
    static double ease_out(TransitionType trans, double t) { return 1.0 - ease_in(trans, 1.0 - t); }
};

}  // namespace qm
