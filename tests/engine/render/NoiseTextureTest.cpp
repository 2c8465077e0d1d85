/*
 * Checks noise pictures in two forms: textures drawn in the background by generate() and collected
 * with wait_for_texture(), and single colours worked out on request by pixel_color(). The second
 * is the reference for the first, and also lets the edges be examined without starting a job. A
 * shared noise setup leaves the seed as the one setting that varies in the noise. The last test
 * covers a size with nothing to draw and an object destroyed while its job may still be running.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/NoiseTexture.h"

namespace qm::test {
namespace {

Noise noise_of(uint64_t seed) {
    Noise n(seed);
    n.set_period(24.0);
    n.set_octaves(3);
    return n;
}

TEST(NoiseTextureTest, TheSameSeedDrawsTheSamePictureAndAnotherSeedAnother) {
    NoiseTexture a(64, 48, noise_of(5));
    NoiseTexture b(64, 48, noise_of(5));
    NoiseTexture c(64, 48, noise_of(6));
    EXPECT_EQ(a.get_texture(), nullptr) << "nothing before it is asked for";
    for (NoiseTexture* t : {&a, &b, &c}) t->generate();
    const std::shared_ptr<Texture> ta = a.wait_for_texture();
    const std::shared_ptr<Texture> tb = b.wait_for_texture();
    const std::shared_ptr<Texture> tc = c.wait_for_texture();
    ASSERT_TRUE(ta && tb && tc);
    EXPECT_EQ(ta->get_width(), 64);
    EXPECT_EQ(ta->get_height(), 48);
    int same = 0;
    int differ = 0;
    // Every third pixel is sampled: 22 columns (0 to 63) by 16 rows (0 to 45), so 352 samples, the
    // total that the counts below are held to.
    for (int y = 0; y < 48; y += 3) {
        for (int x = 0; x < 64; x += 3) {
            same += ta->get_pixel(x, y) == tb->get_pixel(x, y);
            differ += ta->get_pixel(x, y) != tc->get_pixel(x, y);
            // What the worker drew is the pixel rule, to a byte.
            EXPECT_NEAR(ta->get_pixel(x, y).r, a.pixel_color(x, y).r, 0.5 / 255.0 + 1e-9);
        }
    }
    EXPECT_EQ(same, 22 * 16);
    EXPECT_GT(differ, 22 * 16 / 2);
    EXPECT_TRUE(a.is_ready());
}

TEST(NoiseTextureTest, TheRampColoursTheNoiseAndASeamlessPictureRepeatsWithoutAnEdge) {
    // Red, green and blue stay at 1 along the ramp while alpha rises from 0 to 1, so alpha carries
    // the noise and the jumps are measured in it.
    const Gradient ramp{{0.0, {1.0, 1.0, 1.0, 0.0}}, {1.0, {1.0, 1.0, 1.0, 1.0}}};
    NoiseTexture plain(96, 64, noise_of(9), ramp, false);
    NoiseTexture seamless(96, 64, noise_of(9), ramp, true);
    double plain_jump = 0.0;
    double seamless_jump = 0.0;
    double inner_jump = 0.0;
    for (int y = 0; y < 64; ++y) {
        // Across the repeat: the last column against the first.
        plain_jump = std::max(plain_jump, std::abs(plain.pixel_color(95, y).a - plain.pixel_color(0, y).a));
        seamless_jump = std::max(seamless_jump, std::abs(seamless.pixel_color(95, y).a - seamless.pixel_color(0, y).a));
        // Columns 40 and 41 are ordinary neighbours, so their largest difference shows how much
        // one step varies away from the edge.
        inner_jump = std::max(inner_jump, std::abs(seamless.pixel_color(40, y).a - seamless.pixel_color(41, y).a));
        EXPECT_DOUBLE_EQ(seamless.pixel_color(10, y).r, 1.0) << "the ramp's colour";
    }
    for (int x = 0; x < 96; ++x) {
        seamless_jump = std::max(seamless_jump, std::abs(seamless.pixel_color(x, 63).a - seamless.pixel_color(x, 0).a));
    }
    // The seamless edge is no rougher than a step inside the picture; the plain one is.
    EXPECT_LE(seamless_jump, inner_jump * 2.0 + 0.02);
    EXPECT_GT(plain_jump, seamless_jump);
}

TEST(NoiseTextureTest, ASizeBelowOneGivesNoPictureAndADroppedJobIsWaitedFor) {
    NoiseTexture empty(0, 10, noise_of(1));
    empty.generate();
    EXPECT_EQ(empty.wait_for_texture(), nullptr);
    {
        NoiseTexture dropped(512, 512, noise_of(2));
        dropped.generate();
    }  // its destructor waits for the worker rather than leaving it writing into freed memory
}

}  // namespace
}  // namespace qm::test
