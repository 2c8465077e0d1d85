#include "engine/render/ViewportStretch.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

struct StretchCase {
    Vector2i output;
    double shrink;
    Vector2 visible;
    double scale;
    Vector2 offset;
};

class ViewportStretchTest : public ::testing::TestWithParam<StretchCase> {};

TEST_P(ViewportStretchTest, ShowsAtLeastTheBaseAreaWidenedToTheOutput) {
    const StretchCase& c = GetParam();
    ViewportStretch s;
    s.set_output_size(c.output);
    s.set_shrink(c.shrink);
    EXPECT_EQ(s.get_visible_size(), c.visible);
    EXPECT_NEAR(s.get_scale(), c.scale, 1e-9);
    EXPECT_EQ(s.canvas_to_output({0, 0}), c.offset);
    // Output and canvas points map back and forth.
    const Vector2 p = s.output_to_canvas(s.canvas_to_output({123, 45}));
    EXPECT_NEAR(p.x, 123, 1e-9);
    EXPECT_NEAR(p.y, 45, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Outputs, ViewportStretchTest,
    ::testing::Values(
        // The base size itself.
        StretchCase{{1280, 720}, 1.0, {1280, 720}, 1.0, {0, 0}},
        // Twice the base: a whole scale of 2.
        StretchCase{{2560, 1440}, 1.0, {1280, 720}, 2.0, {0, 0}},
        // Full HD: 1.5, not whole, kept.
        StretchCase{{1920, 1080}, 1.0, {1280, 720}, 1.5, {0, 0}},
        // Wider than 16:9: more canvas across, none cut off.
        StretchCase{{1440, 600}, 1.0, {1728, 720}, 600.0 / 720.0, {0, 0}},
        // Taller (a phone held upright): more canvas down.
        StretchCase{{720, 1280}, 1.0, {1280, 2275}, 720.0 / 1280.0, {0, 0}},
        // Extra scale 1.2: less canvas, drawn larger.
        StretchCase{{1280, 720}, 1.2, {1066, 600}, 1.2, {0, 0}},
        // Nearly whole (2560 x 1450): snapped to 2 with a little more canvas shown.
        StretchCase{{2560, 1450}, 1.0, {1280, 725}, 2.0, {0, 0}},
        // A shrink below 1 counts as 1.
        StretchCase{{1280, 720}, 0.5, {1280, 720}, 1.0, {0, 0}}));

}  // namespace
}  // namespace qm
