/*
 * Checks how a Camera2D maps between window, screen and world, and how zoom, limits and smoothing
 * change its view. The fixture puts one current camera in the tree, and the tests move it and read
 * the mapping back, or render a picture and look at pixels. The view is centred on the camera
 * position plus offset, and the zoom is world units per screen pixel. One camera at a time is
 * current for a tree.
 */
#include "engine/render/Camera2D.h"

#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "engine/render/CanvasLayer.h"
#include "engine/render/RenderServer.h"
#include "engine/render/Sprite.h"

namespace qm::test {
namespace {

class Camera2DTest : public RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        // Output size is what the stretch works from; the renderer sets it on every draw.
        ViewportStretch::main().set_output_size({kWidth, kHeight});
        camera_ = add(std::make_unique<Camera2D>());
        camera_->make_current();
    }
    // Borrowed from the tree, which owns the camera.
    Camera2D* camera_ = nullptr;
};

TEST_F(Camera2DTest, CentresTheViewOnItsPositionPlusOffset) {
    camera_->set_position({500, 300});
    camera_->set_offset({10, -20});
    EXPECT_EQ(camera_->get_camera_screen_center(), Vector2(510, 280));
    EXPECT_EQ(camera_->world_to_screen({510, 280}), Vector2(kWidth / 2.0, kHeight / 2.0));
}

TEST_F(Camera2DTest, ZoomIsWorldSizeOverScreenSizeSoSmallerIsCloser) {
    // At 0.5 the view spans half the world size on the same screen, so everything appears twice as
    // large.
    camera_->set_zoom({0.5, 0.5});
    const Rect2 near_view = camera_->get_visible_world_rect();
    EXPECT_EQ(near_view.size, Vector2(kWidth * 0.5, kHeight * 0.5));
    // One world pixel covers two screen pixels.
    EXPECT_EQ(camera_->world_to_screen({10, 0}) - camera_->world_to_screen({0, 0}), Vector2(20, 0));
    camera_->set_zoom({2, 2});
    EXPECT_EQ(camera_->get_visible_world_rect().size, Vector2(kWidth * 2.0, kHeight * 2.0));
    // Zero and negative zooms are refused.
    camera_->set_zoom({0, -1});
    EXPECT_EQ(camera_->get_zoom(), Vector2(2, 2));
}

TEST_F(Camera2DTest, WorldAndScreenTransformsAreInverse) {
    camera_->set_position({-37.5, 412});
    // 0.16 has no exact binary form, so the round trip is compared with a tolerance and not for
    // equality.
    camera_->set_zoom({0.16, 0.16});
    for (const Vector2& world : {Vector2{0, 0}, Vector2{-37.5, 412}, Vector2{100.25, -8}}) {
        const Vector2 back = camera_->screen_to_world(camera_->world_to_screen(world));
        EXPECT_NEAR(back.x, world.x, 1e-9);
        EXPECT_NEAR(back.y, world.y, 1e-9);
    }
    // The top-left corner of the screen is the top-left corner of the visible world.
    const Vector2 corner = camera_->screen_to_world({0, 0});
    EXPECT_NEAR(corner.x, camera_->get_visible_world_rect().position.x, 1e-9);
    EXPECT_NEAR(corner.y, camera_->get_visible_world_rect().position.y, 1e-9);
}

TEST_F(Camera2DTest, PointerInTheWindowMapsToTheWorldThroughStretchAndCamera) {
    // A window twice the base size: two window pixels per canvas unit.
    RenderServer server(Renderer::create_offscreen(kWidth * 2, kHeight * 2));
    camera_->set_position({100, 100});
    camera_->set_zoom({0.5, 0.5});
    // The middle of the doubled window is (kWidth, kHeight), and it falls on the camera position.
    EXPECT_EQ(camera_->window_to_world({kWidth * 1.0, kHeight * 1.0}), Vector2(100, 100));
    // Zoom 0.5 makes the view kWidth / 2 wide, so its left edge lies kWidth / 4 from the centre;
    // the height works the same way.
    EXPECT_EQ(camera_->window_to_world({0, 0}), Vector2(100 - kWidth / 4.0, 100 - kHeight / 4.0));
    EXPECT_EQ(camera_->window_to_world({kWidth * 2.0, 0}), Vector2(100 + kWidth / 4.0, 100 - kHeight / 4.0));
}

