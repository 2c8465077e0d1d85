#pragma once
#include <string>

#include "engine/gui/Control.h"

namespace qm {

class InputGlyphSet;
class TextureButton;
class Timer;

// A tap hint of the HUD: the glyph of what it opens, over a round button a finger or the mouse
// can tap: the backpack, the tool wheel, or the pause menu (the codex book).
class ControlHintIcon : public Control {
public:
    enum Bindings { INVENTORY = 0, TOOLS = 1, MENU = 2 };

    static constexpr const char* kButton = "assets/ui/controls/hint_button.png";
    static constexpr double kDebounceSeconds = 0.3;
    static constexpr Vector2 kSize{48.0, 48.0};

    explicit ControlHintIcon(std::string name = "ControlHintIcon", Bindings click_binding = INVENTORY);

    void _ready() override;
    void update_view();
    // What the tap opens; ignored without a player or within the debounce time.
    void _on_Button_pressed();

    Bindings click_binding;
    // The action whose glyph the hint shows.
    static const char* action_of(Bindings binding);

    InputGlyphSet* glyphs() const { return glyphs_; }
    TextureButton* button() const { return button_; }
    Timer* debounce_timer() const { return debounce_; }

private:
    InputGlyphSet* glyphs_ = nullptr;
    TextureButton* button_ = nullptr;
    Timer* debounce_ = nullptr;
};

}  // namespace qm
