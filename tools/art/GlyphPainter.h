#pragma once
#include "tools/art/Palette.h"
#include "tools/art/Sheet.h"

namespace qm::art {

// The input glyph atlas: keyboard keys, mouse buttons and gamepad buttons in the Xbox,
// PlayStation and Switch looks, each in its cell of 32 x 32 (wide keys over two cells), at the
// cells the glyph widgets look them up by. The cells are listed in docs/art.md.
class GlyphPainter {
public:
    static constexpr int CELL = 32;
    static constexpr int COLUMNS = 34;
    static constexpr int ROWS = 23;

    explicit GlyphPainter(const Palette& palette) : palette_(palette) {}

    Sheet paint() const;

private:
    const Palette& palette_;
};

}  // namespace qm::art
