#pragma once
#include <string>
#include <vector>

#include "tools/art/Image.h"
#include "tools/art/Palette.h"
#include "tools/art/Sheet.h"

namespace qm::art {

// Paints the automatic-border pictures of a ground tile (blob47 layout): for each of the 47
// neighbour patterns, a smooth distance from the open side shapes the edge, so shores and
// field edges round off and every picture meets its neighbours seamlessly.
class TerrainPainter {
public:
    // The colours and shape of one kind of ground, as palette names.
    struct Style {
        double roundness = 8.0;   // radius of the rounded outer corners, pixels
        double open_edge = 1.0;   // depth below which the tile is see-through
        double foam_edge = 2.0;   // foam between open_edge and this; rim and top start here
        double rim_edge = 4.5;    // rim (beach, soil edge) up to this depth
        double cliff_height = 0;  // south-facing front face, pixels (0: none)
        // Where land is one cell tall or wide (water on both sides), the edges and the cliff
        // shrink by this factor so the ground's top still shows (1: no change).
        double narrow_scale = 1.0;
        std::string foam, foam_light;
        std::string rim, rim_light, lip;
        std::string cliff_light, cliff, cliff_dark;
        std::string top, top_light, top_dark, top_edge;
        bool pebbles = false;     // the top's details are pebbles rather than grass tufts
        int furrows = 0;          // tilled soil: a dark line every so many rows
        std::string furrow, ridge;
        int speckle_seed = 1;
    };

    TerrainPainter(const Palette& palette, Style style) : palette_(palette), style_(std::move(style)) {}

    // The 8 x 6 blob picture, plus a row of `alternates` further inside tiles below it.
    Image paint_blob(int alternates) const;
    // One picture of a neighbour mask (already reduced), 16 x 16.
    Image paint_tile(int mask, int variant) const;

private:
    enum class Detail { None, Light, Dark };
    // How far the pixel (x, y) takes the narrow edges: 1 across a tile one cell tall or wide,
    // and at a side joining such land, easing to 0 half a tile away from that side.
    static double narrow_weight(int mask, int x, int y);
    std::vector<Detail> details(int variant) const;

    const Palette& palette_;
    Style style_;
};

}  // namespace qm::art
