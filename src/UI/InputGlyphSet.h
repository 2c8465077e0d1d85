#pragma once
#include <array>
#include <string>

#include "UI/InputControl.h"

namespace qm {

// Four glyphs at one place, one of each look (`InputControlKb`, `InputControlXBox`,
// `InputControlPS`, `InputControlSwitch`), of which the device pick shows exactly one: the
// look of the controller in use, else the keyboard's.
class InputGlyphSet : public Control {
public:
    explicit InputGlyphSet(std::string name = "Glyphs", const char* xbox_name = "InputControlXBox");

    // Each glyph from the action's bindings: the last key for the keyboard glyph, the last pad
    // button for the three pad glyphs; a kind with no binding keeps its glyph. The cross of
    // "ui_select_amount" is drawn as the D-pad (the arrow keys on the keyboard).
    void show_action(const std::string& action);
    void set_all(const GlyphBinding& binding);
    // Shows only the glyph of the device in use.
    void pick_device();

    InputControl* glyph(InputGlyphTable::DeviceTypes device) const { return glyphs_[static_cast<size_t>(device)]; }
    // The glyph now shown.
    InputControl* shown() const;

private:
    std::array<InputControl*, 4> glyphs_{};
};

}  // namespace qm
