// Pictures of the wild objects at their telling moments, drawn by the software renderer: a
// grove swaying at wind 3.0, a tree mid-fall, a boulder's smoke, berries falling. Each is
// saved as a PNG (into $QUILLMOOR_GALLERY_DIR when set, to be looked at) and checked on its
// pixels.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "../../engine/render/RenderFixture.h"
#include "Objects/BushController.h"
#include "Objects/GrassController.h"
#include "Objects/StoneController.h"
#include "Objects/TreeController.h"
#include "Utils/ItemIds.h"
#include "WildObjectFixture.h"
#include "engine/core/AnimationPlayer.h"
#include "engine/render/Camera2D.h"
#include "engine/render/CanvasRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/ViewportStretch.h"

namespace qm::test {
namespace {

// Size of the offscreen picture in pixels. At the zoom below it shows 80 by 45 world units.
constexpr int kWidth = 320;
constexpr int kHeight = 180;
// Four screen pixels to a world pixel.
constexpr double kZoom = 0.25;
// Fills the background before each picture, so two pictures differ only where something drawn has
// changed.
constexpr Color kGround{0.39, 0.65, 0.30};

// Adds an offscreen renderer and a camera to the wild object level. A test places its objects,
// lets time pass, points the camera with look_at(), and compares the pixels of two picture()
// calls.
class WildObjectsGalleryTest : public WildObjectFixture {
protected:
    void SetUp() override {
        WildObjectFixture::SetUp();
        TreeController::register_scene();
        BushController::register_scene();
        StoneController::register_scenes();
        GrassController::register_scenes();
        ViewportStretch::main().set_base_size({kWidth, kHeight});
        ViewportStretch::main().set_shrink(1.0);
        renderer = Renderer::create_offscreen(kWidth, kHeight);
        // A fatal failure here keeps the test body from running without a renderer.
        ASSERT_NE(renderer, nullptr);
        canvas = std::make_unique<CanvasRenderer>(renderer.get());
        camera = level->add_child(std::make_unique<Camera2D>());
        camera->set_zoom({kZoom, kZoom});
        camera->make_current();
        const char* dir = std::getenv("QUILLMOOR_GALLERY_DIR");
        // An unset or empty variable falls back to the fixture's temporary directory. The local
        // dir hides the member of that name, hence this->.
        out_dir = dir && *dir ? std::filesystem::path(dir) : std::filesystem::path(this->dir.path());
        std::filesystem::create_directories(out_dir);
    }
    // The canvas holds a plain pointer to the renderer and so goes first. The main stretch is
    // shared by the whole process, so its sizes are put back for the tests that follow.
    void TearDown() override {
        canvas.reset();
        renderer.reset();
        ViewportStretch::main().set_base_size(ViewportStretch::kBaseSize);
        ViewportStretch::main().set_output_size(ViewportStretch::kBaseSize);
        WildObjectFixture::TearDown();
    }
    void look_at(const Vector2& world) { camera->set_position(world); }
    // Draws the whole tree as it stands, without moving time, and returns the pixels for a later
    // comparison. A failed save fails the test but still returns them.
    std::unique_ptr<Pixels> picture(const std::string& name) {
        renderer->clear(kGround);
        canvas->draw(*tree);
        auto px = std::make_unique<Pixels>(renderer->read_pixels());
        EXPECT_TRUE(renderer->save_png((out_dir / name).string()));
        return px;
    }
    // Screen pixels of a world point.
    static int sx(double world_x, double centre_x) { return static_cast<int>(kWidth / 2 + (world_x - centre_x) / kZoom); }
    static int sy(double world_y, double centre_y) { return static_cast<int>(kHeight / 2 + (world_y - centre_y) / kZoom); }
    // Counts the pixels that differ over the full width, in rows from y0 up to but not including
    // y1. Both pictures must have the same size, as the width is taken from the first alone.
    static int differing(const Pixels& a, const Pixels& b, int y0, int y1) {
        int n = 0;
        for (int y = y0; y < y1; ++y) {
            for (int x = 0; x < a.width(); ++x) n += Pixels::near(a.at(x, y), b.at(x, y)) ? 0 : 1;
        }
        return n;
    }

