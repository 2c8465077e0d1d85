/*
 * Builds the JSON text by joining strings: each public method writes the entries of "tiles" and
 * hands them to wrap(), which adds the texture name and tile size around them. Names go in
 * unescaped, so they must not hold quotes or backslashes.
 */
#include "tools/art/TileSetDescriptor.h"

#include "tools/art/AutotileLayout.h"

namespace qm::art {

namespace {

// Without a slash the search gives npos, and npos + 1 wraps to 0, so the whole name is kept.
std::string file_of(const std::string& path) { return path.substr(path.find_last_of('/') + 1); }

std::string wrap(const std::string& texture, int tile, const std::string& tiles) {
    return "{\n  \"texture\": \"" + file_of(texture) + "\",\n  \"tile_size\": [" + std::to_string(tile) + ", " +
           std::to_string(tile) + "],\n  \"tiles\": {\n" + tiles + "\n  }\n}\n";
}

std::string cell(int c, int r) { return "[" + std::to_string(c) + ", " + std::to_string(r) + "]"; }

}  // namespace

std::string TileSetDescriptor::plain(const Sheet& sheet, int count) {
    std::string tiles;
    // Ids run row by row: with 4 columns, id 5 is cell [1, 1].
    for (int i = 0; i < count; ++i)
        tiles += std::string(i ? ",\n" : "") + "    \"" + std::to_string(i) + "\": { \"region\": " +
                 cell(i % sheet.columns, i / sheet.columns) + " }";
    return wrap(sheet.path, sheet.frame_width, tiles);
}

std::string TileSetDescriptor::side16(const Sheet& sheet) {
    return wrap(sheet.path, sheet.frame_width, "    \"0\": { \"autotile\": \"side16\" }");
}

std::string TileSetDescriptor::blob47(const std::string& texture, int alternates, const std::string& extra_tiles) {
    std::string tile = "    \"0\": {\n      \"autotile\": \"blob47\",\n      \"masks\": " + AutotileLayout::blob_masks_json();
    if (alternates > 0) {
        tile += ",\n      \"alternates\": [";
        for (int a = 0; a < alternates; ++a) tile += (a ? ", " : "") + cell(a, AutotileLayout::BLOB_ROWS);
        tile += "]";
    }
    tile += "\n    }";
    // The comma is added here, so `extra_tiles` must neither begin nor end with one, and should
    // not use id "0" again.
    if (!extra_tiles.empty()) tile += ",\n" + extra_tiles;
    return wrap(texture, 16, tile);
}

std::string TileSetDescriptor::animated(const std::string& texture, int frames, int fps) {
    return wrap(texture, 16,
                "    \"0\": { \"region\": [0, 0], \"animation\": { \"frames\": " + std::to_string(frames) +
                    ", \"step\": [16, 0], \"fps\": " + std::to_string(fps) + " } }");
}

}  // namespace qm::art
