/*
 * Checks in which order a canvas is drawn and how colours, tints and lights combine on the way to
 * the pixels. Each test builds a tree of plain squares, renders it, and then reads either the
 * recorded draw order or chosen pixels. Layers come first in the ordering, then z within a layer,
 * then tree or y order. A tint multiplies the canvas it belongs to, and lights add to that tint.
 * One test runs on a renderer without pixels, and another compares a window with the offscreen
 * picture.
 */
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "engine/render/Camera2D.h"
#include "engine/render/CanvasLayer.h"
#include "engine/render/CanvasModulate.h"
#include "engine/render/FillRect.h"
#include "engine/render/PointLight2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/YSort.h"

namespace qm::test {
namespace {

class CanvasRendererTest : public RenderFixture {
protected:
    // A square of colour with its top-left corner at `pos`.
    FillRect* square(Node* parent, const Vector2& pos, double size, const Color& c, const std::string& name = "Square") {
        auto r = std::make_unique<FillRect>(name);
        r->set_position(pos);
        r->set_size({size, size});
        r->set_color(c);
        return add(std::move(r), parent);
    }
    // Lists items from back to front as of the last render(), so it has to be called after one.
    std::vector<std::string> order_names() const {
        std::vector<std::string> names;
        for (const CanvasItem* item : canvas_renderer_->get_last_draw_order()) names.push_back(item->get_name());
        return names;
    }
};

TEST_F(CanvasRendererTest, ZIndexBeatsTreeOrderAndRelativeZAddsUp) {
    auto* a = square(root(), {0, 0}, 4, {1, 0, 0}, "A");
    auto* b = square(root(), {0, 0}, 4, {0, 1, 0}, "B");
    auto* c = square(a, {0, 0}, 4, {0, 0, 1}, "C");
    a->set_z_index(2);
    c->set_z_index(-1);  // relative: 2 - 1 = 1, still above B
    b->set_z_index(0);
    render();
    // With z values of 0, 1 and 2 for B, C and A, the child C is drawn before its own parent.
    EXPECT_EQ(order_names(), (std::vector<std::string>{"B", "C", "A"}));
    c->set_z_as_relative(false);  // absolute -1: below everything
    render();
    EXPECT_EQ(order_names(), (std::vector<std::string>{"C", "B", "A"}));
}

TEST_F(CanvasRendererTest, YSortDrawsLowerChildrenLaterAndNestedSortersJoinTheGroup) {
    auto* sorter = add(std::make_unique<YSort>("Sorter"));
    // Low means low on the screen, which is the larger y and therefore the later drawing.
    square(sorter, {0, 50}, 4, {1, 1, 1}, "Low");
    square(sorter, {0, 10}, 4, {1, 1, 1}, "High");
    auto* nested = add(std::make_unique<YSort>("Nested"), sorter);
    nested->set_position({0, 20});
    square(nested, {0, 0}, 4, {1, 1, 1}, "NestedAt20");
    square(nested, {0, 40}, 4, {1, 1, 1}, "NestedAt60");
    render();
    // The nested children sort by their place in the outer group, 20 + 0 and 20 + 40, between and
    // after 10 and 50. The sorters themselves come ahead of the sorted children: Nested at y = 20
    // is listed before High at 10.
    EXPECT_EQ(order_names(), (std::vector<std::string>{"Sorter", "Nested", "High", "NestedAt20", "Low", "NestedAt60"}));
}

TEST_F(CanvasRendererTest, YSortOrderDecidesWhoCoversWhomOnScreen) {
    auto* sorter = add(std::make_unique<YSort>());
    // Added front first: without sorting the back one would cover it.
    auto* front = square(sorter, {10, 12}, 10, {1, 0, 0}, "Front");
    square(sorter, {10, 10}, 10, {0, 0, 1}, "Back");
    auto px = render();
    // The squares overlap at (15, 15), so the pixel shows which was drawn last: Front, with 12
    // against 10.
    EXPECT_TRUE(Pixels::near(px->at(15, 15), {1, 0, 0}));
    // At y = 8 the square still reaches down to 18 and covers the same pixel, but now it sorts
    // first. The order is worked out afresh for the next render without a change to the tree.
    front->set_position({10, 8});
    px = render();
    EXPECT_TRUE(Pixels::near(px->at(15, 15), {0, 0, 1}));
}

TEST_F(CanvasRendererTest, ModulateIsInheritedAndSelfModulateIsNot) {
    auto* parent = square(root(), {0, 0}, 10, {1, 1, 1}, "Parent");
    auto* child = square(parent, {20, 0}, 10, {1, 1, 1}, "Child");
    // Each of the three colours dims a different channel, so every channel of the result tells
    // which setting reached the square.
    parent->set_modulate({0.5, 1, 1});
    parent->set_self_modulate({1, 0.5, 1});
    child->set_self_modulate({1, 1, 0.5});
    auto px = render();
    const Color p = px->at(5, 5);
    const Color c = px->at(25, 5);
    EXPECT_NEAR(p.r, 0.5, 0.01);
    EXPECT_NEAR(p.g, 0.5, 0.01);
    EXPECT_NEAR(p.b, 1.0, 0.01);
    EXPECT_NEAR(c.r, 0.5, 0.01);  // the parent's modulate
    EXPECT_NEAR(c.g, 1.0, 0.01);  // not the parent's self modulate
    EXPECT_NEAR(c.b, 0.5, 0.01);  // its own self modulate
    // The combined value takes in the child's own self modulate but not its parent's.
    EXPECT_TRUE(Pixels::near(child->get_modulate_in_tree(), {0.5, 1, 0.5}));
}

TEST_F(CanvasRendererTest, HiddenParentHidesChildrenAndTransformsCompose) {
    // With size 0 the parent paints nothing itself, so the pixels seen here come from the child.
    auto* parent = square(root(), {100, 100}, 0, {1, 1, 1}, "Parent");
    parent->set_scale({2, 2});
    square(parent, {10, 10}, 5, {0, 1, 0}, "Child");
    auto px = render();
    // (100, 100) + 2 x (10, 10) = (120, 120), 10 pixels wide.
    EXPECT_TRUE(Pixels::near(px->at(121, 121), {0, 1, 0}));
    EXPECT_TRUE(Pixels::near(px->at(129, 129), {0, 1, 0}));
    EXPECT_TRUE(Pixels::near(px->at(131, 131), {0, 0, 0}));
    parent->hide();
    px = render();
    EXPECT_EQ(px->count_not({0, 0, 0}, 0, 0, kWidth, kHeight), 0);
}

TEST_F(CanvasRendererTest, LayersDrawByNumberWhateverTheirZAndTreeOrder) {
    auto* hud = add(std::make_unique<CanvasLayer>("Hud"));
    hud->set_layer(5);
    auto* under = add(std::make_unique<CanvasLayer>("Under"));
    under->set_layer(-1);
    square(hud, {0, 0}, 10, {1, 0, 0}, "HudSquare");
    auto* world = square(root(), {0, 0}, 10, {0, 1, 0}, "WorldSquare");
    // Z orders items within a layer: even 100 does not lift the world above layer 5.
    world->set_z_index(100);
    square(under, {0, 0}, 10, {0, 0, 1}, "UnderSquare");
    auto px = render();
    EXPECT_EQ(order_names(), (std::vector<std::string>{"UnderSquare", "WorldSquare", "HudSquare"}));
    EXPECT_TRUE(Pixels::near(px->at(5, 5), {1, 0, 0}));
    hud->hide();
    px = render();
    EXPECT_TRUE(Pixels::near(px->at(5, 5), {0, 1, 0}));
}

TEST_F(CanvasRendererTest, WorldTintMultipliesTheWorldButNotTheLayersAbove) {
    auto* tint = add(std::make_unique<CanvasModulate>());
    tint->set_color({0.5, 0.25, 1.0});
    square(root(), {0, 0}, 20, {1, 1, 1}, "World");
    auto* ui = add(std::make_unique<CanvasLayer>("UI"));
    square(ui, {40, 0}, 20, {0.8, 0.6, 0.4}, "Button");
    auto px = render();
    const Color world = px->at(10, 10);
    EXPECT_NEAR(world.r, 0.5, 0.01);
    EXPECT_NEAR(world.g, 0.25, 0.01);
    EXPECT_NEAR(world.b, 1.0, 0.01);
    EXPECT_TRUE(Pixels::near(px->at(50, 10), {0.8, 0.6, 0.4}));
    // Hiding the tint node takes its effect away, and the world is plain white again.
    tint->hide();
    px = render();
    EXPECT_TRUE(Pixels::near(px->at(10, 10), {1, 1, 1}));
}

TEST_F(CanvasRendererTest, TintInsideALayerTintsOnlyThatLayer) {
    square(root(), {0, 0}, 20, {1, 1, 1}, "World");
    auto* menu = add(std::make_unique<CanvasLayer>("Menu"));
    // As a child of the layer, the tint applies to that layer's canvas and leaves the world alone.
    auto* tint = add(std::make_unique<CanvasModulate>(), menu);
    tint->set_color({0.5, 0.5, 0.5});
    square(menu, {40, 0}, 20, {1, 1, 1}, "Panel");
    auto px = render();
    EXPECT_TRUE(Pixels::near(px->at(10, 10), {1, 1, 1}));
    EXPECT_NEAR(px->at(50, 10).r, 0.5, 0.01);
}

TEST_F(CanvasRendererTest, LayerThatFollowsTheViewportMovesWithTheCamera) {
    auto* camera = add(std::make_unique<Camera2D>());
    // A camera at half the screen size leaves world and screen coordinates equal, so the extra 30
    // is the whole shift to be seen.
    camera->set_position({kWidth / 2.0 + 30, kHeight / 2.0});
    camera->make_current();
    auto* still = add(std::make_unique<CanvasLayer>("Still"));
    auto* follow = add(std::make_unique<CanvasLayer>("Follow"));
    follow->set_follow_viewport(true);
    square(still, {100, 20}, 10, {1, 0, 0}, "StillSquare");
    square(follow, {100, 60}, 10, {0, 1, 0}, "FollowSquare");
    auto px = render();
    EXPECT_TRUE(Pixels::near(px->at(105, 25), {1, 0, 0}));
    EXPECT_TRUE(Pixels::near(px->at(75, 65), {0, 1, 0}));  // 30 to the left, as the world
    EXPECT_TRUE(Pixels::near(px->at(105, 65), {0, 0, 0}));
}

TEST(CanvasRendererNullTest, LogicOnlyRunsCountWhatWouldBeDrawn) {
    // This renderer keeps no picture, so read_pixels() gives null, but the canvas still walks the
    // tree and counts its work.
    auto renderer = Renderer::create_null(64, 64);
    CanvasRenderer canvas(renderer.get());
    SceneTree tree;
    auto* tint = tree.get_root()->add_child(std::make_unique<CanvasModulate>());
    tint->set_color({0.5, 0.5, 0.5});
    tree.get_root()->add_child(std::make_unique<PointLight2D>());
    auto sprite = std::make_unique<Sprite>();
    sprite->set_texture(solid_texture(4, 4, {1, 1, 1}));
    tree.get_root()->add_child(std::move(sprite));
    canvas.draw(tree);
    EXPECT_EQ(canvas.get_stats().items, 1);  // the tint and the light are not drawn as items
    EXPECT_EQ(canvas.get_stats().lights, 1);
    EXPECT_GE(canvas.get_stats().draw_calls, 1u);
    EXPECT_EQ(renderer->read_pixels(), nullptr);
}

// Prepares a night scene for the light tests: a tint over white ground and one light at (100, 90).
// White leaves the colours unchanged, so a pixel on the ground shows the tint plus whatever the
// light adds.
class LightTest : public CanvasRendererTest {
protected:
    void SetUp() override {
        CanvasRendererTest::SetUp();
        tint_ = add(std::make_unique<CanvasModulate>());
        tint_->set_color(kNight);
        square(root(), {0, 0}, kWidth, {1, 1, 1}, "Ground");
        light_ = add(std::make_unique<PointLight2D>());
        light_->set_position({100, 90});
        light_->set_color({1.0, 0.8, 0.5});
    }
    static constexpr Color kNight{0.1, 0.1, 0.25};
    CanvasModulate* tint_ = nullptr;
    PointLight2D* light_ = nullptr;
};

TEST_F(LightTest, LightIsBrighterThanItsSurroundingsAtNight) {
    auto px = render();
    // A patch of 4 x 4 pixels around the light at (100, 90), averaged out against single-pixel
    // noise.
    const double centre = px->brightness(98, 88, 4, 4);
    const double far = px->brightness(250, 20, 4, 4);
    EXPECT_GT(centre, far + 0.4);
    // Away from the light the world has the night tint.
    EXPECT_TRUE(Pixels::near(px->at(250, 20), kNight, 0.02));
    // At the centre the light's colour is added to the ambient tint (clamped at full).
    const Color c = px->at(100, 90);
    // Red is 0.1 + 1.0 and is cut to 1.0, green is 0.1 + 0.8 = 0.9, and blue is 0.25 + 0.5 = 0.75.
    EXPECT_NEAR(c.r, 1.0, 0.04);
    EXPECT_NEAR(c.g, 0.9, 0.04);
    EXPECT_NEAR(c.b, 0.75, 0.04);
}

TEST_F(LightTest, EnergyScalesTheLightAndADisabledLightAddsNothing) {
    light_->set_energy(0.5);
    auto px = render();
    const double half = px->brightness(98, 88, 4, 4);
    light_->set_energy(1.0);
    px = render();
    const double full = px->brightness(98, 88, 4, 4);
    EXPECT_GT(full, half + 0.15);
    light_->set_enabled(false);
    px = render();
    EXPECT_TRUE(Pixels::near(px->at(100, 90), kNight, 0.02));
}

TEST_F(LightTest, LightFollowsTheNodeAndItsFadingModulate) {
    light_->set_position({200, 90});
    // Alpha 0 fades the light out completely while its colour and energy stay as they were.
    light_->set_modulate({1, 1, 1, 0.0});
    auto px = render();
    EXPECT_TRUE(Pixels::near(px->at(200, 90), kNight, 0.02));
    light_->set_modulate({1, 1, 1, 1});
    px = render();
    // The old place at x = 100 is the dark side of the comparison, which shows that the light
    // moved and left nothing behind.
    EXPECT_GT(px->brightness(198, 88, 4, 4), px->brightness(98, 88, 4, 4) + 0.4);
}

TEST_F(LightTest, WindowDrawsTheSameLightAndTintAsTheOffscreenPicture) {
    Renderer::WindowOptions options;
    options.width = kWidth;
    options.height = kHeight;
    options.vsync = false;
    auto window = Renderer::create_window(options);
    // A machine without a display cannot open a window, and that is no failure of the drawing.
    if (!window) GTEST_SKIP() << "no window can be opened here";
    const Vector2i size = window->get_output_size();
    ASSERT_EQ(size, Vector2i(kWidth, kHeight));
    auto offscreen = render();
    // A second canvas renderer draws the same tree, so differences can come from the target but
    // not from the scene.
    CanvasRenderer window_canvas(window.get());
    // draw() is called directly here instead of through render(), so the window is cleared by hand
    // to start from opaque black.
    window->clear({0, 0, 0, 1});
    window_canvas.draw(*tree_);
    Pixels shown(window->read_pixels());
    ASSERT_TRUE(shown.valid());
    for (const Vector2i& p : {Vector2i{100, 90}, Vector2i{120, 100}, Vector2i{150, 90}, Vector2i{250, 20}}) {
        // The tolerance lets a channel differ by up to three of its 255 steps, which leaves room
        // for rounding. The points run from the light's centre out to a spot that shows the night
        // tint.
        EXPECT_TRUE(Pixels::near(shown.at(p.x, p.y), offscreen->at(p.x, p.y), 3.5 / 255.0)) << p.to_string();
    }
}

}  // namespace
}  // namespace qm::test
