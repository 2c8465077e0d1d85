/*
 * Turns the strength of two input actions into a scroll distance and applies it to a scroll area,
 * keeping no state between frames.
 */
#include "UI/StickScroll.h"

#include "engine/gui/ScrollContainer.h"
#include "engine/input/Input.h"

namespace qm {

double StickScroll::step(double delta) {
    const Input& input = Input::get();
    const double up = input.get_action_strength("ui_aup");
    // Strength is not rescaled past the threshold: 0.8 over 0.016 s gives -9.6 pixels, while
    // exactly 0.5 still counts as rest.
    if (up > kThreshold) return -up * delta * kSpeed;
    const double down = input.get_action_strength("ui_adown");
    if (down > kThreshold) return down * delta * kSpeed;
    return 0.0;
}

bool StickScroll::apply(ScrollContainer* area, double delta) {
    const double move = step(delta);
    // A null area is accepted and reported as no movement.
    if (move == 0.0 || !area) return false;
    area->set_v_scroll(area->get_v_scroll() + move);
    return true;
}

}  // namespace qm
