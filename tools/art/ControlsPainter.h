#pragma once
#include <vector>

#include "tools/art/Palette.h"
#include "tools/art/Sheet.h"

namespace qm::art {

// The pieces round the input glyphs, in "assets/ui/controls/": a glyph's remap button (plain
// and focused), the cutscene skip ring (its track and its fill), the round button under a HUD
// tap hint, and the check and controls icons of the controls screen's Remap button.
class ControlsPainter {
public:
    explicit ControlsPainter(const Palette& palette) : palette_(palette) {}

    std::vector<Sheet> paint_all() const;

private:
    const Palette& palette_;
};

}  // namespace qm::art
