#pragma once
#include <memory>
#include <string>

#include "engine/render/CanvasLayer.h"

namespace qm {

class Label;
class NinePatch;
class Node2D;
class Tween;

// The small notice in the corner of the screen while the game saves ("UI_SAVING"): it fades
// in, stays a moment, fades out and frees itself. The saves also use it to tell the player
// that a save failed, that a slot is damaged or that its backup was loaded; those stay longer,
// and their time starts only once the level's loading screen has gone, so they can be read.
class SavingMessage : public CanvasLayer {
public:
    static constexpr const char* kSavingKey = "UI_SAVING";
    static constexpr double kFadeSeconds = 0.3;
    // Time fully shown: the saving notice, and a notice about a problem.
    static constexpr double kHoldSeconds = 0.8;
    static constexpr double kProblemHoldSeconds = 4.0;
    // Above the level's layers and the loading screen.
    static constexpr int kLayer = 110;
    static constexpr int kFontSize = 24;
    static constexpr int kOutlineSize = 2;
    // Distance of the ribbon from the bottom-right corner of the screen.
    static constexpr double kMargin = 16.0;
    // The ribbon behind the text: its nine-slice picture, drawn this many times its pixel size,
    // and the room it leaves around the text (screen pixels).
    static constexpr const char* kRibbonTexture = "assets/ui/notice_bar.png";
    static constexpr double kRibbonMarginPixels = 6.0;
    static constexpr double kRibbonScale = 2.0;
    static constexpr double kPaddingX = 18.0;
    static constexpr double kPaddingY = 8.0;
    // Longer texts (the problems) wrap at this width (screen pixels).
    static constexpr double kMaxTextWidth = 560.0;

    explicit SavingMessage(std::string text_key = kSavingKey);

    void _ready() override;
    void _process(double delta) override;

    // Turns a notice that is still up into a problem notice with this text, shown the longer time.
    void show_problem(const std::string& text_key);
    // Keeps the notice up (nothing else on the screen to go to, or a choice to make about it)
    // until `let_go`, which gives it its whole long time again from then on.
    void stay();
    void let_go();
    bool is_staying() const { return staying_; }

    const Label* label() const { return label_; }
    bool is_problem() const { return problem_; }

private:
    void fade_to(double alpha);
    void place();
    static bool level_loading();

    // Fades as one: the ribbon and its text.
    Node2D* box_ = nullptr;
    NinePatch* ribbon_ = nullptr;
    Label* label_ = nullptr;
    std::shared_ptr<Tween> fade_;
    // Seconds left before the fade out begins (the fade in counts).
    double hold_left_ = kFadeSeconds + kHoldSeconds;
    bool problem_ = false;
    bool staying_ = false;
    bool leaving_ = false;
};

}  // namespace qm
