#pragma once

namespace qm {

class ScrollContainer;

// The right stick scrolls a reading window ("ui_aup" / "ui_adown"): only pushed past half way,
// up first, at `kSpeed` pixels a second at full push.
class StickScroll {
public:
    static constexpr double kSpeed = 750.0;
    static constexpr double kThreshold = 0.5;

    // How far the stick moves the page this frame: negative up, 0 when it rests.
    static double step(double delta);
    // Moves `area` by this frame's step; false when the stick rests.
    static bool apply(ScrollContainer* area, double delta);
};

}  // namespace qm
