#pragma once
#include <memory>
#include <string>

#include "engine/render/CanvasLayer.h"

namespace qm {

class Label;
class NinePatch;
class Node2D;
class Timer;
class Tween;

// The one-line notice over the bottom of the screen ("GameEventsBar"): the name of an item just
// picked up, a hint, a choice made. The same line again counts up ("Wood x 3"). It never stops
// the game and keeps going while it is paused. While the backpack is open at the bottom of the
// screen the line stands just above it, so it never covers the cells it names.
class GameEventsBar : public CanvasLayer {
public:
    static constexpr const char* kName = "GameEventsBar";
    // Above the windows, below the saving notice and the screen cover.
    static constexpr int kLayer = 108;
    static constexpr double kDescriptorSeconds = 2.5;
    static constexpr double kFadeSeconds = 0.3;
    static constexpr const char* kCountSeparator = " x ";
    static constexpr int kFontSize = 20;
    static constexpr int kOutlineSize = 2;
    // The ribbon behind the line and where it stands: centred, this far above the screen's bottom.
    static constexpr const char* kRibbonTexture = "assets/ui/notice_bar.png";
    static constexpr double kRibbonMarginPixels = 6.0;
    static constexpr double kRibbonScale = 2.0;
    static constexpr double kPaddingX = 20.0;
    static constexpr double kPaddingY = 8.0;
    static constexpr double kBottomMargin = 120.0;
    // Room kept between the line and the open backpack it stands above.
    static constexpr double kAboveBackpack = 8.0;

    GameEventsBar();
    ~GameEventsBar() override;

    void _process(double delta) override;

    // Shows `text` as given (callers translate). `override_count` 0 makes the line stand alone,
    // above 1 sets the count shown; -1 and 1 leave the counting as it is.
    void show_description(const std::string& text, int override_count = -1);
    // The same after `duration` seconds, counted also while the game is paused.
    void show_description_delayed(const std::string& text, int override_count = -1, double duration = 1.0);

    std::string descriptor_text;
    int count = 0;

    Node2D* get_center() const { return center_; }
    const Label* get_label() const { return label_; }
    Timer* get_descriptor_timer() const { return descriptor_timer_; }

private:
    void fade_center(double alpha);
    void place();

    Node2D* center_ = nullptr;
    NinePatch* ribbon_ = nullptr;
    Label* label_ = nullptr;
    Timer* descriptor_timer_ = nullptr;
    std::shared_ptr<Tween> fade_;
};

}  // namespace qm
