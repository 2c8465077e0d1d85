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
    // The base area the screen is laid out on, and the text's size.
    static constexpr double kBaseWidth = 1280.0;
    static constexpr double kBaseHeight = 720.0;
    static constexpr int kFontSize = 32;

    Loading();
    ~Loading() override;

    void _ready() override;

    void ui_show();
    void ui_hide();

    // Whether this level's screen has gone up, and whether its fade has begun.
    bool was_shown() const { return shown_; }
    bool was_hidden() const { return hidden_; }

private:
    FillRect* cover_ = nullptr;
    Label* label_ = nullptr;
    std::shared_ptr<Tween> fade_;
    bool shown_ = false;
    bool hidden_ = false;
};

}  // namespace qm
