#pragma once
#include "engine/core/Signal.h"
#include "engine/gui/Control.h"

namespace qm {

class Timer;

// The first screen: the game's emblem on its own for a moment, then a fade to the title.
class Splash : public Control {
public:
    static constexpr const char* kSceneName = "src/UI/Splash";
    static constexpr double kShowSeconds = 1.5;
    static constexpr const char* kEmblemImage = "assets/ui/title/splash.png";
    static constexpr double kEmblemScale = 4.0;

    static void register_scene();

    Splash();

    void _ready() override;

    void _on_Timer_timeout();

    Timer* timer() const { return timer_; }

    // Once the screen has faded out.
    Signal<> ends;

private:
    Timer* timer_ = nullptr;
};

}  // namespace qm
