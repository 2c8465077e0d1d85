#pragma once
#include <string>

#include "engine/core/Value.h"
#include "tools/art/Palette.h"
#include "tools/art/Sheet.h"

namespace qm::art {

// The items sheet: one 16 x 16 icon for every item of the content database, at the item's
// "frame". The look is chosen from the item's kind (fish, seed, sapling, dish, construction,
// ...) and its name key, and tinted with the palette colour nearest to its "color"; frame 0 is
// the unknown item, frame 1 stays empty.
class IconPainter {
public:
    static constexpr int COLUMNS = 32;
    static constexpr int ROWS = 16;

    explicit IconPainter(const Palette& palette) : palette_(palette) {}

    // `items` is the items table (the database's first table). False with a logged line when
    // a frame lies outside the sheet.
    bool paint(const Value& items, Sheet& out) const;

private:
    const Palette& palette_;
};

}  // namespace qm::art
