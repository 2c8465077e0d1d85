/*
 * Draws sprites, a nine-patch, a line and an animated sprite through the fixture and compares
 * chosen pixels with positions worked out by hand. Each test builds a small picture or shape, adds
 * the node to the tree, then changes it through the returned pointer where needed and renders
 * again, since a Pixels object is a snapshot of one frame. The background is black, so a black
 * pixel means nothing was drawn there. Test colours are kept clear of black for that reason.
 */
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "engine/render/AnimatedSprite.h"
#include "engine/render/Line2D.h"
#include "engine/render/NinePatch.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrames.h"

namespace qm::test {
namespace {

// A 4 x 2 sheet of 8 x 8 frames, frame i filled with grey level (i + 1) / 8.
std::shared_ptr<Texture> numbered_sheet() {
    auto t = Texture::create(32, 16);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 32; ++x) {
            // Pixel (10, 9) lies in row 1, column 1, so it gets (4 + 1 + 1) / 8 = 0.75, the grey
            // of frame 5. Adding 1 keeps frame 0 at 0.125, distinct from the black background.
            const double v = ((y / 8) * 4 + x / 8 + 1) / 8.0;
            t->set_pixel(x, y, {v, v, v, 1});
        }
    }
    return t;
}

class SpriteDrawTest : public RenderFixture {
protected:
    Sprite* sprite(const std::shared_ptr<Texture>& texture, const Vector2& pos) {
        auto s = std::make_unique<Sprite>();
        s->set_texture(texture);
        s->set_position(pos);
        // Without centring, the position is the top left corner, so expected pixels can be counted
        // straight from it.
        s->set_centered(false);
        return add(std::move(s));
    }
};

TEST_F(SpriteDrawTest, SheetFramesByIndexAndByColumnAndRow) {
    auto* s = sprite(numbered_sheet(), {10, 10});
    s->set_hframes(4);
    s->set_vframes(2);
    // On four columns, frame 5 is row 5 / 4 = 1 and column 5 % 4 = 1.
    s->set_frame(5);
    EXPECT_EQ(s->get_frame_coords(), Vector2i(1, 1));
    auto px = render();
    EXPECT_NEAR(px->at(14, 14).r, 6 / 8.0, 0.01);
    EXPECT_TRUE(Pixels::near(px->at(18, 14), {0, 0, 0}));  // one frame, 8 pixels wide
    s->set_frame_coords({3, 0});
    px = render();
    EXPECT_NEAR(px->at(14, 14).r, 4 / 8.0, 0.01);
    // Out of the sheet: refused, the frame stays.
    s->set_frame(8);
    // Row 0, column 4 would work out as index 4, which is a valid frame, so the column has to be
    // checked against the sheet's width and not just the resulting index.
    s->set_frame_coords({4, 0});
    EXPECT_EQ(s->get_frame(), 3);
}

TEST_F(SpriteDrawTest, RegionCentringOffsetAndFlip) {
    auto t = Texture::create(8, 1);
    for (int x = 0; x < 8; ++x) t->set_pixel(x, 0, x < 4 ? Color{1, 0, 0} : Color{0, 0, 1});
    auto* s = sprite(t, {50, 50});
    s->set_centered(true);
    auto px = render();
    // Centred: spans x 46..53, the red half on the left.
    EXPECT_TRUE(Pixels::near(px->at(46, 50), {1, 0, 0}));
    EXPECT_TRUE(Pixels::near(px->at(53, 50), {0, 0, 1}));
    EXPECT_TRUE(Pixels::near(px->at(45, 50), {0, 0, 0}));
    // The flip mirrors the picture within its own span: the edges stay at 46 and 53 and the
    // colours change places.
    s->set_flip_h(true);
    px = render();
    EXPECT_TRUE(Pixels::near(px->at(46, 50), {0, 0, 1}));
    EXPECT_TRUE(Pixels::near(px->at(53, 50), {1, 0, 0}));
    s->set_flip_h(false);
    s->set_region_enabled(true);
    // Columns 4 to 7 of the texture are the blue half. The drawn width shrinks to 4 with the
    // region, so the left edge is 60 - 2 = 58.
    s->set_region_rect({4, 0, 4, 1});
    s->set_offset({10, 0});
    px = render();
    // The blue half alone, 4 wide, centred on 50 + 10.
    EXPECT_TRUE(Pixels::near(px->at(58, 50), {0, 0, 1}));
    EXPECT_TRUE(Pixels::near(px->at(61, 50), {0, 0, 1}));
    EXPECT_TRUE(Pixels::near(px->at(62, 50), {0, 0, 0}));
    EXPECT_TRUE(Pixels::near(px->at(57, 50), {0, 0, 0}));
}

// Where the leftmost lit pixel of a row is, or -1.
int left_edge(const Pixels& px, int y) {
    for (int x = 0; x < px.width(); ++x) {
        if (!Pixels::near(px.at(x, y), {0, 0, 0})) return x;
    }
    return -1;
}

