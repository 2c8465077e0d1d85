#pragma once
#include "engine/core/Tweener.h"

namespace qm {

// A pause of a set length between the steps of a tween.
class IntervalTweener : public Tweener {
public:
    IntervalTweener(Tween* tween, double seconds) : Tweener(tween), seconds_(seconds < 0.0 ? 0.0 : seconds) {}

protected:
    void run(double /*elapsed*/) override {}
    double duration() const override { return seconds_; }

private:
    double seconds_;
};

}  // namespace qm
