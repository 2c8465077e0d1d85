#include "tools/art/TestIsland.h"

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "tools/art/AutotileLayout.h"

namespace qm::art {

namespace {

constexpr int TILE = 16;
constexpr int SCALE = 2;

// The island, one character per cell: '~' ocean, '.' land, 't' tilled soil, 'w' watered soil,
// 'f' fence; objects stand on land cells by letter (see the table in paint()).
const char* const MAP[] = {
    "~~~~~~~~~~~~~~~~~~~~~~~~~~~~",
    "~~~~~~~~~~~~~~~~~~~~~~~~~~~~",
    "~~~~~~~......~~~~~~~~~~~~~~~",
    "~~~~~..........~~~~~~~..~~~~",
    "~~~~............~~~~~....~~~",
    "~~~.....ffff.....~~~.....~~~",
    "~~~....f....f.............~~",
    "~~.....f.tt.f..............~",
    "~~.....f.tww.f.............~",
    "~~~........w...............~",
    "~~~~.......................~",
    "~~~~~.....................~~",
    "~~~~~~~......~~~~.........~~",
    "~~~~~~~~....~~~~~~~......~~~",
    "~~~~~~~~~~~~~~~~~~~~~~~~~~~~",
    "~~~~~~~~~~~~~~~~~~~~~~~~~~~~",
};

}  // namespace

Image TestIsland::paint() const {
    const int rows = static_cast<int>(std::size(MAP));
    const int cols = static_cast<int>(std::string(MAP[0]).size());
    auto at = [&](int x, int y) -> char {
        if (x < 0 || y < 0 || x >= cols || y >= rows) return '~';
        return MAP[y][x];
    };
    auto land = [&](int x, int y) { return at(x, y) != '~'; };
    Image world(cols * TILE, rows * TILE);

    auto plain = [&](const char* path, int col, int row, int x, int y) {
        if (const Sheet* s = build_.find(path)) world.blit(s->image, col * TILE, row * TILE, TILE, TILE, x * TILE, y * TILE);
    };
    auto blob = [&](const char* path, int x, int y, const std::function<bool(int, int)>& same) {
        const Sheet* s = build_.find(path);
        if (!s) return;
        using L = AutotileLayout;
        int m = 0;
        const int dx[8] = {0, 1, 1, 1, 0, -1, -1, -1}, dy[8] = {-1, -1, 0, 1, 1, 1, 0, -1};
        const int bits[8] = {L::N, L::NE, L::E, L::SE, L::S, L::SW, L::W, L::NW};
        for (int k = 0; k < 8; ++k)
            if (same(x + dx[k], y + dy[k])) m |= bits[k];
        auto [c, r] = L::blob_cell(m);
        if (L::reduce(m) == 255 && s->rows > L::BLOB_ROWS) {
            // The inside tile and its alternates, picked by cell.
            const int pick = static_cast<int>((x * 7 + y * 13) % 9);
            if (pick < 8) {
                c = pick;
                r = L::BLOB_ROWS;
            }
        }
        world.blit(s->image, c * TILE, r * TILE, TILE, TILE, x * TILE, y * TILE);
    };

    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < cols; ++x) plain(land(x, y) ? "tileset_water_behind.png" : "tileset_water.png", 0, 0, x, y);
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < cols; ++x)
            if (land(x, y)) blob("tileset_land.png", x, y, land);
    auto soil = [&](int x, int y) { return at(x, y) == 't' || at(x, y) == 'w'; };
    auto wet = [&](int x, int y) { return at(x, y) == 'w'; };
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < cols; ++x) {
            if (soil(x, y)) blob("tileset_sand.png", x, y, soil);
            if (wet(x, y)) blob("tileset_sand_watered.png", x, y, wet);
        }
    Image out(world.width() * SCALE, world.height() * SCALE);
    out.blit_scaled(world, 0, 0, SCALE);
    return out;
}

}  // namespace qm::art
