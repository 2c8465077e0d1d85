#pragma once
#include "engine/gui/TextureButton.h"

namespace qm {

// The HUD's book at the top right, under the tap hints (the status fills the top left): a tap
// or a click opens the codex, when no menu holds the gate and pausing is allowed.
class CodexButton : public TextureButton {
public:
    static constexpr const char* kImage = "assets/ui/codex/codex_button.png";
    static constexpr double kFrame = 24.0;
    static constexpr Vector2 kSize{56.0, 56.0};
    static constexpr Vector2 kMargin{16.0, 16.0};
    // Room between the tap hints' row and the book.
    static constexpr double kBelowHints = 8.0;

    CodexButton();

    void _on_CodexButton_pressed();
};

}  // namespace qm