    std::unique_ptr<Renderer> renderer;
    std::unique_ptr<CanvasRenderer> canvas;
    Camera2D* camera = nullptr;
    std::filesystem::path out_dir;
};

TEST_F(WildObjectsGalleryTest, AGroveAtWindThreeSwaysAtTheTopOnly) {
    // Set before anything is placed, because plants take up the wind when they grow.
    weather->wind_strength = 3.0;
    TreeController* tree_one = place<TreeController>(TreeController::kSceneName, {0, 0}, {{"tree_id", "zpBTQ"}});
    place<BushController>(BushController::kSceneName, {2, 0}, {{"bush_id", "sMXy3"}});
    place<GrassController>(GrassController::scene_name(1), {-2, 1});
    seconds(1.0);
    ASSERT_TRUE(tree_one->is_swaying());
    // The tree alone in view: its crown against its foot.
    look_at({8.0, -16.0});
    const auto first = picture("grove_wind3_a.png");
    // The second picture catches the sway in another phase; nothing else is done to the tree in
    // between.
    seconds(0.9);
    const auto later = picture("grove_wind3_b.png");
    const int crown_top = sy(8.0 - 52.0, -16.0);
    const int crown_bottom = sy(8.0 - 24.0, -16.0);
    const int foot_top = sy(8.0 - 4.0, -16.0);
    const int foot_bottom = sy(8.0 + 6.0, -16.0);
    EXPECT_GT(differing(*first, *later, crown_top, crown_bottom), 200) << "the crown moves";
    EXPECT_EQ(differing(*first, *later, foot_top, foot_bottom), 0) << "the trunk's foot stands still";
}

TEST_F(WildObjectsGalleryTest, ATreeMidFall) {
    // At level 5 the first hit brings down the fruit and the second fells the tree.
    set_foraging_level(5);
    TreeController* t = place<TreeController>(TreeController::kSceneName, {0, 0}, {{"tree_id", "H3B0O"}});
    seconds(0.5);
    look_at({8.0, -16.0});
    const auto standing = picture("tree_standing.png");
    t->get_root()->player_swing_axe.emit();
    seconds(0.6);
    t->get_root()->player_swing_axe.emit();
    // Has to end inside the "destroy" clip: late enough for frame 9, but before the fall is over
    // and the tree is freed.
    seconds(0.65);
    ASSERT_EQ(t->get_animation_player()->get_current_animation(), "destroy");
    EXPECT_GE(t->get_sway_sprite()->get_frame(), 9);
    const auto falling = picture("tree_mid_fall.png");
    EXPECT_GT(differing(*standing, *falling, 0, kHeight), 1000);
}

TEST_F(WildObjectsGalleryTest, ABouldersSmoke) {
    // At this level two hits crush the boulder, and they need no frames between them.
    set_mining_level(5);
    StoneController* s = place<StoneController>(StoneController::scene_name(8), {0, 0});
    seconds(0.5);
    look_at({8.0, 0.0});
    const auto whole = picture("boulder_whole.png");
    // The swing signal belongs to the object's root, which is the controller's parent.
    for (int hit = 0; hit < 2; ++hit) static_cast<GenericObject*>(s->get_parent())->player_swing_pickaxe.emit();
    ASSERT_TRUE(s->crushed);
    // A quarter of a second in, the picture is taken while the smoke is still about.
    seconds(0.25);
    const auto smoke = picture("boulder_smoke.png");
    EXPECT_GT(differing(*whole, *smoke, 0, kHeight), 800);
    // Stones scattered around it.
    EXPECT_GE(drops()[ItemIds::stone_id], 5);
}

TEST_F(WildObjectsGalleryTest, BerriesFalling) {
    BushController* b = place<BushController>(BushController::kSceneName, {0, 0}, {{"bush_id", "9CU5I"}});
    seconds(0.5);
    look_at({8.0, 0.0});
    const auto ripe = picture("bush_ripe.png");
    b->get_root()->interact.emit();
    // Soon enough after the picking to catch the berries in the air; the later picture shows the
    // bush once they have come down.
    seconds(0.25);
    const auto falling = picture("berries_falling.png");
    EXPECT_GT(differing(*ripe, *falling, 0, kHeight), 100);
    seconds(1.0);
    const auto picked = picture("bush_picked.png");
    EXPECT_GT(differing(*ripe, *picked, 0, kHeight), 100) << "the berries are gone from the bush";
}

}  // namespace
}  // namespace qm::test
