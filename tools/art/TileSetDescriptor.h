#pragma once
#include <string>

#include "tools/art/Sheet.h"

namespace qm::art {

// The JSON written beside a tile set's picture: which picture each tile id of a map shows
// (the form is in docs/art.md).
class TileSetDescriptor {
public:
    // Tile ids 0 .. count - 1 are the first frames, plain tiles.
    static std::string plain(const Sheet& sheet, int count);
    // Tile 0 with four-side borders: the frame of mask m (N 1, E 2, S 4, W 8) is frame m.
    static std::string side16(const Sheet& sheet);
    // Tile 0 with eight-neighbour borders in the blob picture, with `alternates` further
    // inside tiles in the row below it; `extra_tiles` are more entries of "tiles".
    static std::string blob47(const std::string& texture, int alternates, const std::string& extra_tiles = "");
    // One plain tile that loops through `frames` pictures side by side.
    static std::string animated(const std::string& texture, int frames, int fps);
};

}  // namespace qm::art
