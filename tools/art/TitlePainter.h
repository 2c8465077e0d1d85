#pragma once
#include <vector>

#include "tools/art/Palette.h"
#include "tools/art/Sheet.h"

namespace qm::art {

// The main menu's pictures: the logo (and its valentine and winter looks), the background scene
// of an island at sea (and its winter look), the menu's cat and the birds. The background is
// composed from the sheets already built, so the menu shows the game's own trees and house.
class TitlePainter {
public:
    TitlePainter(const Palette& palette, const std::vector<Sheet>& built) : palette_(palette), built_(built) {}

    std::vector<Sheet> paint_all() const;

private:
    Sheet paint_logo(const char* path, int look) const;
    Sheet paint_background(const char* path, bool winter) const;
    Sheet paint_cat() const;
    Sheet paint_bird() const;
    const Sheet* find(const char* path) const;

    const Palette& palette_;
    const std::vector<Sheet>& built_;
};

}  // namespace qm::art
