/*
 * Checks canvas nodes that depend on the view or on their parent, along with the textures behind
 * them. The node tests build a small tree, render it and judge single pixels: a rectangle that
 * covers the view, a parent that clips its children, and a parallax layer that repeats while the
 * camera moves. The texture tests need no scene and cover caching by name and the cutting of a
 * sheet into frames.
 */
#include <gtest/gtest.h>

#include "../core/TempDir.h"
#include "RenderFixture.h"
#include "engine/core/Paths.h"
#include "engine/render/Camera2D.h"
#include "engine/render/FillRect.h"
#include "engine/render/ParallaxBackground.h"
#include "engine/render/ParallaxLayer.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"

namespace qm::test {
namespace {

class CanvasNodesTest : public RenderFixture {
protected:
    // The camera is added first and made current afterwards, since being current is a matter of
    // the tree it is in. The returned pointer is borrowed.
    Camera2D* camera_at(const Vector2& position) {
        auto* camera = add(std::make_unique<Camera2D>());
        camera->set_position(position);
        camera->make_current();
        return camera;
    }
};

TEST_F(CanvasNodesTest, CoverViewRectangleFillsTheScreenWhereverTheCameraIs) {
    camera_at({5000, -3000});
    auto dark = std::make_unique<FillRect>("Darken");
    // No size or position is set, so the coverage has to come from the view itself.
    dark->set_cover_view(true);
    dark->set_color({0, 0, 0.2, 1});
    add(std::move(dark));
    // A white background makes each uncovered pixel show up in the count.
    auto px = render({1, 1, 1, 1});
    EXPECT_EQ(px->count_not({0, 0, 0.2}, 0, 0, kWidth, kHeight), 0);
}

// A clipping parent, as scroll containers are.
class ClipBox : public FillRect {
public:
    // The rectangle is in the item's own coordinates, hence the zero origin. For a box at (50, 50)
    // of size 40 x 30 it ends at x = 90 and y = 80 on screen.
    std::optional<Rect2> get_child_clip_rect() const override { return Rect2({}, get_size()); }
};

TEST_F(CanvasNodesTest, ItemsCutTheirDescendantsToTheirClipRectangle) {
    auto box = std::make_unique<ClipBox>();
    box->set_position({50, 50});
    box->set_size({40, 30});
    box->set_color({0, 0, 1});
    auto* clip = add(std::move(box));
    auto inner = std::make_unique<FillRect>();
    inner->set_position({20, 10});
    // The child starts at (70, 60) and would reach (170, 160), well past the box on both sides
    // that are checked.
    inner->set_size({100, 100});
    inner->set_color({1, 0, 0});
    add(std::move(inner), clip);
    auto px = render();
    EXPECT_TRUE(Pixels::near(px->at(75, 65), {1, 0, 0}));
    EXPECT_TRUE(Pixels::near(px->at(89, 79), {1, 0, 0}));
    EXPECT_TRUE(Pixels::near(px->at(91, 65), {0, 0, 0}));  // past the box's right edge
    EXPECT_TRUE(Pixels::near(px->at(75, 81), {0, 0, 0}));  // past its bottom
    // The box's own colour, left of where the child begins.
    EXPECT_TRUE(Pixels::near(px->at(55, 55), {0, 0, 1}));
}

class ParallaxTest : public CanvasNodesTest {
protected:
    void SetUp() override {
        CanvasNodesTest::SetUp();
        auto background = std::make_unique<ParallaxBackground>();
        background->set_layer(5);  // above the world, so the test sees it
        background_ = add(std::move(background));
        auto layer = std::make_unique<ParallaxLayer>();
        layer->set_motion_scale({0.5, 0.5});
        // Repeats every 100 pixels along x; the stripe is made as tall as the screen.
        layer->set_mirroring({100, 0});
        layer_ = add(std::move(layer), background_);
        // A 10-pixel green stripe at the start of every 100-pixel period.
        auto stripe = std::make_unique<FillRect>();
        stripe->set_size({10, static_cast<double>(kHeight)});
        stripe->set_color({0, 1, 0});
        add(std::move(stripe), layer_);
    }
    // Where the stripes start on screen, left to right.
    static std::vector<int> stripe_starts(const Pixels& px) {
        std::vector<int> starts;
        for (int x = 0; x < px.width(); ++x) {
            // A stripe starts where a pixel is green and its left neighbour is not. At x = 0 there
            // is no neighbour, so a stripe cut by the screen edge counts as starting at 0.
            const bool on = Pixels::near(px.at(x, 90), {0, 1, 0});
            const bool before = x > 0 && Pixels::near(px.at(x - 1, 90), {0, 1, 0});
            if (on && !before) starts.push_back(x);
        }
        return starts;
    }
    ParallaxBackground* background_ = nullptr;
    ParallaxLayer* layer_ = nullptr;
};

TEST_F(ParallaxTest, UnderACameraAtTheWorldOriginTheLayerIsCentredAndRepeatsAcrossTheView) {
    camera_at({0, 0});
    auto px = render();
    // The layer's origin at the screen's centre (160), copies every 100 pixels both ways.
    EXPECT_EQ(stripe_starts(*px), (std::vector<int>{60, 160, 260}));
}

TEST_F(ParallaxTest, LayerScrollsAtItsMotionScaleAndKeepsCoveringTheView) {
    auto* camera = camera_at({0, 0});
    camera->set_position({40, 0});
    auto px = render();
    // The camera moved 40 to the right: the half-speed layer moves 20 to the left.
    EXPECT_EQ(stripe_starts(*px), (std::vector<int>{40, 140, 240}));
    // Half speed turns this into a shift of 50000, which is 500 periods. Without repetition the
    // stripes would be far off the screen.
    camera->set_position({100000, 0});
    px = render();
    const std::vector<int> far = stripe_starts(*px);
    ASSERT_FALSE(far.empty());
    // The first stripe must begin within one period of the left edge, and a 320-wide screen has
    // room for three.
    EXPECT_LT(far.front(), 100);
    EXPECT_GE(far.size(), 3u);
}

TEST(TextureCacheTest, LoadsOnceFromTheDataFolderAndRemembersMissingFiles) {
    TempDir dir;
    Paths::set_data_dir_override(dir.path());
    auto picture = solid_texture(3, 2, {1, 0, 0});
    ASSERT_EQ(SDL_SaveBMP(picture->get_surface(), dir.file("spot.bmp").c_str()), 0);
    TextureCache cache;
    auto first = cache.get("spot.bmp");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->get_size(), Vector2(3, 2));
    // The same object comes back, so the second request made no new texture.
    EXPECT_EQ(cache.get("spot.bmp"), first);
    EXPECT_EQ(cache.get("missing.png"), nullptr);
    // A missing file is remembered but does not count as present, although size() includes it: one
    // picture and one miss make 2.
    EXPECT_FALSE(cache.has("missing.png"));
    EXPECT_EQ(cache.size(), 2u);
    // A file that appears later is read after clear().
    ASSERT_EQ(SDL_SaveBMP(picture->get_surface(), dir.file("missing.png").c_str()), 0);
    // The file exists by now, yet the remembered miss still answers. It holds BMP data under a
    // .png name, so the load after clear() has to go by content.
    EXPECT_EQ(cache.get("missing.png"), nullptr);
    cache.clear();
    EXPECT_NE(cache.get("missing.png"), nullptr);
    Paths::set_data_dir_override("");
}

TEST(TextureTest, SheetFramesAreAddressedByIndexOrColumnAndRowAndClamped) {
    auto sheet = Texture::create(64, 32);
    // Four columns and two rows cut 64 x 32 into frames of 16 x 16. Index 5 is row 1, column 1, so
    // the region starts at (16, 16).
    EXPECT_EQ(sheet->frame_region(4, 2, 5), Rect2(16, 16, 16, 16));
    EXPECT_EQ(sheet->frame_region(4, 2, Vector2i{3, 0}), Rect2(48, 0, 16, 16));
    // Index 99 is held to the last frame, 7, in row 1, column 3; a negative index is held to frame
    // 0.
    EXPECT_EQ(sheet->frame_region(4, 2, 99), Rect2(48, 16, 16, 16));
    EXPECT_EQ(sheet->frame_region(4, 2, -3), Rect2(0, 0, 16, 16));
    // Counts of zero act as one column and one row, which gives the whole sheet.
    EXPECT_EQ(sheet->frame_region(0, 0, 0), Rect2(0, 0, 64, 32));
    EXPECT_EQ(Texture::create(0, 5), nullptr);
    EXPECT_EQ(Texture::load("/nonexistent/picture.png"), nullptr);
}

}  // namespace
}  // namespace qm::test
