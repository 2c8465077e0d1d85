/*
 * Checks how a TileSet turns a mask of neighbours into a picture on its sheet. Autotiles pick by
 * blob shape, by the four sides or by listed rules, and further tests cover alternates, animation
 * frames and collision outlines. Some tests ask the set directly with a mask; others place cells
 * on a TileMap, refresh it and read the picture back, so both classes take part. The last two
 * build sets from parsed descriptors and a sheet written to disk, where a bad tile is logged and
 * dropped while the rest of the set loads.
 */
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <set>

#include "engine/core/LogCapture.h"
#include "engine/tilemap/TileMap.h"
#include "engine/tilemap/TileSet.h"

using namespace qm;

namespace qm {
// GoogleTest finds this by argument-dependent lookup, so it has to sit in the namespace of Rect2.
// With it a failed comparison prints four numbers instead of raw bytes.
void PrintTo(const Rect2& r, std::ostream* os) {
    *os << "(" << r.position.x << ", " << r.position.y << ", " << r.size.x << ", " << r.size.y << ")";
}
}  // namespace qm

namespace {

constexpr double kTile = 16.0;

// Turns a place on the sheet into pixels, column first: at(3, 0) is the 16 x 16 square at (48, 0).
Rect2 at(int column, int row) { return Rect2(column * kTile, row * kTile, kTile, kTile); }

// The blob pictures fill the upper six rows, 96 pixels. The sheet is 112 high, which leaves a
// seventh row for the alternates that one test adds.
std::shared_ptr<TileSet> blob_set() {
    auto set = std::make_shared<TileSet>();
    set->create_autotile(0, AutotileMode::Blob47, Texture::create(128, 112), TileSet::blob_layout({kTile, kTile}));
    return set;
}

// A map holding tile 0 on the given cells, borders refreshed.
std::unique_ptr<TileMap> map_of(std::shared_ptr<TileSet> set, const std::vector<Vector2i>& cells) {
    auto map = std::make_unique<TileMap>();
    map->set_tileset(std::move(set));
    for (const Vector2i& c : cells) map->set_cell(c, 0);
    // Has to come after the last set_cell: a mask worked out earlier would miss the neighbours
    // placed later.
    map->update_bitmask_region();
    return map;
}

// A folder of the build holding a blank "sheet.png" for descriptors to name.
std::string sheet_folder(const std::string& name) {
    const std::string dir = std::string(QUILLMOOR_BUILD_DIR "/") + name;
    std::filesystem::create_directories(dir);
    // EXPECT is used because ASSERT returns without a value and so does not compile in a function
    // that returns a string. IMG_SavePNG gives 0 on success.
    EXPECT_EQ(IMG_SavePNG(Texture::create(128, 112)->get_surface(), (dir + "/sheet.png").c_str()), 0);
    return dir;
}

}  // namespace

TEST(TileSet, BlobLayoutHoldsEachOfThe47ShapesOnceInsideTheSheet) {
    const auto layout = TileSet::blob_layout({kTile, kTile});
    ASSERT_EQ(layout.size(), 47u);
    // Sets drop duplicates, so 47 masks and 47 places at the end prove that no shape is listed
    // twice and no two share a picture.
    std::set<int> masks;
    std::set<std::pair<double, double>> places;
    for (const TileRule& r : layout) {
        masks.insert(r.mask);
        places.insert({r.region.position.x, r.region.position.y});
        // A listed mask must already be in reduced form, or no reduced neighbour pattern would
        // ever equal it.
        EXPECT_EQ(TileSet::blob_reduce(r.mask), r.mask);
        EXPECT_LT(r.region.position.x, 8 * kTile);
        EXPECT_LT(r.region.position.y, 6 * kTile);
    }
    EXPECT_EQ(masks.size(), 47u);
    EXPECT_EQ(places.size(), 47u);
}

TEST(TileSet, BlobCornerCountsOnlyBetweenTwoSetSides) {
    EXPECT_EQ(TileSet::blob_reduce(NEIGHBOUR_NE), 0);
    // North alone does not make the corner count, because east is missing; with both sides set, on
    // the next line, the corner stays.
    EXPECT_EQ(TileSet::blob_reduce(NEIGHBOUR_N | NEIGHBOUR_NE), NEIGHBOUR_N);
    EXPECT_EQ(TileSet::blob_reduce(NEIGHBOUR_N | NEIGHBOUR_NE | NEIGHBOUR_E), NEIGHBOUR_N | NEIGHBOUR_NE | NEIGHBOUR_E);
    EXPECT_EQ(TileSet::blob_reduce(0xFF), 0xFF);
}

