#pragma once
#include <vector>

#include "tools/art/Palette.h"
#include "tools/art/Sheet.h"

namespace qm::art {

// The interface skin (panels, slots, buttons, check boxes, slider, tabs, stamina ring, tool
// wheel and tool icons, notice bar), the mouse cursors and the effect sprites (dust, smoke,
// crush, exclamation, hearts, splash, rain drop, star). Layouts are in docs/art.md.
class UiPainter {
public:
    explicit UiPainter(const Palette& palette) : palette_(palette) {}

    std::vector<Sheet> paint_all() const;
    std::vector<Sheet> paint_skin() const;
    std::vector<Sheet> paint_cursors() const;
    std::vector<Sheet> paint_effects() const;

private:
    const Palette& palette_;
};

}  // namespace qm::art
