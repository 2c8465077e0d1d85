/*
 * Checks the art build from its text sources up to the painted sheets. The early tests feed small
 * palettes and pixel maps to the parsers as strings and look at the error texts and pixels that
 * come out; the autotile test checks how neighbour masks map to cells. The later tests read one
 * shared build of assets/art, painted on first use by shipped_art(), and hold its sheets against
 * the item database, the SheetLayout tables and the land of generated islands. They take it as
 * const and assert that it exists before they look at it, since a failed painting leaves a null
 * pointer.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <set>
#include <string>

#include "../src/Level/LevelFixture.h"
#include "Level/LandTileMap.h"
#include "engine/core/Json.h"
#include "engine/core/Value.h"
#include "src/Utils/SheetLayout.h"
#include "tools/art/ArtBuild.h"
#include "tools/art/AutotileLayout.h"
#include "tools/art/Palette.h"
#include "tools/art/PixelMapParser.h"

namespace qm::art {
namespace {

// Defines the keys k, g and r for the parser tests. The key z must stay out of it, because the bad
// ramp, row and swap cases below expect 'z' to be unknown.
const char* const PALETTE = "# test colours\nk #2b2139 outline\ng #3e7d47 leaf\nr #c24a4a red\n";

// Uses EXPECT instead of ASSERT because gtest's fatal assertions return without a value and so
// cannot stand in a function that returns one. A failed parse is reported and the test goes on
// with whatever the palette then holds.
Palette test_palette() {
    Palette p;
    EXPECT_TRUE(p.parse(PALETTE)) << p.error();
    return p;
}

// Besides the message, a refused palette must end up with no colours. The "given twice" case shows
// why that matters: its first line is sound, so a size of 0 there means the colour already read
// was dropped again.
TEST(ArtPalette, RejectsMalformedLines) {
    const struct {
        const char* text;
        const char* fault;
    } cases[] = {
        {"k #2b2139\n", "expected"},
        {"k #2b21 outline\n", "not a colour"},
        {"k #2b2139 outline\nk #3e7d47 leaf\n", "given twice"},
        {". #2b2139 clear\n", "transparent"},
        {"# only a comment\n", "no colours"},
    };
    for (const auto& c : cases) {
        Palette p;
        EXPECT_FALSE(p.parse(c.text)) << c.text;
        // The fault is looked for as a piece of the message, so the words around it may change
        // without breaking the test.
        EXPECT_NE(p.error().find(c.fault), std::string::npos) << p.error();
        EXPECT_EQ(p.size(), 0u);
    }
}

// A ramp lists its keys from dark to light, so "kgr" makes g the lighter step of k and r the
// lighter step of g.
TEST(ArtPalette, RampsStepTowardLightAndDark) {
    Palette p;
    // Both ramps hold k and r. By the second alone, k would lighten straight to r; the checks
    // below expect g, the answer of the first.
    ASSERT_TRUE(p.parse(std::string(PALETTE) + "ramp kgr\nramp kr\n")) << p.error();
    const Rgba k = *p.color('k'), g = *p.color('g'), r = *p.color('r');
    EXPECT_EQ(p.lighter(k), g);
    EXPECT_EQ(p.lighter(g), r);
    EXPECT_EQ(p.darker(g), k);
    // The first ramp decides (the second would make red darken to the outline); the ends stay.
    EXPECT_EQ(p.darker(r), g);
    EXPECT_EQ(p.darker(k), k);
    // A half-clear colour keeps its alpha of 90 instead of coming back as the opaque ramp colour.
    EXPECT_EQ(p.lighter(r.with_alpha(90)), r.with_alpha(90));
    Palette bad;
    EXPECT_FALSE(bad.parse(std::string(PALETTE) + "ramp kz\n"));
    EXPECT_NE(bad.error().find("'z'"), std::string::npos) << bad.error();
    // A ramp needs at least two keys, as a single one has no neighbour to step to.
    EXPECT_FALSE(bad.parse(std::string(PALETTE) + "ramp k\n"));
}

TEST(ArtPixelMap, RejectsBadSourcesWithTheLine) {
    const std::string head = "sheet t.png\nframe_size 3x2\ngrid 2x1\n";
    const struct {
        std::string text;
        std::string fault;
    } cases[] = {
        {head + "frame 0\nkgk\nkg\n", "t.txt:6: the row has 2 characters, it must have 3"},
        {head + "frame 0\nkgk\nkgkk\n", "t.txt:6: the row has 4 characters"},
        {head + "frame 0\nkgk\nkzk\n", "t.txt:6: 'z' is not in the palette"},
        {head + "frame 2\nkgk\nkgk\n", "t.txt:4: frame 2 lies outside the 2x1 grid"},
        {head + "frame 0\nkgk\n", "the file ends after 1 of 2 rows"},
        {head + "frame 0\nkgk\nkgk\nframe 0\nkgk\nkgk\n", "frame 0 is given twice"},
        {head + "frame 1 = 0\n", "frame 0 is not made above"},
        {head + "frame 0 = empty spin\n", "unknown operation 'spin'"},
        {head + "frame 0 = empty stamp leaf 0 0\n", "no part named 'leaf'"},
        {head + "frame 0 = empty swap kz\n", "swap 'kz' is not in the palette"},
        {"frame_size 3x2\n", "before any sheet"},
        {"sheet ../../etc/x.png\n", "inside assets/"},
        {"sheet t.png\ngrid 2x1\nframe 0\n", "before \"frame_size\""},
        {head, "has no frames"},
        {"", "no sheet in the file"},
    };
    const Palette palette = test_palette();
    for (const auto& c : cases) {
        // A new parser for each case, so that the error and the empty sheet list belong to this
        // text and not to the one before.
        PixelMapParser parser(palette);
        EXPECT_FALSE(parser.parse(c.text, "t.txt")) << c.text;
        EXPECT_NE(parser.error().find(c.fault), std::string::npos) << "got: " << parser.error();
        // Even when the head was sound and frame 0 was complete, as in the "given twice" case, a
        // failing source must not hand out a partly made sheet.
        EXPECT_TRUE(parser.sheets().empty());
    }
}

TEST(ArtPixelMap, MakesFramesFromOthersAndParts) {
    const Palette palette = test_palette();
    PixelMapParser parser(palette);
    // Two columns of 3 pixels and two rows of 2 give a 6x4 image. Operations apply from left to
    // right. Frame 0's top row "kg." becomes ".gk" by the mirror and ".rk" by the swap, and frame
    // 1 puts it at x 3 to 5. Frame 3 starts at (3, 2), so the dot stamped at (2, 1) lands on (5,
    // 3) and the shift takes it to (4, 3).
    const std::string text =
        "part dot 1x1\nr\n"
        "sheet t.png\nframe_size 3x2\ngrid 2x2\n"
        "frame 0 base\nkg.\n...\n"
        "frame 1 = 0 mirror swap gr\n"
        "frame 3 = empty stamp dot 2 1 shift -1 0\n";
    ASSERT_TRUE(parser.parse(text, "t.txt")) << parser.error();
    ASSERT_EQ(parser.sheets().size(), 1u);
    const Sheet& s = parser.sheets()[0];
    EXPECT_EQ(s.image.width(), 6);
    EXPECT_EQ(s.image.height(), 4);
    const Rgba k = *palette.color('k'), g = *palette.color('g'), r = *palette.color('r');
    EXPECT_EQ(s.image.get(0, 0), k);
    EXPECT_EQ(s.image.get(1, 0), g);
    // Frame 1 mirrored, its green turned red.
    EXPECT_EQ(s.image.get(5, 0), k);
    EXPECT_EQ(s.image.get(4, 0), r);
    EXPECT_EQ(s.image.get(3, 0).a, 0);
    // Frame 3: the dot stamped at (2, 1) and moved one left; frame 2 stays empty.
    EXPECT_EQ(s.image.get(3 + 1, 2 + 1), r);
    // The place the dot was first stamped on must be clear again: a shift moves the pixels and
    // leaves no copy behind.
    EXPECT_EQ(s.image.get(3 + 2, 2 + 1).a, 0);
    EXPECT_EQ(s.image.get(1, 3).a, 0);
}

TEST(ArtAutotile, BlobLayoutHoldsEachOfTheFortySevenMasksOnce) {
    // Masks and cells are counted apart because either count can fall short alone: 47 masks on 46
    // cells would mean that two different borders share one picture.
    std::set<int> masks;
    std::set<std::pair<int, int>> cells;
    for (const int m : AutotileLayout::blob_masks()) {
        // A negative entry is a place in the table that holds no mask.
        if (m < 0) continue;
        // The table must list masks in reduced form, with a corner bit set only where both sides
        // next to it are set. Otherwise a reduced mask from a real map could miss its entry.
        EXPECT_EQ(AutotileLayout::reduce(m), m);
        masks.insert(m);
        cells.insert(AutotileLayout::blob_cell(m));
    }
    EXPECT_EQ(masks.size(), 47u);
    EXPECT_EQ(cells.size(), 47u);
    // The full inside tile sits at (16, 16), which the diggable-sand overlay draws.
    EXPECT_EQ(AutotileLayout::blob_cell(255), std::make_pair(1, 1));
    // A corner without both its sides is the same picture as without the corner.
    EXPECT_EQ(AutotileLayout::blob_cell(AutotileLayout::N | AutotileLayout::NE),
              AutotileLayout::blob_cell(AutotileLayout::N));
}

// The game's art, painted once for every test here that looks at it; null when the sources
// could not be painted.
const ArtBuild* shipped_art() {
    // A local static runs its initialiser once, at the first call, so the costly painting is
    // shared by both fixtures below. A failure is remembered too: the pointer stays null and later
    // calls do not paint again. The build lives until the program ends, which is why callers get a
    // plain pointer they must not delete.
    static const std::unique_ptr<ArtBuild> build = [] {
        auto made = std::make_unique<ArtBuild>();
        return made->make(std::string(QUILLMOOR_SOURCE_DIR) + "/assets/art") ? std::move(made) : nullptr;
    }();
    return build.get();
}

// Gives its tests the shared build through static members, since gtest calls SetUpTestSuite once
// for the suite, without an object. Tests begin with ASSERT_TRUE(ok_), which ends them before a
// null build_ would be dereferenced.
class ShippedArt : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        build_ = shipped_art();
        ok_ = build_ != nullptr;
    }
    static const ArtBuild* build_;
    static bool ok_;
};
const ArtBuild* ShippedArt::build_ = nullptr;
bool ShippedArt::ok_ = false;

TEST_F(ShippedArt, EverySheetHasItsDocumentedSize) {
    // The sizes below are whole images, not frames. The player's body sheet, for example, is 192
    // wide because it has 6 columns of 32 pixels, the numbers the index test expects.
    ASSERT_TRUE(ok_);
    const struct {
        const char* path;
        int width, height;
    } expected[] = {
        {"tileset_land.png", 128, 112},
        {"tileset_land_dark.png", 128, 112},
        {"tileset_land_sand.png", 128, 112},
        {"tileset_land_stone.png", 128, 112},
        {"tileset_water.png", 64, 16},
        {"tileset_water_behind.png", 64, 16},
        {"tileset_sand.png", 128, 96},
        {"tileset_sand_watered.png", 128, 96},
        {"transitions/slide.png", 640, 360},
        {"transitions/water-fill.jpeg", 640, 360},
        {"lights/light_soft.png", 128, 128},
        {"items.png", 512, 256},
        {"trees/leaves_apple.png", 192, 256},
        {"trees/trunk.png", 192, 256},
        {"bushes/bush_strawberries.png", 96, 224},
        {"objects/stones.png", 288, 32},
        {"objects/water_objects.png", 192, 16},
        {"objects/signs.png", 608, 32},
        {"player/body.png", 192, 2304},
        {"player/overhead.png", 192, 2304},
        {"cosmetics/hats/wizard_hat.png", 64, 16},
        {"houses/house_vorelle.png", 112, 64},
        {"houses/house_default.png", 112, 64},
        {"houses/basement.png", 128, 32},
        {"Mouse_Drag.png", 16, 16},
        {"plants.png", 128, 512},
        {"objects/fixtures.png", 192, 64},
        {"objects/fishing.png", 128, 16},
        {"animals/chicken.png", 64, 160},
        {"animals/chick.png", 64, 192},
        {"animals/cow.png", 128, 256},
        {"npc/companion/body.png", 192, 2304},
        {"ui/reactions.png", 144, 16},
        {"pets/pet.png", 64, 64},
        {"pets/leafy.png", 64, 64},
        {"ui/input_glyphs.png", 1088, 736},
        {"ui/title/logo.png", 240, 48},
        {"ui/title/background.png", 320, 180},
        {"objects/supply_crates.png", 128, 128},
        {"bridges/wood_bridge.png", 64, 48},
        {"objects/machine_parts.png", 1056, 64},
        {"constructions.png", 128, 384},
        {"ui/panel.png", 48, 48},
        {"ui/tool_wheel.png", 192, 96},
        {"ui/tools.png", 96, 16},
        {"ui/stamina_circle.png", 672, 32},
        {"ui/target.png", 32, 16},
        {"effects/water_stream.png", 64, 16},
        {"ui/hud_icons.png", 208, 16},
        {"effects/smoke.png", 96, 16},
    };
    for (const auto& e : expected) {
        const Sheet* s = build_->find(e.path);
        // Fatal, because the size checks after it read through the pointer.
        ASSERT_NE(s, nullptr) << e.path;
        EXPECT_EQ(s->image.width(), e.width) << e.path;
        EXPECT_EQ(s->image.height(), e.height) << e.path;
    }
    // This pass also reaches sheets that the table above does not name: whatever the size, the
    // image must be exactly its grid of frames, with no strip left over at the right or the
    // bottom.
    for (const auto& s : build_->sheets()) {
        EXPECT_EQ(s.image.width(), s.columns * s.frame_width) << s.path;
        EXPECT_EQ(s.image.height(), s.rows * s.frame_height) << s.path;
    }
}

TEST_F(ShippedArt, ArtKeepsToThePalette) {
    ASSERT_TRUE(ok_);
    const Palette& palette = build_->palette();
    for (const auto& s : build_->sheets()) {
        // Data sheets are not bound to the palette, so their colours are not compared with it.
        if (s.kind == Sheet::Kind::Data) continue;
        // Strays are counted and checked once per sheet, so a wrong colour gives one failure with
        // a number instead of one for each pixel.
        int strays = 0;
        for (const Rgba& c : s.image.pixels()) {
            // The colour under a fully clear pixel is never seen, so it may be anything.
            if (c.a == 0) continue;
            // A sheet of kind Art must also be fully opaque wherever it is painted; partial alpha
            // is left to the other kinds, and there the palette must still accept the colour.
            if (!palette.contains(c) || (s.kind == Sheet::Kind::Art && c.a != 255)) ++strays;
        }
        EXPECT_EQ(strays, 0) << s.path;
    }
}

// A frame is blank when the alpha of each of its pixels is 0; the colour values play no part.
// Frames are numbered across the whole sheet, and frame_x and frame_y give the frame's top left
// pixel.
bool blank(const Sheet& s, int frame) {
    for (int y = 0; y < s.frame_height; ++y)
        for (int x = 0; x < s.frame_width; ++x)
            if (s.image.get(s.frame_x(frame) + x, s.frame_y(frame) + y).a != 0) return false;
    return true;
}

// A file that cannot be opened adds nothing to the text, so the parser gets an empty one. Callers
// therefore test both that there is a value and that it is an array before they index its tables.
std::optional<Value> shipped_database() {
    std::ifstream in(std::string(QUILLMOOR_SOURCE_DIR) + "/data/Quillmoor DB.json");
    std::stringstream text;
    text << in.rdbuf();
    return Json::parse(text.str());
}

TEST_F(ShippedArt, EveryItemOfTheDatabaseHasAnIcon) {
    ASSERT_TRUE(ok_);
    const Sheet* items = build_->find("items.png");
    ASSERT_NE(items, nullptr);
    const auto db = shipped_database();
    ASSERT_TRUE(db && db->is_array());
    std::set<int> frames;
    for (const auto& [id, record] : (*db)[0].items()) {
        // Numbers are read from the JSON as doubles and cut to int before they serve as a frame
        // number.
        const int frame = static_cast<int>(record["frame"].get<double>());
        EXPECT_FALSE(blank(*items, frame)) << id << " frame " << frame;
        // insert() reports false when the frame was already in the set, which means that two items
        // point at the same place of the sheet.
        EXPECT_TRUE(frames.insert(frame).second) << id << " shares frame " << frame;
    }
    // Every crop stage, bottom and (for tall crops) top, and every placed construction.
    const Sheet* plants = build_->find("plants.png");
    ASSERT_NE(plants, nullptr);
    EXPECT_EQ(plants->columns, SheetLayout::PLANTS.columns);
    EXPECT_EQ(plants->rows, SheetLayout::PLANTS.rows);
    for (const auto& [id, record] : (*db)[1].items()) {
        const int stages = static_cast<int>(record["stages"].get<double>());
        // Row times columns plus column gives the frame number. On a sheet of 8 columns, frame_y 2
        // and frame_x 3 give 2 * 8 + 3 = 19, and a crop of four stages then takes frames 19 to 22.
        const int bottom = static_cast<int>(record["frame_y"].get<double>()) * plants->columns +
                           static_cast<int>(record["frame_x"].get<double>());
        for (int s = 0; s < stages; ++s) EXPECT_FALSE(blank(*plants, bottom + s)) << id << " stage " << s;
        // A null top_frame_x marks a crop that is one frame tall.
        if (record["top_frame_x"].is_null()) continue;
        const int top = static_cast<int>(record["top_frame_y"].get<double>()) * plants->columns +
                        static_cast<int>(record["top_frame_x"].get<double>());
        // For the top half only the last stage has to show something: with four stages that is top
        // + 3. Earlier stages may be blank there, as a young plant need not reach the upper frame.
        EXPECT_FALSE(blank(*plants, top + stages - 1)) << id << " ripe top";
    }
    const Sheet* constructions = build_->find("constructions.png");
    ASSERT_NE(constructions, nullptr);
    for (const auto& [id, record] : (*db)[0].items()) {
        if (!record.contains("construction_frame")) continue;
        EXPECT_FALSE(blank(*constructions, static_cast<int>(record["construction_frame"].get<double>()))) << id;
    }
    // The larger constructions fill every frame of their preview rectangle, wherever the table
    // puts it.
    for (const auto& r : SheetLayout::CONSTRUCTION_REGIONS) {
        // Turns the rectangle's pixel corner into a frame number. The division comes before the
        // multiplication so that it yields a whole row: with 16-pixel frames and 8 columns, x 32
        // and y 16 give 1 * 8 + 2 = 10.
        const int first = r.y / SheetLayout::FRAME_SIZE * constructions->columns + r.x / SheetLayout::FRAME_SIZE;
        for (int row = 0; row < r.height / SheetLayout::FRAME_SIZE; ++row)
            for (int col = 0; col < r.width / SheetLayout::FRAME_SIZE; ++col)
                EXPECT_FALSE(blank(*constructions, first + row * constructions->columns + col))
                    << r.id << " row " << row << " column " << col;
    }
    // The picture for an unknown item has to be visible, while the one for an empty place must
    // show nothing at all.
    EXPECT_FALSE(blank(*items, SheetLayout::UNKNOWN_ITEM_FRAME));
    EXPECT_TRUE(blank(*items, SheetLayout::EMPTY_ITEM_FRAME));
    // A frame number becomes a place on the sheet through the column count, so a sheet with other
    // columns than the table says would show wrong icons from the second row on.
    EXPECT_EQ(items->columns, SheetLayout::ITEMS.columns);
    EXPECT_EQ(items->rows, SheetLayout::ITEMS.rows);
}

// The pixels of one frame, to compare frames with each other.
std::string pixels_of(const Sheet& s, int frame) {
    std::string out;
    for (int y = 0; y < s.frame_height; ++y)
        for (int x = 0; x < s.frame_width; ++x) {
            const auto px = s.image.get(s.frame_x(frame) + x, s.frame_y(frame) + y);
            // Four bytes a pixel, alpha included. A std::string keeps zero bytes and compares by
            // its full length, so it can serve as a set or map key. Clear pixels with different
            // hidden colours count as different here, unlike in blank().
            out += {static_cast<char>(px.r), static_cast<char>(px.g), static_cast<char>(px.b), static_cast<char>(px.a)};
        }
    return out;
}

// A player tells items apart by their icons: no two items may share a picture, and a pet's icon
// is the pet itself as it follows the player.
TEST_F(ShippedArt, EveryItemHasAnIconOfItsOwn) {
    ASSERT_TRUE(ok_);
    const Sheet* items = build_->find("items.png");
    ASSERT_NE(items, nullptr);
    const auto db = shipped_database();
    ASSERT_TRUE(db && db->is_array());
    // Frame 0 of each pet sheet, the picture that the pet's item has to repeat byte for byte.
    std::set<std::string> pets;
    for (const auto& s : build_->sheets())
        if (s.path.rfind("pets/", 0) == 0) pets.insert(pixels_of(s, 0));
    std::map<std::string, std::string> owner;
    for (const auto& [id, record] : (*db)[0].items()) {
        const std::string picture = pixels_of(*items, static_cast<int>(record["frame"].get<double>()));
        // emplace leaves an existing entry alone, so `at` points to the item that had the picture
        // first and the message can name both.
        const auto [at, fresh] = owner.emplace(picture, id);
        EXPECT_TRUE(fresh) << id << " has the same icon as " << at->second;
        // The default "" lets items without an "equipment" field pass by as no pets.
        if (record.value("equipment", "") == "pet") {
            EXPECT_EQ(pets.count(picture), 1u) << id << " does not show its pet";
        }
    }
}

TEST_F(ShippedArt, AnimatedSheetsHaveNoBlankFrames) {
    ASSERT_TRUE(ok_);
    // The frames the game's objects switch to: ripe trees and bushes and every frame of the
    // leaves, bushes, hats and stones.
    for (const auto& s : build_->sheets()) {
        // rfind with position 0 can match only at the start, so this tests the path's folder. A
        // new sheet in one of these folders is checked without a change here.
        const bool all = s.path.rfind("trees/", 0) == 0 || s.path.rfind("bushes/", 0) == 0 ||
                         s.path.rfind("cosmetics/hats/", 0) == 0 || s.path.rfind("objects/", 0) == 0;
        if (!all) continue;
        for (int n = 0; n < s.columns * s.rows; ++n) {
            // The water objects' sheet leaves frames 4 and 5 out of its table of looks.
            if (s.path == "objects/water_objects.png" && (n == 4 || n == 5)) continue;
            EXPECT_FALSE(blank(s, n)) << s.path << " frame " << n;
        }
    }
    // These two fix the total number of frames, 16 for the leaves and 21 for the bushes, and not
    // how they are split into columns and rows.
    EXPECT_EQ(build_->find("trees/leaves_plain.png")->columns * build_->find("trees/leaves_plain.png")->rows, 16);
    EXPECT_EQ(build_->find("bushes/bush_plain.png")->columns * build_->find("bushes/bush_plain.png")->rows, 21);
}

TEST_F(ShippedArt, EveryBorderPictureOfTheGroundShowsGround) {
    ASSERT_TRUE(ok_);
    // A lone cell or a one-cell strip of land must still draw as land, not vanish.
    for (const char* path : {"tileset_land.png", "tileset_land_dark.png", "tileset_land_sand.png", "tileset_land_stone.png",
                             "tileset_sand.png", "tileset_sand_watered.png"}) {
        const Sheet* s = build_->find(path);
        ASSERT_NE(s, nullptr) << path;
        for (const int m : AutotileLayout::blob_masks()) {
            if (m < 0) continue;
            const auto [col, row] = AutotileLayout::blob_cell(m);
            // The cell is turned into a frame number for blank(): the full mask 255 at cell (1, 1)
            // becomes the sheet's column count plus 1.
            EXPECT_FALSE(blank(*s, row * s->columns + col)) << path << " mask " << m;
        }
    }
}

// Every land cell of every preset island, home and temporary, in every biome: the ground
// must cover more of its picture than the water and the foam around it do, so a cell the
// player can stand on never looks like sea.
class IslandArt : public test::LevelFixture {
protected:
    // The share of a picture that shows ground: neither see-through (the water behind shows
    // there) nor foam.
    static double ground_share(const ArtBuild& art, const Sheet& sheet, int column, int row) {
        // Foam is found by its palette names, so a change of its colour values needs no change
        // here.
        const Rgba foam = art.palette()["foam"];
        const Rgba foam_light = art.palette()["foam_teal"];
        int ground = 0;
        for (int y = 0; y < sheet.frame_height; ++y)
            for (int x = 0; x < sheet.frame_width; ++x) {
                const Rgba c = sheet.image.get(column * sheet.frame_width + x, row * sheet.frame_height + y);
                // Foam is matched by exact colour; any other opaque pixel counts as ground.
                if (c.a == 255 && c != foam && c != foam_light) ++ground;
            }
        // One side must be a double before the division, or the share would be cut to 0 or 1. In a
        // 16x16 picture, 160 ground pixels give 160 / 256 = 0.625.
        return static_cast<double>(ground) / (sheet.frame_width * sheet.frame_height);
    }
};

TEST_F(IslandArt, EveryLandCellOfEveryPresetReadsAsLand) {
    const ArtBuild* art = shipped_art();
    ASSERT_NE(art, nullptr);
    // The land sheets of the grass, dark grass, sand and stone biomes.
    const char* const sheets[] = {"tileset_land.png", "tileset_land_dark.png", "tileset_land_sand.png", "tileset_land_stone.png"};
    size_t cells = 0;
    std::set<int> masks_seen;
    // Each failing picture once, with the first cell that showed it.
    std::map<std::string, std::string> sea_looking;
    // The land's shape follows the seed alone, so each island is made once and its cells are
    // looked at in every biome's sheet (generating each island four times was the slowest test).
    std::vector<std::map<int, double>> share_of_mask(std::size(sheets));
    for (const test::Preset& preset : test::kPresets) {
        for (const bool temporary : {true, false}) {
            LevelGenerator* level = generate(preset.seed, preset.width, preset.height, temporary);
            // Asserted after each generate(), before the land is read, so the cells come from an
            // island whose generation has finished.
            ASSERT_EQ(finished_count, 1) << preset.seed;
            const TileMap& land = *level->land_map();
            for (size_t b = 0; b < std::size(sheets); ++b) {
                const char* path = sheets[b];
                const Sheet* sheet = art->find(path);
                ASSERT_NE(sheet, nullptr) << path;
                for (const Vector2i& cell : land.get_used_cells_by_id(0)) {
                    // Reducing the mask first joins the neighbourhoods that share a picture, so a
                    // sheet has at most 47 pictures to measure however many cells use them. The
                    // check for lone E and W at the end also relies on reduced masks.
                    const int mask = AutotileLayout::reduce(land.get_cell_bitmask(cell));
                    // The 0.0 is a placeholder: `fresh` is true only the first time this sheet
                    // meets the mask, and the real share then replaces it at once.
                    auto [known, fresh] = share_of_mask[b].try_emplace(mask, 0.0);
                    if (fresh) {
                        const auto [column, row] = AutotileLayout::blob_cell(mask);
                        known->second = ground_share(*art, *sheet, column, row);
                    }
                    const double share = known->second;
                    // Exactly half is not enough: 128 of 256 pixels give 0.5 and are reported.
                    if (share <= 0.5) {
                        sea_looking.try_emplace(std::string(path) + " mask " + std::to_string(mask),
                                                "ground " + std::to_string(share) + " at preset " +
                                                    std::to_string(preset.seed) + (temporary ? " temporary" : " home") +
                                                    " cell " + cell.to_string());
                    }
                    masks_seen.insert(mask);
                    // Counts a cell once for each sheet, so every land cell adds four to the
                    // total.
                    ++cells;
                }
            }
            // The level is released by the test itself. `land` refers to the level's map and must
            // not be used after this.
            level->free();
        }
    }
    // ADD_FAILURE does not end the test, so one run lists all failing pictures.
    for (const auto& [picture, where] : sea_looking) ADD_FAILURE() << picture << ": " << where;
    // Guards against passing for want of cells: islands without land would leave the list of
    // failures empty.
    EXPECT_GT(cells, 40000u);
    // The presets hold the spurs that once drew as sea: land only to the east, only to the west.
    EXPECT_TRUE(masks_seen.count(AutotileLayout::E) && masks_seen.count(AutotileLayout::W));
}

TEST_F(ShippedArt, TheSheetIndexListsEverySheetWithItsGrid) {
    ASSERT_TRUE(ok_);
    const auto index = Json::parse(build_->index());
    ASSERT_TRUE(index && index->is_object());
    // The index is an object keyed by path, so equal sizes also rule out two sheets with the same
    // path, which would fall into one key.
    EXPECT_EQ(index->size(), build_->sheets().size());
    const auto& player = (*index)["player/body.png"];
    // Element 0 of "frame" is the width and element 0 of "grid" the columns: 6 * 32 is the 192
    // pixels expected of this sheet. Element 1 of "anchor" is the vertical one.
    EXPECT_EQ(player["frame"][0].get<double>(), 32);
    EXPECT_EQ(player["grid"][0].get<double>(), 6);
    EXPECT_EQ(player["anchor"][1].get<double>(), 28);
}

TEST_F(ShippedArt, EveryHatOfTheCosmeticsHasItsFourFacings) {
    ASSERT_TRUE(ok_);
    const char* names[] = {"wizard_hat", "beanie",     "beret",   "bowler_hat", "cap",         "cap_with_visor",
                           "cat_headphones", "chef_hat", "crown", "helicopter_hat", "jester_hat", "top_hat",
                           "viking_hat", "pirate_hat", "red_beret", "romantic_hat"};
    for (const char* name : names) {
        const Sheet* s = build_->find(std::string("cosmetics/hats/") + name + ".png");
        ASSERT_NE(s, nullptr) << name;
        // Checks the count of columns alone; that none of the frames is blank is covered by the
        // test of the animated sheets.
        EXPECT_EQ(s->columns, 4) << name;
    }
}

TEST_F(ShippedArt, TransitionMasksSpanTheWholeRange) {
    ASSERT_TRUE(ok_);
    const char* masks[] = {"slide.png", "swirl.png", "enclosing-triangles.png", "gooey.png",
                           "water-fill.jpeg", "wipe-zig-zag.png", "fast-spiral.jpeg"};
    for (const char* name : masks) {
        const Sheet* s = build_->find(std::string("transitions/") + name);
        ASSERT_NE(s, nullptr) << name;
        // Both start at the opposite end, so the first pixel already sets them.
        int lo = 255, hi = 0;
        for (const Rgba& c : s->image.pixels()) {
            // With equal channels the pixel is a pure grey, and the red channel read below can
            // stand for its value.
            EXPECT_TRUE(c.r == c.g && c.g == c.b) << name;
            lo = std::min<int>(lo, c.r);
            hi = std::max<int>(hi, c.r);
        }
        // The cover starts below every pixel and ends above every pixel only when the grey
        // values reach both ends.
        EXPECT_EQ(lo, 0) << name;
        EXPECT_EQ(hi, 255) << name;
    }
}

}  // namespace
}  // namespace qm::art
