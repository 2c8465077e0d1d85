// An island drawn the way a headless run draws it, from the game's own tile sets: animated
// water, land with automatic borders, a fence, and labels in Latin, Cyrillic and Japanese
// on a HUD layer. The picture is written to the build folder ("tilemap_text_scene.png") to be
// looked at; the tests check what its pixels show.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/render/CanvasLayer.h"
#include "engine/render/FillRect.h"
#include "engine/text/Label.h"
#include "engine/tilemap/TileMap.h"
#include "tests/engine/render/RenderFixture.h"

namespace qm::test {
namespace {

// Side of a cell in the tile pictures' pixels. At the world scale of 2 a cell covers 32 by 32
// pixels on screen.
constexpr int kTile = 16;
constexpr double kWorldScale = 2.0;
// The island: an ellipse of cells around (kCentre) with a pond cut out of it.
constexpr Vector2 kCentre{4.5, 2.5};
// The centre lies between cells, which makes the shape symmetric over ten columns and six rows.
// Cell (0, 2) is just inside, with 0.957 + 0.034 = 0.991, while (0, 1) is outside at about 1.27.
constexpr Vector2 kRadii{4.6, 2.7};
constexpr Vector2i kPond{5, 2};
// Both corners are included, so the fence is a ring of eight land cells around (2, 2), clear of
// the pond.
constexpr Vector2i kFenceFrom{1, 1};
constexpr Vector2i kFenceTo{3, 3};
constexpr Color kHudPanel{0.2, 0.16, 0.22};
constexpr Rect2 kPanelRect{4, 196, 312, 72};
constexpr int kFontSize = 14;
// The three lines start 4, 26 and 48 pixels below the panel's top, which leaves 24 of its 72
// pixels for the last one.
constexpr double kLineStep = 22.0;


// Builds the whole scene anew for each test. The nodes are handed over to the scene by add, and
// the members are plain pointers to the ones that the tests look at again.
class TileMapPicture : public RenderFixture {
protected:
    void SetUp() override {
        // The base fixture goes first, because the next line already uses its renderer.
        RenderFixture::SetUp();
        renderer_->set_output_size(kWidth * 2, kHeight * 3 / 2);
        // Base and output size are equal, so one unit of the scene is one pixel of the picture;
        // the tests compute pixel positions on that basis.
        ViewportStretch::main().set_base_size({kWidth * 2, kHeight * 3 / 2});
        ViewportStretch::main().set_output_size({kWidth * 2, kHeight * 3 / 2});
        auto world = std::make_unique<Node2D>("World");
        world->set_scale({kWorldScale, kWorldScale});
        // The pixel test repeats this offset when it works out where a cell lands, so the two must
        // change together.
        world->set_position({16, 16});
        world_ = add(std::move(world));

        auto ocean = std::make_unique<TileMap>("Ocean");
        ocean->set_tileset(TileSet::get_data("assets/tileset_water"));
        ocean->add_to_group("OceanSurface");
        // Starting at cell -1 puts the water's edge at 16 - 32 = -16 pixels, so the world's offset
        // leaves no bare strip at the top and left.
        for (int y = -1; y < 9; ++y) {
            for (int x = -1; x < 20; ++x) ocean->set_cell(x, y, 0);
        }
        add(std::move(ocean), world_);

        // The land is added after the water and before the fence. The pixel test counts on that
        // order: land hides water, and cells under the fence are left out.
        auto land = std::make_unique<TileMap>("Land");
        land->set_tileset(TileSet::get_data("assets/tileset_land"));
        for (int y = 0; y < 6; ++y) {
            for (int x = 0; x < 10; ++x) {
                const double dx = (x - kCentre.x) / kRadii.x, dy = (y - kCentre.y) / kRadii.y;
                if (dx * dx + dy * dy <= 1.0 && Vector2i(x, y) != kPond) land->set_cell(x, y, 0);
            }
        }
        // Borders depend on the neighbouring cells, so the pictures are picked once the whole
        // island, pond included, is in place.
        land->update_bitmask_region();
        land_ = add(std::move(land), world_);

        auto fence = std::make_unique<TileMap>("Fence");
        fence->set_tileset(TileSet::get_data("assets/tileset_fences"));
        // The rows and the columns both set the corners; setting the same tile twice changes
        // nothing.
        for (int x = kFenceFrom.x; x <= kFenceTo.x; ++x) {
            fence->set_cell(x, kFenceFrom.y, 0);
            fence->set_cell(x, kFenceTo.y, 0);
        }
        for (int y = kFenceFrom.y; y <= kFenceTo.y; ++y) {
            fence->set_cell(kFenceFrom.x, y, 0);
            fence->set_cell(kFenceTo.x, y, 0);
        }
        fence->update_bitmask_region();
        fence_ = add(std::move(fence), world_);

        // The HUD hangs beside the world rather than under it, so the world's scale and offset do
        // not apply and the panel's rectangle is in screen pixels.
        auto hud = std::make_unique<CanvasLayer>("Hud");
        hud->set_layer(10);
        CanvasLayer* layer = add(std::move(hud));
        auto panel = std::make_unique<FillRect>("Panel");
        panel->set_position(kPanelRect.position);
        panel->set_size(kPanelRect.size);
        panel->set_color(kHudPanel);
        add(std::move(panel), layer);
        const char* texts[] = {"Harvest ★ 12 coins • ♥ ◎", "Урожай собран: тыква", "今日は収穫祭です。"};
        for (int i = 0; i < 3; ++i) {
            auto label = std::make_unique<Label>("Line" + std::to_string(i));
            label->set_translate(false);
            label->set_text(texts[i]);
            label->set_font_size(kFontSize);
            label->set_outline(1, {0.05, 0.03, 0.08});
            label->set_shadow({1, 1}, {0, 0, 0, 0.6});
            label->set_position(kPanelRect.position + Vector2(8, 4 + kLineStep * i));
            labels_[i] = add(std::move(label), layer);
        }
    }

