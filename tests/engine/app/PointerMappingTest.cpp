#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/core/SceneTree.h"
#include "engine/input/Input.h"
#include "engine/input/InputServer.h"
#include "engine/render/FillRect.h"
#include "engine/render/RenderServer.h"
#include "engine/render/ViewportStretch.h"

namespace qm::test {
namespace {

AppOptions run_options(bool headless) {
    AppOptions o;
    o.headless = headless;
    return o;
}

// The pointer goes through the application's input server as SDL reports it, in window
// points, and is read back the way the game reads it.
class PointerMappingTest : public ::testing::Test {
protected:
    void SetUp() override { ViewportStretch::main().set_shrink(1.0); }
    void TearDown() override {
        ViewportStretch::main().set_shrink(1.0);
        ViewportStretch::main().set_output_size(ViewportStretch::kBaseSize);
    }
    static Vector2 move_mouse_to(Application& app, int x, int y) {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.x = x;
        e.motion.y = y;
        app.find_server<InputServer>()->handle_event(e, app.tree());
        app.run_frame(Application::kPhysicsStep);
        return Input::get().get_mouse_position();
    }
    static void expect_near(const Vector2& got, const Vector2& want) {
        EXPECT_NEAR(got.x, want.x, 1e-6);
        EXPECT_NEAR(got.y, want.y, 1e-6);
    }
};

TEST_F(PointerMappingTest, PointerIsReadInCanvasUnitsThroughTheOutputsScaling) {
    Application app(run_options(true));
    Renderer& output = app.find_server<RenderServer>()->get_renderer();
    EXPECT_EQ(move_mouse_to(app, 640, 360), Vector2(640, 360));
    // Twice the base size: every canvas unit is two pixels, and the first event after the
    // resize is mapped with the new size, before any frame is drawn at it.
    output.set_output_size(2560, 1440);
    EXPECT_EQ(move_mouse_to(app, 1280, 720), Vector2(640, 360));
    // A scale that is not whole.
    output.set_output_size(1920, 1080);
    expect_near(move_mouse_to(app, 1920, 1080), {1280, 720});
    // Wider than the base aspect: the canvas widens (to 1728 units) rather than showing bars.
    output.set_output_size(1920, 800);
    expect_near(move_mouse_to(app, 960, 400), {864, 360});
    // The larger drawing of the desktop (shrink 1.2) shows less canvas at the same window size.
    output.set_output_size(1280, 720);
    ViewportStretch::main().set_shrink(1.2);
    EXPECT_EQ(move_mouse_to(app, 600, 360), Vector2(500, 300));
}

TEST_F(PointerMappingTest, WindowResizedAndMadeFullScreenKeepsThePointerOnTheCanvas) {
    // SDL's dummy display in tests: a real window object with a software renderer.
    Application app(run_options(false));
    RenderServer* render = app.find_server<RenderServer>();
    SDL_Window* window = render->get_renderer().get_window();
    if (!window) GTEST_SKIP() << "no window on this display";
    // A cover over more than the whole canvas, to see that the picture fills the screen.
    auto cover = std::make_unique<FillRect>("Cover");
    cover->set_size({5000, 5000});
    cover->set_color({1, 0, 0});
    app.tree().set_current_scene(std::move(cover));
    SDL_SetWindowSize(window, 640, 360);
    // The canvas follows as soon as the window reports its size, before the frame is drawn.
    app.find_server<InputServer>()->begin_frame(app.tree());
    EXPECT_EQ(ViewportStretch::main().get_output_size(), Vector2i(640, 360));
    app.run_frame(Application::kPhysicsStep);
    ASSERT_EQ(render->get_renderer().get_output_size(), Vector2i(640, 360));
    EXPECT_EQ(move_mouse_to(app, 320, 180), Vector2(640, 360));
    EXPECT_EQ(ViewportStretch::main().get_visible_size(), Vector2(1280, 720));

    render->set_fullscreen(true);
    app.run_frame(Application::kPhysicsStep);
    EXPECT_TRUE(render->is_fullscreen());
    const Vector2i full = render->get_renderer().get_output_size();
    const Vector2 centre = move_mouse_to(app, full.x / 2, full.y / 2);
    const Vector2 canvas_centre = ViewportStretch::main().get_visible_size() * 0.5;
    // Within a unit: odd sizes halve to a fraction.
    EXPECT_NEAR(centre.x, canvas_centre.x, 1.0);
    EXPECT_NEAR(centre.y, canvas_centre.y, 1.0);
    const std::string shot = std::string(QUILLMOOR_BUILD_DIR) + "/app_fullscreen.png";
    ASSERT_TRUE(render->save_screenshot(shot));
    auto picture = Texture::load(shot);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(Vector2i(picture->get_width(), picture->get_height()), full);
    for (const Vector2i& corner : {Vector2i(0, 0), Vector2i(full.x - 1, 0), Vector2i(0, full.y - 1), full - Vector2i(1, 1)}) {
        EXPECT_EQ(picture->get_pixel(corner.x, corner.y), Color(1, 0, 0)) << corner.x << ", " << corner.y;
    }
    render->set_fullscreen(false);
    app.run_frame(Application::kPhysicsStep);
    EXPECT_FALSE(render->is_fullscreen());
}

}  // namespace
}  // namespace qm::test
