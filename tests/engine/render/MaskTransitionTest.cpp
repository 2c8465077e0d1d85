#include "engine/render/MaskTransition.h"

#include <gtest/gtest.h>

#include "RenderFixture.h"

namespace qm::test {
namespace {

struct CoverCase {
    double cutoff_one;
    double cutoff_two;
    double grey;
    double coverage;
};

class MaskCoverageTest : public ::testing::TestWithParam<CoverCase> {};

TEST_P(MaskCoverageTest, OpaqueBetweenTheCutOffs) {
    const CoverCase& c = GetParam();
    MaskTransition m;
    m.set_smooth_size(0.001);
    m.set_cutoff_one(c.cutoff_one);
    m.set_cutoff_two(c.cutoff_two);
    EXPECT_NEAR(m.coverage(c.grey), c.coverage, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(
    CutOffs, MaskCoverageTest,
    ::testing::Values(
        // Both bounds below every grey: nothing covered (the start of a cover-up).
        CoverCase{-0.1, -0.1, 0.0, 0.0}, CoverCase{-0.1, -0.1, 1.0, 0.0},
        // Cover-up under way: what lies below the rising upper bound is covered.
        CoverCase{0.5, -0.1, 0.2, 1.0}, CoverCase{0.5, -0.1, 0.8, 0.0},
        // Fully covered: between -0.1 and 2.0.
        CoverCase{2.0, -0.1, 0.0, 1.0}, CoverCase{2.0, -0.1, 1.0, 1.0},
        // Uncovering under way: what lies below the rising lower bound clears first.
        CoverCase{2.0, 0.5, 0.2, 0.0}, CoverCase{2.0, 0.5, 0.8, 1.0},
        // Uncovered at the end.
        CoverCase{2.0, 1.1, 1.0, 0.0},
        // The soft edge: half way through it, half covered.
        CoverCase{2.0, 0.5, 0.5005, 0.5}));

class MaskDrawTest : public RenderFixture {};

TEST_F(MaskDrawTest, AGradientMaskCoversTheScreenInTheOrderOfItsValues) {
    // Grey rising from left to right.
    auto mask = Texture::create(100, 10);
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 100; ++x) mask->set_pixel(x, y, {x / 99.0, x / 99.0, x / 99.0});
    }
    auto t = std::make_unique<MaskTransition>();
    t->set_mask(mask);
    t->set_masking_color({1.0, 0.9, 0.8});
    t->set_cutoff_one(-0.1);
    t->set_cutoff_two(-0.1);
    auto* cover = add(std::move(t));
    auto px = render();
    EXPECT_EQ(px->count_not({0, 0, 0}, 0, 0, kWidth, kHeight), 0);
    cover->set_cutoff_one(0.5);
    px = render();
    EXPECT_TRUE(Pixels::near(px->at(20, 90), {1.0, 0.9, 0.8}));
    EXPECT_TRUE(Pixels::near(px->at(150, 90), {1.0, 0.9, 0.8}));
    EXPECT_TRUE(Pixels::near(px->at(170, 90), {0, 0, 0}));
    EXPECT_TRUE(Pixels::near(px->at(300, 90), {0, 0, 0}));
    cover->set_cutoff_one(2.0);
    cover->set_cutoff_two(0.25);
    px = render();
    EXPECT_TRUE(Pixels::near(px->at(20, 90), {0, 0, 0}));
    EXPECT_TRUE(Pixels::near(px->at(300, 90), {1.0, 0.9, 0.8}));
    cover->set_mask(nullptr);
    px = render();
    EXPECT_EQ(px->count_not({0, 0, 0}, 0, 0, kWidth, kHeight), 0);
}

}  // namespace
}  // namespace qm::test