// A 3 x 3 block draws the classic square of the sheet: each cell the picture at its own
// place in the block, the centre the full inside tile at (16, 16).
TEST(TileSet, BlockOfNineDrawsTheClassicSquare) {
    // The block runs from (5, -1) to (7, 1), off the origin and across row 0, so the pictures have
    // to come from neighbours and not from cell coordinates.
    std::vector<Vector2i> cells;
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) cells.emplace_back(x + 5, y - 1);
    }
    auto map = map_of(blob_set(), cells);
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            EXPECT_EQ(map->get_cell_region({x + 5, y - 1}), at(x, y)) << "cell " << x << ", " << y;
        }
    }
}

TEST(TileSet, BordersPickTheRightPictureForEachNeighbourPattern) {
    const std::vector<TileRule> layout = TileSet::blob_layout({kTile, kTile});
    // Looks the expected picture up in the layout, independently of the set under test. A mask
    // that is not listed gives an empty rectangle, which matches no picture.
    auto picture_of = [&](uint8_t mask) {
        for (const TileRule& r : layout) {
            if (r.mask == mask) return r.region;
        }
        return Rect2{};
    };
    struct Case {
        const char* what;
        std::vector<Vector2i> neighbours;  // around the cell (0, 0)
        uint8_t expected_mask;
    };
    const std::vector<Case> cases = {
        {"alone", {}, 0},
        {"corner neighbour only", {{1, -1}}, 0},
        {"row middle", {{-1, 0}, {1, 0}}, NEIGHBOUR_E | NEIGHBOUR_W},
        {"row end", {{-1, 0}}, NEIGHBOUR_W},
        {"column top", {{0, 1}}, NEIGHBOUR_S},
        {"inner corner", {{-1, 0}, {1, 0}, {0, -1}, {0, 1}, {-1, -1}, {1, -1}, {-1, 1}},
         static_cast<uint8_t>(0xFF & ~NEIGHBOUR_SE)},
        {"all round", {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}}, 0xFF},
    };
    for (const Case& c : cases) {
        std::vector<Vector2i> cells = c.neighbours;
        cells.emplace_back(0, 0);
        auto map = map_of(blob_set(), cells);
        // Reduced before comparing, since the map's mask may hold corner bits that do not count:
        // in the second case the neighbour at (1, -1) is a corner between two open sides.
        EXPECT_EQ(TileSet::blob_reduce(map->get_cell_bitmask({0, 0})), c.expected_mask) << c.what;
        EXPECT_EQ(map->get_cell_region({0, 0}), picture_of(c.expected_mask)) << c.what;
    }
    // The lone tile is the lowest mask outside the square, so it opens the rising run at [3, 0].
    EXPECT_EQ(picture_of(0), at(3, 0));
}

TEST(TileSet, SideSixteenLooksAtSidesOnly) {
    auto set = std::make_shared<TileSet>();
    ASSERT_TRUE(set->create_autotile(0, AutotileMode::Side16, Texture::create(64, 64), TileSet::side16_layout({kTile, kTile})));
    // A plus with a stray diagonal: the centre has all four sides, the north arm only its south.
    auto map = map_of(set, {{0, 0}, {0, -1}, {1, 0}, {0, 1}, {-1, 0}, {1, 1}});
    // The sides add up as N 1, E 2, S 4 and W 8, and the sum runs through the sheet four to a row:
    // 15 is column 3 of row 3, and 9 is column 1 of row 2.
    EXPECT_EQ(map->get_cell_region({0, 0}), at(3, 3));   // 1 + 2 + 4 + 8
    EXPECT_EQ(map->get_cell_region({0, -1}), at(0, 1));  // S = 4
    EXPECT_EQ(map->get_cell_region({1, 0}), at(0, 3));   // W 8 + S 4: (1, 1) lies below it
    EXPECT_EQ(map->get_cell_region({1, 1}), at(1, 2));   // N 1 + W 8; the diagonal (0, 0) does not count
}

