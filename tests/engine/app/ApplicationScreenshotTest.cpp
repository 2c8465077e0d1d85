#include <gtest/gtest.h>

#include <filesystem>

#include "../core/TempDir.h"
#include "engine/app/Application.h"
#include "engine/render/FillRect.h"
#include "engine/render/RenderServer.h"
#include "engine/render/ViewportStretch.h"

namespace qm::test {
namespace {

// A square whose grey level counts the frames it has seen, so a picture tells which frame it shows.
class FrameCounter : public FillRect {
public:
    FrameCounter() : FillRect("FrameCounter") {
        set_size({64, 64});
        set_position({100, 50});
    }
    void _process(double) override {
        ++frames_;
        set_color(Color::from_rgba8(static_cast<uint8_t>(frames_ * 10), 200, 40));
    }

private:
    int frames_ = 0;
};

AppOptions run_options(bool headless, long frames, const std::string& screenshot) {
    AppOptions o;
    o.headless = headless;
    o.frames = frames;
    o.screenshot = screenshot;
    return o;
}

Color pixel_of(const std::string& png, int x, int y) {
    auto t = Texture::load(png);
    return t ? t->get_pixel(x, y) : Color{0, 0, 0, 0};
}

class ApplicationScreenshotTest : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override { ViewportStretch::main().set_shrink(1.0); }
};

TEST_P(ApplicationScreenshotTest, SavesThePictureOfTheLastFrame) {
    // Kept in the build folder to be looked at.
    const std::string shot = std::string(QUILLMOOR_BUILD_DIR) + "/app_screenshot_" + (GetParam() ? "headless" : "window") + ".png";
    std::filesystem::remove(shot);
    int code = -1;
    {
        Application app(run_options(GetParam(), 7, shot));
        app.tree().set_current_scene(std::make_unique<FrameCounter>());
        ASSERT_NE(app.find_server<RenderServer>(), nullptr);
        code = app.run();
    }
    EXPECT_EQ(code, 0);
    ASSERT_TRUE(std::filesystem::exists(shot));
    auto picture = Texture::load(shot);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->get_width(), ViewportStretch::kBaseSize.x);
    EXPECT_EQ(picture->get_height(), ViewportStretch::kBaseSize.y);
    // Frame 7's colour inside the square, the clear colour outside it.
    EXPECT_EQ(pixel_of(shot, 120, 70), Color::from_rgba8(70, 200, 40));
    EXPECT_EQ(pixel_of(shot, 20, 20), Color::from_rgba8(0, 0, 0));
}

TEST_P(ApplicationScreenshotTest, AScreenshotThatCannotBeWrittenFailsTheRun) {
    TempDir dir;
    Application app(run_options(GetParam(), 2, dir.file("missing-folder/frame.png")));
    EXPECT_EQ(app.run(), 1);
}

// Headless runs draw offscreen; the window run opens a window (SDL's dummy display in tests).
INSTANTIATE_TEST_SUITE_P(Outputs, ApplicationScreenshotTest, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Headless" : "Window"; });

TEST(ApplicationRenderTest, HeadlessRunsDrawOffscreenWithTheDefaultFrameCap) {
    Application app(run_options(true, 1, ""));
    auto* server = app.find_server<RenderServer>();
    ASSERT_NE(server, nullptr);
    EXPECT_EQ(server->get_renderer().get_kind(), Renderer::Kind::Offscreen);
    EXPECT_EQ(app.get_max_fps(), RenderServer::kDefaultMaxFps);
    EXPECT_EQ(RenderServer::instance(), server);
}

}  // namespace
}  // namespace qm::test
