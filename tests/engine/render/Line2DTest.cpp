#include "engine/render/Line2D.h"

#include "tests/engine/render/RenderFixture.h"

namespace qm::test {
namespace {

class Line2DTest : public RenderFixture {};

// The bolt's line: thick at its start, thin at its end, by its width curve.
TEST_F(Line2DTest, TheWidthCurveShapesTheLineAlongItsLength) {
    auto line = std::make_unique<Line2D>();
    line->set_points({{20, 100}, {220, 100}});
    line->set_width(20);
    line->set_width_curve(Curve{{0.0, 1.0}, {1.0, 0.2}});
    line->set_default_color({1, 1, 1});
    add(std::move(line));
    auto px = render();
    auto thickness = [&](int x) {
        int n = 0;
        for (int y = 80; y < 120; ++y) n += px->at(x, y).r > 0.5;
        return n;
    };
    EXPECT_NEAR(thickness(22), 20, 2);
    EXPECT_NEAR(thickness(120), 12, 2);
    EXPECT_NEAR(thickness(218), 4, 2);
}

// A texture stretched once from the first point to the last: its left half at the start, its
// right half at the end, across the line top to bottom, whatever the number of points.
TEST_F(Line2DTest, TheTextureStretchesFromTheFirstPointToTheLast) {
    // Quarters: red top left, green bottom left, blue top right, yellow bottom right.
    auto strip = Texture::create(16, 16);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            const bool right = x >= 8;
            const bool bottom = y >= 8;
            strip->set_pixel(x, y, right ? (bottom ? Color{1, 1, 0} : Color{0, 0, 1}) : (bottom ? Color{0, 1, 0} : Color{1, 0, 0}));
        }
    }
    auto line = std::make_unique<Line2D>();
    line->set_points({{20, 60}, {120, 60}, {220, 60}});
    line->set_width(20);
    line->set_default_color({1, 1, 1});
    line->set_texture(strip);
    add(std::move(line));
    auto px = render();
    // The line's normal points down the screen on its "v = 0" side for a left-to-right line.
    const Color start_a = px->at(40, 55);
    const Color start_b = px->at(40, 65);
    const Color end_a = px->at(200, 55);
    const Color end_b = px->at(200, 65);
    EXPECT_NE(start_a, start_b) << "the texture runs across the line";
    EXPECT_NE(start_a, end_a) << "the texture runs along the whole line, not each segment";
    for (const Color& c : {start_a, start_b}) EXPECT_LT(c.b, 0.1) << "the first column at the start";
    for (const Color& c : {end_a, end_b}) EXPECT_TRUE(c.b > 0.9 || (c.r > 0.9 && c.g > 0.9)) << "the second at the end";
}

}  // namespace
}  // namespace qm::test
