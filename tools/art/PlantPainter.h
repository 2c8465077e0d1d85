#pragma once
#include "engine/core/Value.h"
#include "tools/art/Palette.h"
#include "tools/art/Sheet.h"

namespace qm::art {

// The crops sheet: for every plant record, its growth stages from the seeded mound to the ripe
// crop along the row "frame_y" from column "frame_x", and for tall crops the upper half of each
// stage in row "top_frame_y" (drawn one tile above). The crop's look is chosen by the name of
// the item it produces.
class PlantPainter {
public:
    static constexpr int COLUMNS = 8;
    static constexpr int ROWS = 32;

    explicit PlantPainter(const Palette& palette) : palette_(palette) {}

    // `items` and `plants` are the database's first two tables. False with a logged line when a
    // record's frames lie outside the sheet.
    bool paint(const Value& items, const Value& plants, Sheet& out) const;

private:
    const Palette& palette_;
};

}  // namespace qm::art