TEST(TileSet, RulesMatchCaredBitsAndFallBackToTheClosestRule) {
    auto set = std::make_shared<TileSet>();
    // A rule lists the wanted bits, the bits it looks at, and its picture. It matches when the
    // neighbours, cut down to the bits it looks at, equal the wanted ones.
    const std::vector<TileRule> rules = {
        {NEIGHBOUR_N, NEIGHBOUR_N | NEIGHBOUR_S, at(0, 0)},  // land above, none below
        {NEIGHBOUR_S | NEIGHBOUR_E, 0xFF, at(1, 0)},         // exactly south and east
    };
    ASSERT_TRUE(set->create_autotile(3, AutotileMode::Rules, Texture::create(32, 16), rules));
    // The first rule looks at north and south alone, so the extra east and north-east bits do not
    // stop it from matching.
    EXPECT_EQ(set->get_picture_index(3, NEIGHBOUR_N | NEIGHBOUR_E | NEIGHBOUR_NE), 0);
    EXPECT_EQ(set->get_picture_index(3, NEIGHBOUR_S | NEIGHBOUR_E), 1);
    // Nothing matches: south, east and south-east agrees with the second rule on 7 of 8 bits.
    EXPECT_EQ(set->get_picture_index(3, NEIGHBOUR_S | NEIGHBOUR_E | NEIGHBOUR_SE), 1);
    // Without a single rule there would be no closest one to fall back to, so the call is refused.
    EXPECT_FALSE(set->create_autotile(4, AutotileMode::Rules, Texture::create(16, 16), {}));
}

TEST(TileSet, CollisionOutlinesMustBeConvexAndSmall) {
    auto set = std::make_shared<TileSet>();
    ASSERT_TRUE(set->create_tile(0, Texture::create(16, 16), at(0, 0)));
    EXPECT_TRUE(set->set_collision(0, {{{0, 0}, {1, 0}, {1, 1}, {0, 1}}}));
    // The third point lies on the inner side of the line from (1, 0) to (0, 1), so the outline
    // turns inward there.
    EXPECT_FALSE(set->set_collision(0, {{{0, 0}, {1, 0}, {0.2, 0.2}, {0, 1}}}));  // dented
    EXPECT_FALSE(set->set_collision(0, {{{0, 0}, {1, 0}}}));                      // a line
    EXPECT_FALSE(set->set_collision(9, {{{0, 0}, {1, 0}, {1, 1}}}));              // unknown tile
    EXPECT_TRUE(set->has_collision(0));
    // The refused calls leave the square from the first one in place.
    EXPECT_EQ(set->get_collision(0, 0).size(), 1u);
}

TEST(TileSet, AlternatesVaryTheInsideTileByCellAndAnimationStepsFrames) {
    auto set = blob_set();
    set->set_alternates(0, {at(0, 6), at(1, 6), at(2, 6)});
    std::set<std::pair<double, double>> seen;
    for (int x = 0; x < 64; ++x) {
        const Rect2 r = set->get_region(0, 0xFF, {x, 3});
        seen.insert({r.position.x, r.position.y});
        EXPECT_EQ(r, set->get_region(0, 0xFF, {x, 3}));  // the same cell always looks the same
    }
    // The usual inside picture takes part beside the three alternates, which makes four.
    EXPECT_EQ(seen.size(), 4u);
    EXPECT_EQ(set->get_region(0, 0, {1, 3}), at(3, 0));  // a border never takes an alternate

    auto water = std::make_shared<TileSet>();
    water->create_tile(0, Texture::create(64, 16), at(0, 0));
    // Four frames, each 16 pixels to the right of the last, at 4 a second. At 0.5 s that is frame
    // 2; at 1.25 s it is frame 5, which wraps round to 1.
    water->set_animation(0, 4, {16, 0}, 4.0);
    EXPECT_EQ(water->get_region(0, 0, {}, 0.0), at(0, 0));
    EXPECT_EQ(water->get_region(0, 0, {}, 0.5), at(2, 0));
    EXPECT_EQ(water->get_region(0, 0, {}, 1.25), at(1, 0));
}

