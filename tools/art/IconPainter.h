#pragma once
#include <map>
#include <string>

#include "engine/core/Value.h"
#include "src/Utils/SheetLayout.h"
#include "tools/art/Palette.h"
#include "tools/art/Sheet.h"

namespace qm::art {

// The items sheet: one 16 x 16 icon for every item of the content database, at the item's
// "frame". The look is chosen from the item's kind (fish, seed, sapling, dish, construction,
// ...) and its name key, and tinted with the palette colour nearest to its "color"; frame 0 is
// the unknown item, frame 1 stays empty.
class IconPainter {
public:
    static constexpr int COLUMNS = SheetLayout::ITEMS.columns;
    static constexpr int ROWS = SheetLayout::ITEMS.rows;

    explicit IconPainter(const Palette& palette) : palette_(palette) {}

    // `items` is the items table (the database's first table). False with a logged line when
    // a frame lies outside the sheet.
    bool paint(const Value& items, Sheet& out) const;
    // The construction sheet (8 x 24 frames of 16 x 16): every construction at its record's
    // "construction_frame", the larger ones enlarged into their preview rectangles, and the
    // saplings' growth frames.
    bool paint_constructions(const Value& items, Sheet& out) const;

private:
    // The icon of one item; `color_of` maps name keys to "color", for the seed packets.
    Image icon_of(const std::string& id, const Value& record, const std::map<std::string, std::string>& color_of) const;
    const Palette& palette_;
};

}  // namespace qm::art