    Node2D* world_ = nullptr;
    TileMap* land_ = nullptr;
    TileMap* fence_ = nullptr;
    Label* labels_[3] = {};
};

TEST_F(TileMapPicture, DrawsTheGamesTileSetsAndTextHeadless) {
    // These two stop the test at once, because the code below dereferences the tile set and reads
    // the picture of tile 0.
    ASSERT_NE(land_->get_tileset(), nullptr);
    ASSERT_TRUE(land_->get_tileset()->has_tile(0));
    auto pixels = render();
    ASSERT_TRUE(pixels->valid());
    // Saved before the pixel checks, so the picture is there to look at when they fail.
    EXPECT_TRUE(renderer_->save_png(QUILLMOOR_BUILD_DIR "/tilemap_text_scene.png"));

    // Every opaque pixel of a land cell is the pixel of the picture its neighbours pick.
    const TileSet& set = *land_->get_tileset();
    const Texture& sheet = *set.get_texture(0);
    int checked = 0, wrong = 0;
    for (const Vector2i& cell : land_->get_used_cells()) {
        if (fence_->get_cell(cell) != TileMap::INVALID_CELL) continue;  // drawn over by the fence
        const Rect2 region = land_->get_cell_region(cell);
        // Cell (4, 0) lies at (64, 0) in the world and so starts at (144, 16) on screen.
        const Vector2 origin = Vector2(16, 16) + land_->map_to_world(cell) * kWorldScale;
        for (int ty = 0; ty < kTile; ++ty) {
            for (int tx = 0; tx < kTile; ++tx) {
                const Color want = sheet.get_pixel(static_cast<int>(region.position.x) + tx, static_cast<int>(region.position.y) + ty);
                // Pixels that are not fully opaque blend with the water beneath and have no single
                // expected colour.
                if (want.a < 1.0) continue;
                // Each picture pixel becomes a 2 by 2 block on screen, of which the top left pixel
                // is compared. The factor 2 is the world scale and has to follow it.
                const int px = static_cast<int>(origin.x) + tx * 2, py = static_cast<int>(origin.y) + ty * 2;
                // The island's last row starts at 16 + 5 * 32 = 176, so its picture rows from 10
                // on fall at 196 or below and are skipped.
                if (py >= kPanelRect.position.y) continue;  // under the HUD
                ++checked;
                if (!Pixels::near(pixels->at(px, py), want)) ++wrong;
            }
        }
    }
    // Guards against an empty pass: if nearly everything were skipped, no pixel could be wrong. A
    // cell has at most 256 pixels to compare, so at least eight cells must take part.
    EXPECT_GT(checked, 2000);
    EXPECT_EQ(wrong, 0);
}

TEST_F(TileMapPicture, EveryGameTileSetReadsWhole) {
    struct Case {
        const char* name;
        std::vector<int> ids;
        AutotileMode mode;
    };
    const Case cases[] = {
        {"assets/tileset_land", {0}, AutotileMode::Blob47},        {"assets/tileset_land_dark", {0}, AutotileMode::Blob47},
        {"assets/tileset_land_sand", {0}, AutotileMode::Blob47},   {"assets/tileset_land_stone", {0}, AutotileMode::Blob47},
        {"assets/tileset_water", {0}, AutotileMode::Plain},        {"assets/tileset_water_behind", {0}, AutotileMode::Plain},
        {"assets/tileset_sand", {0, 1}, AutotileMode::Blob47},     {"assets/tileset_sand_watered", {0}, AutotileMode::Blob47},
        {"assets/tileset_fences", {0}, AutotileMode::Side16},      {"assets/tileset_land_debris_grass", {0, 1, 2, 3, 4, 5}, AutotileMode::Plain},
        {"assets/tileset_land_debris_sand", {0, 1, 2, 3, 4, 5}, AutotileMode::Plain},
        {"assets/tileset_land_debris_stone", {0, 1, 2, 3, 4, 5}, AutotileMode::Plain},
    };
    for (const Case& c : cases) {
        const auto set = TileSet::get_data(c.name);
        ASSERT_NE(set, nullptr) << c.name;
        EXPECT_EQ(set->get_tile_ids(), c.ids) << c.name;
        EXPECT_EQ(set->get_mode(0), c.mode) << c.name;
        EXPECT_EQ(TileSet::get_data(c.name), set);  // shared, read once
    }
    // The blob sets list all 47 shapes: each one picks a picture of its own.
    const auto land = TileSet::get_data("assets/tileset_land");
    std::set<int> pictures;
    // Masks that shared a picture would collapse in the set, so a size of 47 means that many
    // different pictures.
    for (uint8_t mask : TileSet::blob_masks()) pictures.insert(land->get_picture_index(0, mask));
    EXPECT_EQ(pictures.size(), 47u);
    // A hidden tile still appears among the set's ids, as the {0, 1} expected for the sand set
    // above shows.
    EXPECT_TRUE(TileSet::get_data("assets/tileset_sand")->is_hidden(1));
    EXPECT_EQ(TileSet::get_data("assets/no_such_set"), nullptr);
}

TEST_F(TileMapPicture, EveryScriptLeavesInkOnThePanel) {
    // One picture with all the text serves as the reference. Each label is then hidden in turn, so
    // whatever differs inside its rectangle was drawn by that label.
    auto with_text = render();
    for (int i = 0; i < 3; ++i) {
        const Vector2 size = labels_[i]->get_size();
        EXPECT_GT(size.x, 60) << i;
        EXPECT_EQ(labels_[i]->get_layout().get_missing_count(), 0u) << i;
        const Vector2 at = labels_[i]->get_position();
        labels_[i]->hide();
        auto without = render();
        // Shown again before the next round, so that each comparison differs from the reference by
        // one label only.
        labels_[i]->show();
        int changed = 0;
        for (int y = static_cast<int>(at.y); y < at.y + size.y; ++y) {
            for (int x = static_cast<int>(at.x); x < at.x + size.x; ++x) {
                // The wide tolerance ignores faint changes, so weak edges and light shadow do not
                // count as ink.
                if (!Pixels::near(with_text->at(x, y), without->at(x, y), 0.2)) ++changed;
            }
        }
        // Japanese glyphs are dense: each of its nine characters leaves dozens of pixels.
        EXPECT_GT(changed, 300) << labels_[i]->get_text();
    }
}

}  // namespace
}  // namespace qm::test
