#pragma once
#include <string>

#include "tools/art/Image.h"

namespace qm::art {

// One picture the build writes: where it goes under the data folder's assets/, and the grid
// of equal frames that the game addresses it by.
struct Sheet {
    // How strictly the picture keeps to the palette: art uses palette colours at full
    // opacity; soft art (clouds, glows, shadows) palette colours at any opacity; data
    // pictures (transition masks, light falloff) are greyscale values, not art.
    enum class Kind { Art, Soft, Data };

    std::string path;  // relative to assets/, e.g. "trees/leaves_plain.png"
    Image image;
    int frame_width = 0;
    int frame_height = 0;
    int columns = 1;
    int rows = 1;
    Kind kind = Kind::Art;
    std::string descriptor;  // JSON written beside the picture (tile sets), empty for none
};

}  // namespace qm::art
