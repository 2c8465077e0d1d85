#pragma once
#include <string>

#include "tools/art/Painter.h"

namespace qm::art {

// Full-size pictures of the constructions that take more than one cell (the coop, the barn,
// the oven, street lamps, scarecrows, parasols and the like), drawn at the game's pixel scale
// into their rectangles of the construction sheet.
class LargeConstructionPainter {
public:
    // Paints the construction `id` into a w x h picture; false when it has no picture of its
    // own (the sheet then shows its icon enlarged).
    static bool paint(const std::string& id, Painter& p, int w, int h);
};

}  // namespace qm::art