TEST_F(Camera2DTest, LimitsKeepTheViewInsideAndAViewWiderThanTheLimitsKeepsTheTopLeft) {
    camera_->set_limit(Camera2D::Left, 0);
    camera_->set_limit(Camera2D::Top, 0);
    camera_->set_limit(Camera2D::Right, 1000);
    camera_->set_limit(Camera2D::Bottom, 1000);
    camera_->set_position({10, 990});
    // Unlimited, the 320-wide view around x = 10 would begin at -150, and its bottom would pass
    // 1000. Each axis is pushed back just far enough to meet its limit.
    const Rect2 view = camera_->get_visible_world_rect();
    EXPECT_EQ(view.position.x, 0);
    EXPECT_EQ(view.end().y, 1000);
    camera_->set_limit(Camera2D::Right, 100);  // narrower than the 320-wide view
    // A view of 320 cannot fit between 0 and 100, so one limit has to give way: the left one
    // holds.
    EXPECT_EQ(camera_->get_visible_world_rect().position.x, 0);
}

TEST_F(Camera2DTest, SmoothingFollowsGraduallyAndResetJumps) {
    camera_->set_smoothing_enabled(true);
    camera_->set_smoothing_speed(5.0);
    tree_->process_frame(1.0 / 60.0);  // takes the start position
    camera_->set_position({100, 0});
    tree_->process_frame(1.0 / 60.0);
    // After one frame the centre has left 0 but covered less than a fifth of the way to 100.
    const double first = camera_->get_camera_screen_center().x;
    EXPECT_GT(first, 0.0);
    EXPECT_LT(first, 20.0);
    // 240 frames are four seconds, enough for the remaining distance to shrink below 0.01.
    for (int i = 0; i < 240; ++i) tree_->process_frame(1.0 / 60.0);
    EXPECT_NEAR(camera_->get_camera_screen_center().x, 100.0, 0.01);
    camera_->set_position({-400, 0});
    // No frame runs after the move, so without the reset the centre would still be near 100.
    camera_->reset_smoothing();
    EXPECT_EQ(camera_->get_camera_screen_center(), Vector2(-400, 0));
}

TEST_F(Camera2DTest, DrawsTheWorldThroughTheCameraButNotTheLayersAbove) {
    camera_->set_position({1000, 1000});
    camera_->set_zoom({0.5, 0.5});
    auto sprite = std::make_unique<Sprite>();
    sprite->set_texture(solid_texture(4, 4, {1, 0, 0}));
    sprite->set_position({1010, 1000});
    add(std::move(sprite));
    auto* hud = add(std::make_unique<CanvasLayer>());
    auto icon = std::make_unique<Sprite>();
    icon->set_texture(solid_texture(4, 4, {0, 1, 0}));
    // Uncentred, the icon covers pixels 0 to 3 on both axes, which the corner checks below rely
    // on.
    icon->set_centered(false);
    hud->add_child(std::move(icon));
    auto px = render();
    // The sprite's centre lands where the camera maps it, drawn 8 pixels wide at zoom 0.5.
    const Vector2 at = camera_->world_to_screen({1010, 1000});
    // The sprite is 10 world units right of the camera, and 10 / 0.5 = 20 screen pixels.
    EXPECT_EQ(at, Vector2(kWidth / 2.0 + 20, kHeight / 2.0));
    // Eight pixels wide means four to each side of the centre, so offsets of 3 are still red and
    // an offset of 5 is background.
    EXPECT_TRUE(Pixels::near(px->at(static_cast<int>(at.x) - 3, static_cast<int>(at.y) - 3), {1, 0, 0}));
    EXPECT_TRUE(Pixels::near(px->at(static_cast<int>(at.x) + 3, static_cast<int>(at.y) + 3), {1, 0, 0}));
    EXPECT_TRUE(Pixels::near(px->at(static_cast<int>(at.x) + 5, static_cast<int>(at.y)), {0, 0, 0}));
    // The HUD icon ignores the camera: 4 pixels at the corner.
    EXPECT_TRUE(Pixels::near(px->at(3, 3), {0, 1, 0}));
    EXPECT_TRUE(Pixels::near(px->at(4, 4), {0, 0, 0}));
}

TEST_F(Camera2DTest, OnlyOneCameraIsCurrentAndAFreedOneLeavesNone) {
    auto* other = add(std::make_unique<Camera2D>("Other"));
    EXPECT_EQ(Camera2D::get_current(tree_.get()), camera_);
    other->make_current();
    EXPECT_EQ(Camera2D::get_current(tree_.get()), other);
    EXPECT_FALSE(camera_->is_current());
    root()->remove_child(other);  // the removed camera is destroyed with its unique_ptr
    // The first camera does not take over again by itself; one has to be made current.
    EXPECT_EQ(Camera2D::get_current(tree_.get()), nullptr);
}

}  // namespace
}  // namespace qm::test
