#pragma once
#include <memory>
#include <string>

#include "engine/core/Signal.h"
#include "engine/gui/Control.h"

namespace qm {

class InputGlyphSet;
class TextureProgress;
class Timer;
class Tween;

// Hold to skip a cutscene: holding "ui_skip_cutscene" (or a finger on the screen, after a
// short wait) fills a ring round the skip glyph; a full ring emits `skipped`. Letting go
// early empties it again. Transparent while nobody holds.
class CutsceneSkipButton : public Control {
public:
    static constexpr const char* kRing = "assets/ui/controls/skip_ring.png";
    static constexpr const char* kRingBack = "assets/ui/controls/skip_ring_back.png";
    static constexpr double kHoldSeconds = 1.0;
    static constexpr double kTapSeconds = 0.3;
    static constexpr double kFadeSeconds = 0.1;
    static constexpr Vector2 kSize{64.0, 64.0};
    // From the bottom right corner of the screen.
    static constexpr Vector2 kMargin{24.0, 24.0};

    explicit CutsceneSkipButton(std::string name = "CutsceneSkipButton");

    void _ready() override;
    void _input(InputEvent& event) override;
    void _process(double delta) override;
    void update_view();

    bool is_holding() const { return holding_; }
    double ring_value() const;
    InputGlyphSet* glyphs() const { return glyphs_; }
    Timer* hold_timer() const { return hold_; }
    Timer* tap_timer() const { return tap_; }

    Signal<> skipped;

private:
    void start_hold();
    void stop_hold();
    void fade(double alpha);
    void on_hold_timeout();

    InputGlyphSet* glyphs_ = nullptr;
    TextureProgress* ring_ = nullptr;
    Timer* hold_ = nullptr;
    Timer* tap_ = nullptr;
    std::shared_ptr<Tween> fade_;
    bool holding_ = false;
};

}  // namespace qm