TEST_F(SpriteDrawTest, SwayShearsTheTopEdgeWhileTheBottomStaysPut) {
    auto* s = sprite(solid_texture(20, 40, {0, 1, 0}), {100, 50});
    auto px = render();
    // The shifts below are counted from this unswayed edge, so the test stops here if it is not at
    // 100.
    ASSERT_EQ(left_edge(*px, 51), 100);
    // The shift fades evenly from 8 at the top, row 50, to 0 at the bottom, row 90: at row 70 it
    // is 8 * (1 - 20 / 40) = 4.
    s->set_sway(8.0, 1.0);
    px = render();
    EXPECT_NEAR(left_edge(*px, 50), 108, 1);
    EXPECT_NEAR(left_edge(*px, 70), 104, 1);  // half way down, half the shift
    EXPECT_NEAR(left_edge(*px, 89), 100, 1);
    // With a bend of 0.5 the lower half does not move at all.
    s->set_sway(8.0, 0.5);
    // The bend now ends at row 70, half of the 40 rows down, so rows 75 and 89 must match the
    // unswayed edge exactly, with no tolerance.
    px = render();
    EXPECT_NEAR(left_edge(*px, 50), 108, 1);
    EXPECT_EQ(left_edge(*px, 75), 100);
    EXPECT_EQ(left_edge(*px, 89), 100);
}

TEST_F(SpriteDrawTest, NinePatchKeepsCornersAndStretchesTheMiddle) {
    // A 6 x 6 picture: a 2-pixel red border round a blue middle.
    auto t = Texture::create(6, 6);
    for (int y = 0; y < 6; ++y) {
        for (int x = 0; x < 6; ++x) t->set_pixel(x, y, (x < 2 || y < 2 || x > 3 || y > 3) ? Color{1, 0, 0} : Color{0, 0, 1});
    }
    auto panel = std::make_unique<NinePatch>();
    panel->set_texture(t);
    panel->set_size({40, 20});
    // The margins equal the red border's thickness. The panel covers x 10 to 49 and y 10 to 29, so
    // the blue middle should run from 12 to 47 across and 12 to 27 down.
    panel->set_margins({2, 2, 2, 2});
    panel->set_position({10, 10});
    auto* p = add(std::move(panel));
    auto px = render();
    EXPECT_TRUE(Pixels::near(px->at(11, 11), {1, 0, 0}));
    EXPECT_TRUE(Pixels::near(px->at(12, 12), {0, 0, 1}));  // the border stays 2 pixels wide
    EXPECT_TRUE(Pixels::near(px->at(47, 27), {0, 0, 1}));
    EXPECT_TRUE(Pixels::near(px->at(48, 28), {1, 0, 0}));
    EXPECT_TRUE(Pixels::near(px->at(50, 30), {0, 0, 0}));
    // Dropping the centre leaves the background showing at (30, 20), while the stretched top
    // border at (30, 10) is still drawn.
    p->set_draw_center(false);
    px = render();
    EXPECT_TRUE(Pixels::near(px->at(30, 20), {0, 0, 0}));
    EXPECT_TRUE(Pixels::near(px->at(30, 10), {1, 0, 0}));
}

TEST_F(SpriteDrawTest, LineHasItsWidthAlongItsPoints) {
    auto line = std::make_unique<Line2D>();
    line->set_points({{20, 50}, {120, 50}, {120, 150}});
    // Half the width lies on each side of the path, so the horizontal part covers rows 47 to 52
    // and row 55 is clear of it.
    line->set_width(6);
    line->set_default_color({1, 1, 0});
    add(std::move(line));
    auto px = render();
    EXPECT_TRUE(Pixels::near(px->at(60, 48), {1, 1, 0}));
    EXPECT_TRUE(Pixels::near(px->at(60, 52), {1, 1, 0}));
    EXPECT_TRUE(Pixels::near(px->at(60, 55), {0, 0, 0}));
    EXPECT_TRUE(Pixels::near(px->at(120, 100), {1, 1, 0}));
    EXPECT_TRUE(Pixels::near(px->at(119, 50), {1, 1, 0}));  // the corner is filled
}

TEST_F(SpriteDrawTest, AnimatedSpritePlaysNamedSequencesAndShowsTheFrame) {
    auto frames = std::make_shared<SpriteFrames>();
    frames->add_sheet_frames("walk", numbered_sheet(), 4, 2, 4, 3);  // frames 4, 5, 6
    // At 10 frames a second each frame lasts 0.1 s, so 0.15 s lands on the second frame, and the
    // further 0.5 s runs well past the 0.3 s sequence.
    frames->set_animation_speed("walk", 10.0);
    frames->set_animation_loop("walk", false);
    auto a = std::make_unique<AnimatedSprite>();
    a->set_sprite_frames(frames);
    a->set_centered(false);
    a->set_position({0, 0});
    auto* anim = add(std::move(a));
    int finished = 0;
    anim->animation_finished.connect([&] { ++finished; });
    anim->play("walk");
    auto px = render();
    // The sequence's own frame 0 is sheet frame 4, whose grey is 5 / 8; get_frame() below counts
    // within the sequence, not the sheet.
    EXPECT_NEAR(px->at(4, 4).r, 5 / 8.0, 0.01);
    anim->advance(0.15);
    EXPECT_EQ(anim->get_frame(), 1);
    anim->advance(0.5);
    EXPECT_EQ(anim->get_frame(), 2);  // stays on the last frame
    EXPECT_FALSE(anim->is_playing());
    EXPECT_EQ(finished, 1);
    px = render();
    EXPECT_NEAR(px->at(4, 4).r, 7 / 8.0, 0.01);
}

}  // namespace
}  // namespace qm::test
