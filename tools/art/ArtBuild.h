#pragma once
#include <string>
#include <vector>

#include "tools/art/Palette.h"
#include "tools/art/Sheet.h"

namespace qm::art {

// Makes every sheet of the game: reads the palette and the pixel maps of the sources folder,
// runs the painting code, and writes the pictures (and tile-set descriptors) under assets/.
class ArtBuild {
public:
    // False with a logged line when the palette, a source or the content database is bad;
    // nothing is written then. The database (for the item icons) is read from `data_dir`, by
    // default the data folder beside the sources' assets folder.
    bool make(const std::string& source_dir, const std::string& data_dir = "");
    bool write(const std::string& assets_dir) const;

    const Palette& palette() const { return palette_; }
    const std::vector<Sheet>& sheets() const { return sheets_; }
    const Sheet* find(const std::string& path) const;
    // "sheets.json": every sheet's frame size, grid and anchor by path, so the game can cut
    // any sheet without knowing it in advance.
    std::string index() const;

private:
    Palette palette_;
    std::vector<Sheet> sheets_;
};

}  // namespace qm::art
