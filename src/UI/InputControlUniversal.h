#pragma once
#include <string>

#include "engine/gui/HBoxContainer.h"

namespace qm {

class InputGlyphSet;
class LabelControl;

// A hint row: a label, the glyph of the action `binding` in the look of the device in use, and
// a second label; a label without text is hidden. It redraws when the keys change or another
// device takes over.
class InputControlUniversal : public HBoxContainer {
public:
    static constexpr int kFontSize = 20;

    explicit InputControlUniversal(std::string name = "InputControlUniversal", std::string binding = "",
                                   std::string label_left = "", std::string label_right = "");

    void _ready() override;
    void update_view();

    std::string binding;
    std::string label_left;
    std::string label_right;

    InputGlyphSet* glyphs() const { return glyphs_; }
    LabelControl* left_label() const { return left_; }
    LabelControl* right_label() const { return right_; }

private:
    LabelControl* left_ = nullptr;
    InputGlyphSet* glyphs_ = nullptr;
    LabelControl* right_ = nullptr;
};

}  // namespace qm
