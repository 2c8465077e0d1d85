#pragma once
#include "engine/core/Signal.h"
#include "engine/render/CanvasLayer.h"

namespace qm {

class Timer;

// The opening of a new game: a card that tells how the player sets out for the island, shown
// until it is dismissed (any accept, a click or a tap) or its time runs out. The pause key is
// blocked while it shows; it ends under the cover of the scene-change transition.
class OpeningCutscene : public CanvasLayer {
public:
    static constexpr const char* kSceneName = "src/Actor/Cutscenes/OpeningCutscene";
    static constexpr double kCardSeconds = 8.0;
    // Presses sooner than this after the card shows are ignored, so the key that started the
    // game does not skip it.
    static constexpr double kSkipDelaySeconds = 0.5;
    static constexpr int kLayer = 80;

    static void register_scene();

    OpeningCutscene();

    void _ready() override;
    void _process(double delta) override;
    void _unhandled_input(InputEvent& event) override;

    // Covers the screen, then ends.
    void finish();
    bool is_finishing() const { return finishing_; }

    Signal<> ends;

private:
    double shown_ = 0.0;
    bool finishing_ = false;
};

}  // namespace qm
