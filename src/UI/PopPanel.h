#pragma once
#include <functional>
#include <memory>

namespace qm {

class Control;
class Tween;

// How the front end's windows open and close: the panel pops in from a quarter of its size
// about its centre with a small overshoot while it fades in, and shrinks to an eighth while it
// fades out; both take kSeconds and run while the game is paused.
class PopPanel {
public:
    static constexpr double kSeconds = 0.3;
    static constexpr double kInScale = 0.25;
    static constexpr double kOutScale = 0.125;

    // Shows the panel and pops it in.
    static std::shared_ptr<Tween> pop_in(Control* panel);
    // Pops it out, hides it, then runs `done`.
    static std::shared_ptr<Tween> pop_out(Control* panel, std::function<void()> done);
};

}  // namespace qm
