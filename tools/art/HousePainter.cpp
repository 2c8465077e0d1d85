/*
 * Paints the tile sheets of the houses, one for each style, and the sheet of the cellar. Every
 * house sheet comes from the same drawing code, which reads its colours and a few switches from a
 * Style, so a tile number means the same piece in all of them. Inside each paint method small
 * lambdas draw the shared parts, such as wall, window, roof or bricks, and the tiles layer details
 * over them, so the order of calls within a tile decides what stays visible. Each tile is drawn in
 * an image of its own and pasted into the sheet by number, and the tile set descriptor is attached
 * at the end.
 */
#include "tools/art/HousePainter.h"

#include "tools/art/Painter.h"
#include "tools/art/TileSetDescriptor.h"

namespace qm::art {

namespace {

constexpr int TILE = 16;
constexpr int COLUMNS = 7;

}  // namespace

// The look of one house, with palette names as colours. The styles are filled by position, so the
// order of the fields must match the lists in paint_all(), and two swapped colour names would
// still compile. "None" is an empty string, not a null pointer, because the code reads the first
// character to test for it.
struct HousePainter::Style {
    // On boards, wall_dark draws the joints and wall_light the edge beside them; on plaster
    // wall_dark draws the specks and wall_light isn't used.
    const char *wall, *wall_light, *wall_dark;  // wall face
    const char* beam;                           // timber of corners and sills (empty: none)
    bool planks;                                // upright boards instead of plaster
    const char *roof_shade, *roof, *roof_light, *ridge;
    const char *floor, *floor_line;
    // Squares of 8 pixels in the two floor colours instead of boards.
    bool checker_floor;
    const char* shutter;                        // window shutters (empty: none)
};

std::vector<Sheet> HousePainter::paint_all() const {
    const Style cottage{"wood", "wood_light", "bark", "", true, "red_dark", "red", "orange", "wood_light",
                        "wood_light", "wood", false, ""};
    const Style vorelle{"cream", "cream", "stone_light", "bark", false, "water", "water_shallow", "foam_teal", "cream",
                        "sand", "sand_light", true, "blue"};
    // The ordered styles: a weathered seaside cabin, a garden house with a green roof, a long
    // house of dark boards, a stone manor and a grand villa with an orange tiled roof.
    const Style cabin{"wood_light", "sand_light", "wood", "bark", true, "water_deep", "water", "water_shallow",
                      "sand_light", "wood_light", "wood", false, "cream"};
    const Style garden{"cream", "cream", "sand", "wood", false, "leaf_dark", "leaf", "grass", "grass_light",
                       "wood_light", "wood", false, "leaf"};
    const Style long_house{"bark", "wood", "bark_dark", "", true, "stone_dark", "stone", "stone_light", "stone",
                           "wood", "bark", false, ""};
    const Style manor{"stone", "stone_light", "stone_dark", "bark", false, "violet", "blue", "blue_light", "stone_light",
                      "stone_light", "stone", true, "red"};
    const Style villa{"sand_light", "cream", "sand", "wood", false, "red_dark", "orange", "apricot", "yellow_pale",
                      "cream", "sand", true, "blue"};
    return {paint_style("houses/house_default.png", cottage), paint_style("houses/house_vorelle.png", vorelle),
            paint_style("houses/house_seaside_cabin.png", cabin), paint_style("houses/house_garden_house.png", garden),
            paint_style("houses/house_long_house.png", long_house), paint_style("houses/house_stone_manor.png", manor),
            paint_style("houses/house_grand_villa.png", villa), paint_basement()};
}

Sheet HousePainter::paint_style(const char* path, const Style& st) const {
    // Rounds up so that a last, partly filled row still gets its place: 29 tiles in 7 columns
    // would need (29 + 6) / 7 = 5 rows.
    const int rows = (TILE_COUNT + COLUMNS - 1) / COLUMNS;
    Sheet s = Sheet::blank(path, TILE, TILE, COLUMNS, rows);
    s.anchored(0, 0);
    // Gives each tile a blank 16 x 16 image, so drawing and outlines stay within it, then pastes
    // it as frame n.
    auto tile = [&](int n, auto draw) {
        Image t(TILE, TILE);
        Painter p(t, palette_);
        draw(p);
        s.paste(n, t);
    };
    // Fills the wall from row `top` down. Windows, doors and posts are drawn over it, so it has to
    // come first.
    auto wall = [&](Painter& p, int top) {
        p.rect(0, top, 16, 16 - top, p(st.wall));
        for (int y = top; y < 16; ++y)
            for (int x = 0; x < 16; ++x) {
                if (st.planks) {
                    // Joints fall on columns 3, 7, 11 and 15, each with a light column to its
                    // right. The pattern repeats every 4 pixels, which divides 16, so boards run
                    // on evenly from tile to tile.
                    if (x % 4 == 3) p.pixel(x, y, p(st.wall_dark));
                    else if (x % 4 == 0) p.pixel(x, y, p(st.wall_light));
                } else if ((x * 7 + y * 3) % 23 == 0) {
                    // Scatters specks without a random source: x = 2, y = 3 gives 14 + 9 = 23 and
                    // is marked. The same pixels are marked in every plaster tile.
                    p.pixel(x, y, p(st.wall_dark));
                }
            }
        // Timbered walls get a beam two pixels high at top and bottom; the others only a dark line
        // along the ground.
        if (*st.beam) {
            p.rect(0, top, 16, 2, p(st.beam));
            p.rect(0, 14, 16, 2, p(st.beam));
        } else {
            p.rect(0, 15, 16, 1, p("bark_dark"));
        }
    };
    // (x, y) is the top left of the frame, but the picture is larger: the sill lies at y + 7, and
    // shutters reach from x - 3 to x + 10. With x = 4 that is columns 1 to 14, centred in the
    // tile; y can be 8 at most if the sill is to stay inside.
    auto window = [&](Painter& p, int x, int y) {
        p.rect(x, y, 8, 7, p("bark_dark"));
        p.rect(x + 1, y + 1, 6, 5, p("water_shallow"));
        p.rect(x + 1, y + 1, 2, 2, p("foam"));
        p.rect(x + 4, y + 1, 1, 5, p("wood_light"));
        p.rect(x + 1, y + 3, 6, 1, p("wood_light"));
        p.rect(x - 1, y + 7, 10, 1, p("wood_light"));
        if (*st.shutter) {
            p.rect(x - 3, y, 2, 7, p(st.shutter));
            p.rect(x + 9, y, 2, 7, p(st.shutter));
        }
    };
    auto corner = [&](Painter& p, int x, int top) {
        // A style without beams still gets corner posts, in bark.
        p.rect(x, top, 2, 16 - top, p(*st.beam ? st.beam : "bark"));
    };
    // Draws the shingles first and then the trim of each side that is an edge of the roof; a tile
    // in the middle has no edges.
    auto roof = [&](Painter& p, bool north, bool south, bool west, bool east) {
        p.rect(0, 0, 16, 16, p(st.roof));
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) {
                // Courses are 4 pixels high and each shifts its joints by 2: columns 0, 4, 8, 12
                // in the first, 2, 6, 10, 14 in the second. Two courses make a full repeat of 8
                // rows, so neighbouring tiles join without a seam.
                const int row = y / 4;
                if (y % 4 == 3) p.pixel(x, y, p(st.roof_shade));
                else if ((x + row * 2) % 4 == 0) p.pixel(x, y, p(st.roof_shade));
                else if (y % 4 == 0) p.pixel(x, y, p(st.roof_light));
            }
        if (north) {
            p.rect(0, 0, 16, 1, p("outline"));
            p.rect(0, 1, 16, 2, p(st.ridge));
            p.rect(0, 3, 16, 1, p(st.roof_shade));
        }
        if (south) {
            p.rect(0, 12, 16, 2, p(st.roof_light));
            p.rect(0, 14, 16, 2, p("outline"));
        }
        if (west) {
            // In a north-west corner the side trim starts one row lower, so the ridge colour
            // doesn't cut through the outline along the top.
            p.rect(0, north ? 1 : 0, 1, 16, p("outline"));
            p.rect(1, north ? 1 : 0, 1, 16, p(st.ridge));
            p.rect(2, north ? 1 : 0, 1, 16, p(st.roof_shade));
        }
        // The east side has a shaded edge in place of the ridge strip of the west side.
        if (east) {
            p.rect(14, 0, 2, 16, p(st.roof_shade));
            p.rect(15, 0, 1, 16, p("outline"));
        }
    };
    tile(FLOOR, [&](Painter& p) {
        p.rect(0, 0, 16, 16, p(st.floor));
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) {
                if (st.checker_floor ? ((x / 8 + y / 8) % 2 == 0) : (y % 4 == 3)) p.pixel(x, y, p(st.floor_line));
                // Puts one mark on each board, at a different place: (13, 1), (1, 5), (5, 9) and
                // (9, 13).
                if (!st.checker_floor && y % 4 == 1 && (x + y * 3) % 16 == 0) p.pixel(x, y, p(st.floor_line));
            }
    });
    // The variant of the floor: a checkered one swaps its two colours square by square, a boarded
    // one keeps the joints and places its marks differently.
    tile(FLOOR_ALT, [&](Painter& p) {
        p.rect(0, 0, 16, 16, p(st.floor));
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
                if (st.checker_floor ? ((x / 8 + y / 8) % 2 == 1) : (y % 4 == 3 || (y % 4 == 1 && (x + y) % 11 == 0)))
                    p.pixel(x, y, p(st.floor_line));
    });
    // The walls: inside (back) walls carry a wooden wainscot and baseboard, outside (front)
    // walls stand on the ground; corners and windows by piece.
    struct WallPiece {
        int tile;
        bool inside;
        int corner;    // x of the corner post, -1 for none
        int window_y;  // -1 for none
    };
    // Posts are two pixels wide, so 14 puts one flush with the right edge. Windows start at row 3,
    // which puts the sill on row 10, just above the wainscot.
    const WallPiece pieces[] = {
        {BACK_WALL, true, -1, -1},   {BACK_WINDOW, true, -1, 3},   {BACK_LEFT, true, 0, -1},  {BACK_RIGHT, true, 14, -1},
        {FRONT_LEFT, false, 0, -1}, {FRONT_WALL, false, -1, -1}, {FRONT_WINDOW, false, -1, 3}, {FRONT_RIGHT, false, 14, -1},
    };
    for (const auto& piece : pieces)
        tile(piece.tile, [&](Painter& p) {
            wall(p, 0);
            if (piece.inside) {
                // Covers rows 11 to 15 and with them the lower beam of the wall. The post is drawn
                // later and so runs the full height in front of it.
                p.rect(0, 11, 16, 4, p("wood"));
                p.rect(0, 11, 16, 1, p("wood_light"));
                p.rect(0, 15, 16, 1, p("bark_dark"));
            }
            if (piece.corner >= 0) corner(p, piece.corner, 0);
            if (piece.window_y >= 0) window(p, 4, piece.window_y);
        });
    tile(RUG, [&](Painter& p) {
        p.rect(1, 2, 14, 12, p("red"));
        p.rect(3, 4, 10, 8, p("apricot"));
        p.rect(5, 6, 6, 4, p("red"));
        p.outline(TILE, TILE);
    });
    // Both states share the wall and the frame, so only the opening differs between the two tiles.
    auto door = [&](Painter& p, bool open) {
        wall(p, 0);
        p.rect(3, 2, 10, 14, p("bark_dark"));
        p.rect(4, 3, 8, 13, open ? p("shade") : p("bark"));
        if (!open) {
            for (int y = 3; y < 16; ++y) p.pixel(8, y, p("bark_dark"));
            p.rect(4, 3, 8, 1, p("wood"));
            p.pixel(10, 10, p("yellow"));
        } else {
            p.rect(4, 3, 2, 13, p("wood"));
            // Shows the style's own floor through the opening, to the right of the door leaf.
            p.rect(6, 12, 6, 4, p(st.floor));
        }
    };
    tile(DOOR, [&](Painter& p) { door(p, false); });
    tile(DOOR_OPEN, [&](Painter& p) { door(p, true); });
    tile(FLOWER_BOX, [&](Painter& p) {
        wall(p, 0);
        // One row higher than in the plain window tiles: the sill is then on row 9 and the box
        // begins right under it.
        window(p, 4, 2);
        p.rect(3, 10, 10, 3, p("wood"));
        p.rect(3, 12, 10, 1, p("bark"));
        // Flowers stand at 4, 6, 8 and 10; 4 and 8 divide by 4 and are red, the others pink.
        for (int x = 4; x < 12; x += 2) p.ball(x + 0.5, 9, 1.2, 1.2, x % 4 ? p("pink") : p("red"));
        // Comes after the box and the flowers, so the green lies over the rim of the box.
        p.rect(4, 10, 8, 1, p("grass"));
    });
    // The flags are north, south, west, east: the sides on which this tile ends the roof.
    tile(ROOF_NW, [&](Painter& p) { roof(p, true, false, true, false); });
    tile(ROOF_N, [&](Painter& p) { roof(p, true, false, false, false); });
    tile(ROOF_NE, [&](Painter& p) { roof(p, true, false, false, true); });
    tile(ROOF_W, [&](Painter& p) { roof(p, false, false, true, false); });
    tile(ROOF_MIDDLE, [&](Painter& p) { roof(p, false, false, false, false); });
    tile(ROOF_E, [&](Painter& p) { roof(p, false, false, false, true); });
    tile(ROOF_SW, [&](Painter& p) { roof(p, false, true, true, false); });
    tile(ROOF_S, [&](Painter& p) { roof(p, false, true, false, false); });
    tile(ROOF_SE, [&](Painter& p) { roof(p, false, true, false, true); });
    tile(CHIMNEY, [&](Painter& p) {
        // The chimney stands on the ridge, so the ridge runs on either side of it.
        roof(p, true, false, false, false);
        p.rect(4, 0, 8, 12, p("stone"));
        p.rect(4, 0, 8, 2, p("stone_light"));
        p.rect(5, 1, 6, 1, p("outline"));
        // Mortar lines at rows 4, 7 and 10, below the light cap.
        for (int y = 4; y < 12; y += 3) p.rect(4, y, 8, 1, p("stone_dark"));
        p.rect(4, 12, 8, 1, p("outline"));
    });
    tile(DORMER, [&](Painter& p) {
        roof(p, false, false, false, false);
        p.polygon({{2, 8}, {8, 2}, {14, 8}}, p(st.ridge));
        p.rect(3, 8, 10, 7, p(st.wall));
        // The sill is as wide as the dormer's wall, columns 3 to 12, and takes the tile's last
        // row; shutters stand outside the wall, on the roof.
        window(p, 4, 8);
    });
    tile(PLANK_PATH, [&](Painter& p) {
        for (int i = 0; i < 3; ++i) {
            // Boards of 4 pixels start every 5, at rows 1, 6 and 11, which leaves a gap of one row
            // between them.
            p.rect(2, 1 + i * 5, 12, 4, p("wood"));
            p.rect(2, 1 + i * 5, 12, 1, p("wood_light"));
            p.pixel(4, 3 + i * 5, p("bark"));
            p.pixel(11, 3 + i * 5, p("bark"));
        }
        p.outline(TILE, TILE);
    });
    tile(STEP, [&](Painter& p) {
        p.rect(1, 4, 14, 8, p("stone"));
        p.rect(1, 4, 14, 2, p("stone_light"));
        p.rect(1, 11, 14, 1, p("stone_dark"));
        p.outline(TILE, TILE);
    });
    tile(DOORMAT, [&](Painter& p) {
        p.rect(2, 5, 12, 7, p("wood_light"));
        for (int x = 3; x < 13; x += 2) p.rect(x, 6, 1, 5, p("wood"));
        p.outline(TILE, TILE);
    });
    // Takes the number of tiles, not columns times rows, since rounding up can leave cells at the
    // end with no tile in them.
    s.descriptor = TileSetDescriptor::plain(s, TILE_COUNT);
    return s;
}

