#pragma once
#include <map>
#include <string>
#include <vector>

#include "tools/art/Image.h"
#include "tools/art/Palette.h"
#include "tools/art/Sheet.h"

namespace qm::art {

// Reads the text pixel maps of assets/art. A source holds one or more sheets:
//
//   sheet trees/leaves_plain.png      the picture to write, under assets/
//   frame_size 48x48                  one frame in pixels
//   grid 4x4                          columns x rows
//   tileset plain                     also write a tile-set descriptor: tile id n is frame n
//   tileset side16                    ... or tile 0 with four-side borders, frame = mask
//   part fruit 5x5                    a named piece (5 rows follow), for stamping
//   frame 0 idle                      a frame of the sheet by index (frame-height rows follow)
//   frame 1 sway = 0 shift 1 0        a frame made from another one
//
// A row is one character per pixel, each a palette character ('.' transparent). A made frame
// starts from a frame index, "part:NAME" or "empty" and applies operations in order:
// "mirror", "flip", "shift DX DY", "swap AB..." (colour of A becomes colour of B, for each
// pair), "stamp NAME X Y" and "mstamp NAME X Y" (a part, or "frame:N", painted over at X, Y,
// mstamp mirrored). Lines starting with '#' are comments.
class PixelMapParser {
public:
    explicit PixelMapParser(const Palette& palette) : palette_(palette) {}

    // Parses one source; false with error() ("name:line: what is wrong") on the first fault.
    // Sheets of earlier successful calls are kept.
    bool parse(const std::string& text, const std::string& source_name);
    const std::string& error() const { return error_; }
    std::vector<Sheet>& sheets() { return sheets_; }

private:
    const Palette& palette_;
    std::vector<Sheet> sheets_;
    std::map<std::string, Image> parts_;
    std::string error_;
};

}  // namespace qm::art
