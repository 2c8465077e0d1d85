/*
 * Composes one picture of the text map by copying 16-pixel tiles and sprites out of the sheets
 * that build_ finds by path. The ground goes straight into `world` in layers: water, land, soil,
 * wet soil and debris. Crops, objects and houses are only queued as closures with a depth; they
 * are sorted by it and run after the fences are drawn. The finished picture is then enlarged. A
 * sheet that is not found just leaves its tiles or sprites out, so an incomplete build still gives
 * a picture.
 */
#include "tools/art/TestIsland.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "tools/art/AutotileLayout.h"
#include "tools/art/HousePainter.h"

namespace qm::art {

namespace {

constexpr int TILE = 16;
constexpr int SCALE = 2;

// The island, one character per cell: '~' ocean, 'o' ocean with a floating object, '.' land,
// 't' tilled soil, 'w' watered soil, 'f' fence, 'd' ground debris; objects stand on land cells:
// 'T' tree, 'B' bush, 's' small stone, 'S' big stone, 'g' grass, 'F' flower, 'm' mushroom,
// 'b' bamboo, 'c' cactus, 'W' well, 'L' the boat's landing, 'P' the player, 'Q' the player
// hoeing; 'R' and 'H' are the house's roof and front wall (the Vorelle style); 'k' a chicken,
// 'K' a cow, 'p' a pet. Land right of SMALL_ISLES_X is a sand islet (north) and a stony one
// (south), to show those grounds too.
const char* const MAP[] = {
    "~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~",
    "~~~o~~~~~~~~~~~~~~~~~~~~~o~~~~~~~~~~~",
    "~~~~~~~T..T...~~~~~~~~~~~~~~~~~~..~~~",
    "~~~~~.T....g..T.~~~~~~..~~~~~~~.c..~~",
    "~~~~..g.B...........~~.b...~~~~..d.s~",
    "~o~...Ffffffffff.s.......c..~~~~.g.~~",
    "~~~.T..f.......f.d.T...RRRR..~~~~..~~",
    "~~..B..f.ttttw.f..S.m..RRRR.o~~~~~~~~",
    "~~..s..f.ttwww.f.Pp....HHHH..~~~~~~~~",
    "~~~.d..f.ttwww.fQ.g..F.......~~~...~~",
    "~~~~..F...........B..W......~~~.S..~~",
    "~~~~~T.g........k.k.K.s.....~~~..d.s~",
    "~~~~~~~......~~~~..L.......~~~~~.s.~~",
    "~~.~~~~~....~~~~~~~~~~~..~~~~~~~~~~~~",
    "~~~o~~~~~~.~~~~o~~~~~~~~~~~~~~~~~~~~~",
    "~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~",
};

const char* const TREES[] = {"trees/leaves_apple.png", "trees/leaves_plain.png", "trees/leaves_orange.png",
                             "trees/leaves_pear.png", "trees/leaves_peach.png"};
const char* const BUSHES[] = {"bushes/bush_blueberries.png", "bushes/bush_plain.png", "bushes/bush_strawberries.png",
                              "bushes/bush_blackberries.png"};
// Crops on the tilled cells, in turn: [bottom row, column, top row or -1] of the plants sheet.
constexpr int CROPS[][3] = {{6, 4, 19}, {2, 3, -1}, {9, 4, -1}, {7, 4, 20}, {13, 5, -1}, {8, 4, 21},
                            {4, 3, -1}, {3, 1, -1}, {12, 5, -1}, {0, 3, -1}};
// Both limits are in cells: cell (33, 3) counts as sand and cell (32, 9) as stony ground. The
// mainland has to stay left of column 31, or part of it changes ground.
constexpr int SMALL_ISLES_X = 31;
constexpr int STONY_FROM_Y = 8;
constexpr int TREE_RIPE_FRAME = 12;
constexpr int BUSH_RIPE_FRAME = 20;

}  // namespace

Image TestIsland::paint() const {
    const int rows = static_cast<int>(std::size(MAP));
    // The width is taken from row 0 alone, and at() indexes the other rows with it unchecked, so
    // the rows of MAP must all have the same length.
    const int cols = static_cast<int>(std::string(MAP[0]).size());
    // Outside the map is ocean, so callers may ask for the neighbours of border cells, and the
    // scan along a house front ends at the map's edge.
    auto at = [&](int x, int y) -> char {
        if (x < 0 || y < 0 || x >= cols || y >= rows) return '~';
        return MAP[y][x];
    };
    // Anything that is not ocean counts as land, so cells holding trees, fences, soil or the house
    // get ground painted under them too.
    auto land = [&](int x, int y) { return at(x, y) != '~' && at(x, y) != 'o'; };
    Image world(cols * TILE, rows * TILE);

    // `col` and `row` pick the tile within the sheet, `x` and `y` the map cell; all four count
    // tiles, not pixels.
    auto plain = [&](const char* path, int col, int row, int x, int y) {
        if (const Sheet* s = build_.find(path)) world.blit(s->image, col * TILE, row * TILE, TILE, TILE, x * TILE, y * TILE);
    };
    // Picks the border tile for a cell by asking `same` about its eight neighbours, clockwise from
    // the north, and setting one mask bit for each that matches.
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
        // Only a fully surrounded cell (all eight bits, 255) varies, and only if the sheet has a
        // row below the blob picture. That row must fill columns 0 to 7. Cell (10, 5) gives 70 +
        // 65 = 135, remainder 0, so alternate 0; cell (15, 5) gives 170, remainder 8, and keeps
        // the regular inside tile. Using the position rather than a random number keeps the
        // picture the same on each run.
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

    // Water fills the whole map first, because the land tiles are see-through along their open
    // edges and need something beneath them.
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < cols; ++x) plain(land(x, y) ? "tileset_water_behind.png" : "tileset_water.png", 0, 0, x, y);
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < cols; ++x)
            if (land(x, y)) {
                // Each ground joins only with its own kind.
                auto kind = [&](int cx, int cy) { return cx < SMALL_ISLES_X ? 0 : (cy < STONY_FROM_Y ? 1 : 2); };
                const int k = kind(x, y);
                const char* sets[] = {"tileset_land.png", "tileset_land_sand.png", "tileset_land_stone.png"};
                blob(sets[k], x, y, [&](int cx, int cy) { return land(cx, cy) && kind(cx, cy) == k; });
            }
    auto soil = [&](int x, int y) { return at(x, y) == 't' || at(x, y) == 'w'; };
    auto wet = [&](int x, int y) { return at(x, y) == 'w'; };
    auto fence = [&](int x, int y) { return at(x, y) == 'f'; };
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < cols; ++x) {
            // A watered cell gets both tiles. `soil` accepts 't' and 'w', so the dry tile's border
            // runs round the whole field, and the wet patch must come second to lie on top with a
            // border of its own.
            if (soil(x, y)) blob("tileset_sand.png", x, y, soil);
            if (wet(x, y)) blob("tileset_sand_watered.png", x, y, wet);
            if (at(x, y) == 'd') {
                const char* debris = x < SMALL_ISLES_X ? "tileset_land_debris_grass.png"
                                     : y < STONY_FROM_Y ? "tileset_land_debris_sand.png"
                                                        : "tileset_land_debris_stone.png";
                // The debris tile follows from the position: cell (17, 6) takes column 23 % 6 = 5.
                plain(debris, (x + y) % 6, 0, x, y);
            }
        }

    // Objects, drawn from the back row to the front.
    struct Drawn {
        int y;  // the depth: the object's position
        std::function<void()> draw;
    };
    std::vector<Drawn> objects;
    int counter = 0;
    // Places the frame so that its anchor pixel falls on (x, y), which are world pixels here, not
    // cells.
    auto sprite = [&](const Sheet& s, int frame, int x, int y) {
        world.blit(s.image, s.frame_x(frame), s.frame_y(frame), s.frame_width, s.frame_height, x - s.anchor_x,
                   y - s.anchor_y);
    };
    // The closure copies the sheet pointer and the numbers but refers to `sprite`, so the queue
    // must be drawn before paint() returns. The position's y doubles as the depth.
    auto add = [&](const char* path, int frame, int x, int y) {
        if (const Sheet* s = build_.find(path)) objects.push_back({y, [=, &sprite] { sprite(*s, frame, x, y); }});
    };
    // The house from outside: the roof's two rows over the front wall, which starts at (x, y).
    auto add_house = [&](int x, int y) {
        const Sheet* s = build_.find("houses/house_vorelle.png");
        if (!s) return;
        int width = 0;
        while (at(x + width, y) == 'H') ++width;
        // The depth is the bottom of the front wall. For the wall in row 8 that is 8 * 16 + 16 =
        // 144, so the player in that row (136) is drawn before the house and the flower in row 9
        // (152) after it.
        objects.push_back({y * TILE + TILE, [=, &world] {
                               using T = HousePainter;
                               auto tile = [&](int id, int cx, int cy) {
                                   world.blit(s->image, s->frame_x(id), s->frame_y(id), TILE, TILE, cx * TILE, cy * TILE);
                               };
                               for (int i = 0; i < width; ++i) {
                                   const bool first = i == 0, last = i == width - 1;
                                   // The end pieces win over the `i == 1` case, so a chimney and a
                                   // door need a front of at least three cells. Four cells give
                                   // left end, door, flower box, right end.
                                   tile(first ? T::ROOF_NW : last ? T::ROOF_NE : (i == 1 ? T::CHIMNEY : T::ROOF_N), x + i, y - 2);
                                   tile(first ? T::ROOF_SW : last ? T::ROOF_SE : T::ROOF_S, x + i, y - 1);
                                   tile(first ? T::FRONT_LEFT : last ? T::FRONT_RIGHT : (i == 1 ? T::DOOR : T::FLOWER_BOX), x + i, y);
                               }
                               // The path lies one row below the wall, in front of the door's
                               // column.
                               tile(T::PLANK_PATH, x + 1, y + 1);
                           }});
    };
    int crop = 0;
    if (const Sheet* plants = build_.find("plants.png"))
        for (int y = 0; y < rows; ++y)
            for (int x = 0; x < cols; ++x) {
                if (!soil(x, y)) continue;
                // Crops go round by soil cell in reading order, so the eleventh cell starts the
                // list again.
                const auto& c = CROPS[crop++ % std::size(CROPS)];
                const int px = x * TILE + TILE / 2, py = y * TILE + TILE / 2;
                objects.push_back({py, [=, &sprite] {
                                       sprite(*plants, c[0] * plants->columns + c[1], px, py);
                                       // A tall crop's upper half is drawn one tile higher in the
                                       // same closure, so it shares the depth of its foot and
                                       // nothing can be sorted between the two.
                                       if (c[2] >= 0) sprite(*plants, c[2] * plants->columns + c[1], px, py - TILE);
                                   }});
            }
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < cols; ++x) {
            const int px = x * TILE + TILE / 2, py = y * TILE + TILE / 2;
            // `n` counts the cells handled so far and picks the variants below, so adding an
            // object to the map shifts the look of the ones after it.
            const int n = counter;
            switch (at(x, y)) {
                case 'T':
                    // Trunk and leaves have equal depth, so the order of these two calls puts the
                    // leaves on top; the player's body and overhead parts rely on the same.
                    add("trees/trunk.png", TREE_RIPE_FRAME, px, py);
                    add(TREES[n % std::size(TREES)], TREE_RIPE_FRAME, px, py);
                    break;
                case 'B': add(BUSHES[n % std::size(BUSHES)], BUSH_RIPE_FRAME, px, py); break;
                case 's': add("objects/stones.png", n % 4, px, py); break;
                case 'S': add("objects/stones.png", 4 + n % 5, px, py); break;
                case 'g': add("objects/grass.png", n % 4, px, py); break;
                // Gives frame 2, 5, 8 or 11, the last of each group of three.
                case 'F': add("objects/flowers.png", (n % 4) * 3 + 2, px, py); break;
                case 'm': add("objects/mushrooms.png", n % 4, px, py); break;
                case 'b': add("objects/bamboo.png", 0, px, py); break;
                case 'c': add("objects/cactus.png", n % 2, px, py); break;
                case 'W': add("objects/well.png", 0, px, py + 1); break;
                case 'L': add("objects/boat.png", 0, px, py); break;
                // Remainders 0 to 3 are used as they are, while 4 and 5 become 6 and 7, so frames
                // 4 and 5 are passed over.
                case 'o': add("objects/water_objects.png", (n % 6) + (n % 6 >= 4 ? 2 : 0), px, py); break;
                case 'P':
                    add("player/body.png", 0, px, py);
                    add("player/overhead.png", 0, px, py);
                    break;
                case 'Q':
                    // The hoe's strike, facing right: row 3 x 4 + 3, third frame.
                    add("player/body.png", (3 * 4 + 3) * 6 + 2, px, py);
                    add("player/overhead.png", (3 * 4 + 3) * 6 + 2, px, py);
                    break;
                case 'k': add("animals/chicken.png", (n % 2) * 4 * 5, px, py); break;
                case 'K': add("animals/cow.png", 3 * 4, px, py); break;
                case 'p': add("pets/pet.png", 0, px - 4, py + 2); break;
                case 'H':
                    // Only the leftmost 'H' of a run queues a house; otherwise each wall cell
                    // would start another one.
                    if (at(x - 1, y) != 'H') add_house(x, y);
                    break;
                // `continue` acts on the loop, so these cells skip the counter. 'R' ends up here
                // as well: the roof is drawn from the 'H' cells.
                default: continue;
            }
            ++counter;
        }
    // The sort must be stable, since objects of equal depth have to keep the order in which they
    // were queued.
    std::stable_sort(objects.begin(), objects.end(), [](const Drawn& a, const Drawn& b) { return a.y < b.y; });
    // Fences are drawn before all the queued objects and take no part in the depth order, so an
    // object overlapping one covers it.
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < cols; ++x)
            if (fence(x, y)) {
                using L = AutotileLayout;
                // North is 1, east 2, south 4 and west 8. The field's corner at (7, 5) has fences
                // to the east and south, so its mask is 6.
                const int m = (fence(x, y - 1) ? 1 : 0) | (fence(x + 1, y) ? 2 : 0) | (fence(x, y + 1) ? 4 : 0) |
                              (fence(x - 1, y) ? 8 : 0);
                const auto [c, r] = L::side_cell(m);
                plain("tileset_fences.png", c, r, x, y);
            }
    for (const auto& o : objects) o.draw();
    // Enlarging comes last, so all positions above are in unscaled pixels.
    Image out(world.width() * SCALE, world.height() * SCALE);
    out.blit_scaled(world, 0, 0, SCALE);
    return out;
}

}  // namespace qm::art
