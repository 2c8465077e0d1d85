#pragma once
#include "engine/render/CanvasLayer.h"

namespace qm {

class Control;
class RichTextLabel;

// The end credits over the finished machine: the game's credits and, under them, the thanks,
// on a panel in the middle of the screen. It starts transparent; the finale fades it in.
class AllPartsDoneText : public CanvasLayer {
public:
    static constexpr const char* kCreditsKey = "CREDITS_TEXT";
    static constexpr const char* kThanksKey = "CREDITS_THANK_YOU";
    static constexpr int kLayer = 90;
    static constexpr Vector2 kPanelSize{620.0, 560.0};
    static constexpr int kCreditsFontSize = 18;
    static constexpr int kThanksFontSize = 28;

    AllPartsDoneText();

    void _ready() override;

    Control* get_panel() const { return panel_; }
    RichTextLabel* get_credits() const { return credits_; }
    RichTextLabel* get_thanks() const { return thanks_; }

private:
    Control* panel_ = nullptr;
    RichTextLabel* credits_ = nullptr;
    RichTextLabel* thanks_ = nullptr;
};

}  // namespace qm