Sheet HousePainter::paint_basement() const {
    constexpr int BASEMENT_COLUMNS = 8;
    // This division doesn't round up, so the tile count must stay a multiple of 8: with 17 tiles
    // there would still be only 2 rows.
    Sheet s = Sheet::blank("houses/basement.png", TILE, TILE, BASEMENT_COLUMNS, BASEMENT_TILE_COUNT / BASEMENT_COLUMNS);
    s.anchored(0, 0);
    auto tile = [&](int n, auto draw) {
        Image t(TILE, TILE);
        Painter p(t, palette_);
        draw(p);
        s.paste(n, t);
    };
    auto flags = [&](Painter& p, int seed) {
        // Flagstones: a grid of slabs with worn corners.
        p.rect(0, 0, 16, 16, p("stone_dark"));
        // `seed` picks the course that is shifted by half a slab: the lower one for 0, the upper
        // one for 1.
        for (int y = 0; y < 16; y += 8)
            for (int x = (y / 8 + seed) % 2 * 4; x < 20; x += 8) {
                p.rect(x - 8 + 1, y + 1, 7, 6, p("stone"));
                p.rect(x - 8 + 1, y + 1, 7, 1, p("stone_light"));
            }
    };
    auto bricks = [&](Painter& p) {
        p.rect(0, 0, 16, 16, p("red_dark"));
        // Every second course is shifted by half a brick. In the first, bricks cover columns -3 to
        // 2, 5 to 10 and 13 to 18, so the brick cut off at the right edge goes on in the next
        // tile.
        for (int y = 0; y < 16; y += 4)
            for (int x = (y / 4) % 2 * 4 - 4; x < 16; x += 8) {
                p.rect(x + 1, y + 1, 6, 2, p("bark"));
                p.rect(x + 1, y + 1, 6, 1, p("wood"));
            }
        p.rect(0, 15, 16, 1, p("outline"));
    };
    tile(CELLAR_FLOOR, [&](Painter& p) { flags(p, 0); });
    tile(CELLAR_FLOOR_ALT, [&](Painter& p) {
        flags(p, 1);
        // A short crack tells this floor from the plain one, besides the shifted slabs.
        p.line(3, 3, 6, 5, p("stone_dark"));
    });
    tile(CELLAR_WALL, [&](Painter& p) { bricks(p); });
    tile(CELLAR_WALL_LAMP, [&](Painter& p) {
        bricks(p);
        p.rect(6, 6, 4, 6, p("shade"));
        p.rect(7, 7, 2, 4, p("yellow"));
        p.rect(7, 7, 2, 1, p("yellow_pale"));
    });
    tile(CELLAR_WALL_LEFT, [&](Painter& p) {
        bricks(p);
        p.rect(0, 0, 2, 16, p("outline"));
    });
    tile(CELLAR_WALL_RIGHT, [&](Painter& p) {
        bricks(p);
        p.rect(14, 0, 2, 16, p("outline"));
    });
    tile(STAIRS_UP, [&](Painter& p) {
        p.rect(0, 0, 16, 16, p("outline"));
        // Steps are drawn from the bottom up, at rows 12, 8, 4 and 0; each is 3 high, and the dark
        // ground shows as a line between them.
        for (int i = 0; i < 4; ++i) {
            p.rect(2, 12 - i * 4, 12, 3, p("wood"));
            p.rect(2, 12 - i * 4, 12, 1, p("wood_light"));
        }
    });
    tile(SHELF, [&](Painter& p) {
        bricks(p);
        p.rect(1, 2, 14, 13, p("bark"));
        // The boards lie on rows 7 and 13, and the goods drawn after them are placed to stand on
        // one or the other.
        for (int y : {7, 13}) p.rect(1, y, 14, 1, p("wood_light"));
        p.rect(3, 4, 2, 3, p("foam_teal"));
        p.ball(8, 5.5, 1.8, 1.5, p("red"));
        p.rect(11, 3, 3, 4, p("sand"));
        p.rect(3, 10, 4, 3, p("wood_light"));
        p.ball(11, 11, 2, 1.6, p("yellow"));
    });
    tile(BARREL, [&](Painter& p) {
        p.ball(8, 9, 6, 6.5, p("wood"));
        for (int y : {4, 9, 14}) p.rect(2, y, 12, 1, p("stone_dark"));
        // The lid comes after the hoops and covers most of the top one.
        p.ellipse(8, 4, 5, 2, p("bark"));
        p.finish(TILE, TILE);
    });
    tile(CRATES, [&](Painter& p) {
        p.rect(1, 6, 9, 9, p("wood"));
        p.rect(1, 6, 9, 1, p("wood_light"));
        p.line(1, 6, 9, 14, p("bark"));
        // Drawn second, so this crate stands in front of the corner where the two overlap.
        p.rect(8, 2, 7, 7, p("wood_light"));
        p.line(8, 2, 14, 8, p("wood"));
        p.finish(TILE, TILE);
    });
    tile(CELLAR_RUG, [&](Painter& p) {
        p.rect(1, 3, 14, 10, p("blue"));
        p.rect(3, 5, 10, 6, p("blue_light"));
        p.rect(6, 7, 4, 2, p("yellow"));
        p.outline(TILE, TILE);
    });
    tile(WALL_TOP, [&](Painter& p) {
        p.rect(0, 0, 16, 16, p("shade"));
        p.rect(0, 12, 16, 4, p("stone_dark"));
        p.rect(0, 12, 16, 1, p("stone"));
    });
    // Only the left 8 columns are painted and the rest of the tile stays empty; the right wall is
    // its mirror image.
    tile(SIDE_WALL_LEFT, [&](Painter& p) {
        p.rect(0, 0, 6, 16, p("shade"));
        p.rect(6, 0, 2, 16, p("stone_dark"));
    });
    tile(SIDE_WALL_RIGHT, [&](Painter& p) {
        p.rect(10, 0, 6, 16, p("shade"));
        p.rect(8, 0, 2, 16, p("stone_dark"));
    });
    tile(PILLAR, [&](Painter& p) {
        p.rect(4, 0, 8, 16, p("stone"));
        // Light on the left and dark on the right make the flat shaft look round.
        p.rect(4, 0, 2, 16, p("stone_light"));
        p.rect(10, 0, 2, 16, p("stone_dark"));
        p.rect(3, 13, 10, 3, p("stone_dark"));
    });
    tile(COBWEB, [&](Painter& p) {
        // Threads fan out from the top left corner to (12, 0), (9, 4), (6, 8) and (3, 12), and the
        // two lines after them tie them together. There is no background, so what lies behind the
        // web shows through.
        for (int i = 0; i < 4; ++i) p.line(0, 0, 12 - i * 3, i * 4, p("stone_light"));
        p.line(0, 6, 6, 0, p("stone_light"));
        p.line(0, 10, 10, 0, p("stone_light"));
    });
    s.descriptor = TileSetDescriptor::plain(s, BASEMENT_TILE_COUNT);
    return s;
}

}  // namespace qm::art
