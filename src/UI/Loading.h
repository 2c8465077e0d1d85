#pragma once
#include <memory>

#include "engine/core/Node2D.h"

namespace qm {

class FillRect;
class Label;
class Tween;

// The level's loading screen: a full-screen cover with a centred "Loading..." text. It goes up
// once and fades away once per level.
class Loading : public Node2D {
public:
    static constexpr const char* kTextKey = "UI_LOADING";
    static constexpr const char* kFallbackText = "Loading...";
    static constexpr double kFadeSeconds = 0.75;
    static constexpr int kFontSize = 32;

    Loading();
    ~Loading() override;

    void _ready() override;
    // Keeps the text in the middle of the screen, whatever the window's shape.
    void _process(double delta) override;

    void ui_show();
    void ui_hide();

    // Whether this level's screen has gone up, and whether its fade has begun.
    bool was_shown() const { return shown_; }
    bool was_hidden() const { return hidden_; }
    const Label* text_label() const { return label_; }

private:
    void centre_text();

    FillRect* cover_ = nullptr;
    Label* label_ = nullptr;
    std::shared_ptr<Tween> fade_;
    bool shown_ = false;
    bool hidden_ = false;
};

}  // namespace qm
