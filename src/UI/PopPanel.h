#pragma once
#include <functional>
#include <memory>

namespace qm {

class Control;
class Tween;

// How the game's windows open and close: the panel pops in from a quarter of its size about its
// centre with a small overshoot while it fades in, and shrinks to an eighth while it fades out;
// both take kSeconds. The modal popups add the same steps to a tween of their own.
class PopPanel {
public:
    static constexpr double kSeconds = 0.3;
    static constexpr double kInScale = 0.25;
    static constexpr double kOutScale = 0.125;

    // Adds the panel's pop-in (or pop-out) to `tween`, alongside what the tween already plays.
    static void add_pop_in(Tween& tween, Control* panel);
    static void add_pop_out(Tween& tween, Control* panel);
    // Shows the panel and pops it in, on a tween of its own that runs while the game is paused.
    static std::shared_ptr<Tween> pop_in(Control* panel);
    // Pops it out, hides it, then runs `done`.
    static std::shared_ptr<Tween> pop_out(Control* panel, std::function<void()> done);
};

}  // namespace qm