TEST(TileSet, DescriptorReadsPlainBlobSideAndSkipsBrokenTiles) {
    const std::string dir = sheet_folder("tilemap-test");
    const Value descriptor = Value::parse(R"({
        "texture": "sheet.png",
        "tile_size": [16, 16],
        "tiles": {
            "0": {"autotile": "blob47", "masks": {"255": [1, 1], "0": [3, 0]}, "alternates": [[0, 6]],
                  "collision": [[[0, 0], [1, 0], [1, 1], [0, 1]]]},
            "1": {"region": [1, 1], "hidden": true},
            "2": {"autotile": "side16"},
            "x": {"region": [0, 0]},
            "5": {"autotile": "spiral"}
        }
    })");
    LogCapture log;
    auto set = TileSet::from_value(descriptor, dir, "test set");
    ASSERT_NE(set, nullptr);
    EXPECT_EQ(set->get_tile_ids(), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(set->get_mode(0), AutotileMode::Blob47);
    EXPECT_EQ(set->get_region(0, 0), at(3, 0));
    // A mask missing from the table falls back to the closest listed one: all but a corner -> inside.
    EXPECT_EQ(set->get_picture_index(0, 0xFF & ~NEIGHBOUR_NE), set->get_picture_index(0, 0xFF));
    EXPECT_EQ(set->get_region(1, 0), at(1, 1));  // a hidden tile keeps its picture for overlays
    EXPECT_TRUE(set->is_hidden(1));
    EXPECT_FALSE(set->is_hidden(0));
    // The descriptor gives this tile no table, so the standard layout of sixteen applies: N 1 + E
    // 2 = 3, the fourth picture of the first row.
    EXPECT_EQ(set->get_region(2, NEIGHBOUR_N | NEIGHBOUR_E), at(3, 0));
    EXPECT_TRUE(set->has_collision(0));
    EXPECT_TRUE(log.contains("tile set 'test set': tile 'x' is skipped: its id is not a whole number from 0"));
    EXPECT_TRUE(log.contains("tile set 'test set': tile '5' is skipped: its pictures are missing or malformed"));
}

TEST(TileSet, DescriptorNumbersOutOfRangeAreRefusedNotWrapped) {
    const std::string dir = sheet_folder("tilemap-test-ranges");
    // Tiles 1 to 3 hold numbers that do not fit a byte mask. Squeezed into eight bits, 256 would
    // become 0 and -1 would become 255, both valid masks that would draw wrong borders unnoticed.
    // Tile 4 fails in its animation alone, so it is kept as a still picture.
    const Value descriptor = Value::parse(R"({
        "texture": "sheet.png",
        "tiles": {
            "0": {"autotile": "rules", "rules": [{"at": [0, 0], "mask": 255}, {"at": [1, 0], "mask": 0, "care": 15}]},
            "1": {"autotile": "rules", "rules": [{"at": [0, 0], "mask": 256}]},
            "2": {"autotile": "rules", "rules": [{"at": [0, 0], "mask": 1e30}]},
            "3": {"autotile": "rules", "rules": [{"at": [0, 0], "care": -1}]},
            "4": {"region": [0, 0], "animation": {"frames": 1e30, "step": [16, 0], "fps": 4}},
            "5": {"region": [0, 0], "animation": {"frames": 4, "step": [16, 0], "fps": 4}}
        }
    })");
    LogCapture log;
    auto set = TileSet::from_value(descriptor, dir, "range set");
    ASSERT_NE(set, nullptr);
    EXPECT_EQ(set->get_tile_ids(), (std::vector<int>{0, 4, 5}));
    for (const char* id : {"1", "2", "3"}) {
        EXPECT_TRUE(log.contains(std::string("tile set 'range set': tile '") + id +
                                 "' is skipped: its pictures are missing or malformed"))
            << id;
    }
    EXPECT_EQ(set->get_region(4, 0, {}, 0.5), at(0, 0)) << "a frame count no int holds animates nothing";
    EXPECT_EQ(set->get_region(5, 0, {}, 0.5), at(2, 0));
    // However long the game has run, the frame is one of the four.
    const Rect2 late = set->get_region(5, 0, {}, 1e300);
    // At 1e300 seconds the frame number is far beyond int, so converting it before wrapping would
    // be undefined.
    EXPECT_TRUE(late == at(0, 0) || late == at(1, 0) || late == at(2, 0) || late == at(3, 0));
    EXPECT_EQ(set->get_region(5, 0, {}, std::numeric_limits<double>::infinity()), at(0, 0));
}
