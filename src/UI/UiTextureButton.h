#pragma once
#include "engine/gui/TextureButton.h"

namespace qm {

// A picture button whose child controls form its face: while it is held down the face sinks by
// `press_offset` pixels and the focused picture shows its pressed look.
class UiTextureButton : public TextureButton {
public:
    static constexpr const char* kFocusedImage = "assets/ui/widgets/Button_Empty-Focused.png";
    static constexpr const char* kFocusedPressedImage = "assets/ui/widgets/Button_Empty-Pressed-Focused.png";
    static constexpr const char* kInitialPositionMeta = "_initial_position";
    static constexpr int kPressOffset = 7;

    explicit UiTextureButton(std::string name = "UiTextureButton");

    void _ready() override;

    TextureRegion foused_texture;
    TextureRegion foused_pressed_texture;
    int press_offset = kPressOffset;

    void _on_button_down();
    void _on_button_up();
    void _on_focus_entered();

    // The focused picture shown now.
    const TextureRegion& get_shown_focused_texture() const { return shown_focused_; }

private:
    void show_focused(const TextureRegion& texture);

    TextureRegion shown_focused_;
};

}  // namespace qm
