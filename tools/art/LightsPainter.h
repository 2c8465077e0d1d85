#pragma once
#include <vector>

#include "tools/art/Palette.h"
#include "tools/art/Sheet.h"

namespace qm::art {

// The house's table lamp, dark and lit, and the small glowing core shown inside a lit
// lantern (drawn whatever the lights around it do).
class LightsPainter {
public:
    explicit LightsPainter(const Palette& palette) : palette_(palette) {}

    std::vector<Sheet> paint_all() const;

    // Frames of "objects/table_lamp.png".
    enum LampFrame { LAMP_DARK, LAMP_LIT, LAMP_FRAME_COUNT };

private:
    Sheet paint_table_lamp() const;
    Sheet paint_lantern_core() const;
    const Palette& palette_;
};

}  // namespace qm::art
