#pragma once
#include <vector>

#include "tools/art/Palette.h"
#include "tools/art/Sheet.h"

namespace qm::art {

// The codex book and the tutorial panels: the open book, its five tabs, the help stickers (also
// the tutorial panels' pictures), the calendar's day cell and marks, the note papers, the
// achievement badges and pictures, the book's close button and the HUD's codex button. The
// tool and skill pictures come from the sheets already built, so the book shows the game's own
// tools. Layouts in docs/art.md.
class CodexPainter {
public:
    CodexPainter(const Palette& palette, const std::vector<Sheet>& built) : palette_(palette), built_(built) {}

    std::vector<Sheet> paint_all() const;

private:
    Sheet paint_book() const;
    Sheet paint_tabs() const;
    Sheet paint_stickers() const;
    Sheet paint_calendar_day() const;
    Sheet paint_notes() const;
    Sheet paint_badges() const;
    Sheet paint_outline() const;
    Sheet paint_pictures() const;
    Sheet paint_close() const;
    Sheet paint_codex_button() const;
    // A frame of a built sheet, or a blank picture of that size when it is missing.
    Image frame_of(const char* path, int frame) const;

    const Palette& palette_;
    const std::vector<Sheet>& built_;
};

}  // namespace qm::art
