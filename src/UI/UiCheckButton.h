#pragma once
#include "engine/gui/TextureButton.h"

namespace qm {

// An on/off switch drawn by four pictures: off and on, each in a plain and a focused look.
// It plays no sound; it toggles as a plain switch does.
class UiCheckButton : public TextureButton {
public:
    static constexpr const char* kOffImage = "assets/ui/widgets/Button_Switch.png";
    static constexpr const char* kOnImage = "assets/ui/widgets/Button_Switch-On.png";
    static constexpr const char* kOffFocusedImage = "assets/ui/widgets/Button_Switch-Focused.png";
    static constexpr const char* kOnFocusedImage = "assets/ui/widgets/Button_Switch-On-Focused.png";

    // The pictures drawn at twice their pixels.
    static constexpr Vector2 kSize{64.0, 32.0};

    explicit UiCheckButton(std::string name = "UiCheckButton");

    void _ready() override;

    // Whether the focused pair is shown.
    bool is_showing_focused() const { return showing_focused_; }

private:
    void show_images(bool focused);

    bool showing_focused_ = false;
};

}  // namespace qm
