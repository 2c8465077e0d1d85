/*
 * Checks the screen cover's fades and masked transitions on a driven clock, with a counter of
 * reported ends as the main measure. A test starts an animation, steps until the counter moves,
 * and compares the time taken and the state of the cover. Animations that go out leave the screen
 * covered, and those that come in uncover it. The mask tests also read the two cut-off values and
 * the painted pixels, and the last ones chain, hide and pause a running animation.
 */
#include "UI/ScreenFader.h"

#include <gtest/gtest.h>

#include <cmath>

#include "../ServicesFixture.h"
#include "engine/gui/ColorRect.h"
#include "engine/render/MaskTransition.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"

namespace qm::test {

namespace {

constexpr double kFrame = 1.0 / 60.0;

// The cover singleton on a driven clock, counting the ends it reports.
class ScreenFaderTest : public ServicesFixture {
protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        fader = add(std::make_unique<ScreenFader>());
        fader->animation_finished.connect([this] { ++finished; });
    }
    double opacity() const { return fader->get_cover()->get_modulate().a; }
    bool covered() const { return fader->get_cover()->is_visible(); }
    // Frames until the next end is reported; the seconds they took.
    double run_to_end(double limit = 5.0) {
        const int before = finished;
        double t = 0.0;
        while (finished == before && t < limit) {
            tree->step(kFrame);
            t += kFrame;
        }
        return t;
    }

    ScreenFader* fader = nullptr;
    int finished = 0;
};

TEST_F(ScreenFaderTest, EachAnimationTakesItsTimeAndEndsOnce) {
    struct Case {
        const char* what;
        std::function<void()> start;
        double seconds;
        bool covered_after;
    };
    // The cases run on one fader, each starting from the state the one before left. An empty
    // choice falls back to the plain fade, with its times: 0.5 seconds in, 1.5 out.
    const Case cases[] = {
        {"fade_out(0.3)", [this] { fader->fade_out(0.3); }, 0.3, true},
        {"fade_in()", [this] { fader->fade_in(); }, 0.5, false},
        {"fade_out()", [this] { fader->fade_out(); }, 1.5, true},
        {"transition_in", [this] { fader->transition_in(ScreenFader::GOOEY, ScreenFader::WHEATFIELD); }, 1.5, false},
        {"transition_out", [this] { fader->transition_out(ScreenFader::WATER_FILL); }, 1.5, true},
        {"pick_transition_in of none", [this] { fader->pick_transition_in({}); }, 0.5, false},
        {"pick_transition_out of none", [this] { fader->pick_transition_out({}); }, 1.5, true},
    };
    for (const Case& c : cases) {
        finished = 0;
        c.start();
        EXPECT_TRUE(fader->is_playing()) << c.what;
        EXPECT_TRUE(covered()) << c.what;
        // Ends come on whole frames, so one frame of slack is allowed: 0.3 seconds is 18 frames,
        // and a 19th caused by rounding still passes.
        EXPECT_NEAR(run_to_end(), c.seconds, kFrame + 1e-9) << c.what;
        EXPECT_FALSE(fader->is_playing()) << c.what;
        EXPECT_EQ(covered(), c.covered_after) << c.what;
        // A further second gives a repeated end the chance to show itself before the count is
        // checked.
        run(1.0);
        EXPECT_EQ(finished, 1) << c.what << ": the end is reported once";
    }
}

TEST_F(ScreenFaderTest, ThePlainFadesMoveTheOpacityAndDropTheMask) {
    // A mask and a colour are set first, so the fade that follows has something to drop.
    fader->transition_out(ScreenFader::FAST_SPIRAL, ScreenFader::WHEATFIELD);
    EXPECT_TRUE(fader->get_mask()->has_mask());
    EXPECT_EQ(fader->get_mask()->get_masking_color(), ScreenFader::WHEATFIELD);
    EXPECT_DOUBLE_EQ(fader->get_mask()->get_smooth_size(), 0.001);
    run_to_end();
    fader->fade_in();
    EXPECT_FALSE(fader->get_mask()->has_mask()) << "no mask pattern in a plain fade";
    EXPECT_DOUBLE_EQ(opacity(), 1.0);
    run(0.25);
    // Half of the 0.5 second default. One frame moves the opacity by about 0.033, so the tolerance
    // allows a slip of one frame but not an eased curve.
    EXPECT_NEAR(opacity(), 0.5, 0.04) << "linear";
    run_to_end();
    fader->fade_out(1.0);
    run(0.5);
    EXPECT_NEAR(opacity(), 0.5, 0.04);
}

TEST_F(ScreenFaderTest, TheMaskCutOffsSweepOverTheirRange) {
    fader->transition_in(ScreenFader::SWIRL);
    MaskTransition* mask = fader->get_mask();
    // Going in, the first cut-off stays above every grey and the second rises from -0.1 to 1.1, so
    // the painted range shrinks to nothing.
    EXPECT_DOUBLE_EQ(mask->get_cutoff_one(), 2.0);
    EXPECT_DOUBLE_EQ(mask->get_cutoff_two(), -0.1);
    EXPECT_EQ(mask->get_masking_color(), Color(1, 1, 1)) << "white by default";
    run(0.75);
    // Halfway through 1.5 seconds: -0.1 + 1.2 * 0.5 = 0.5.
    EXPECT_NEAR(mask->get_cutoff_two(), 0.5, 0.02);
    run_to_end();
    EXPECT_DOUBLE_EQ(mask->get_cutoff_two(), 1.1);

    fader->transition_out(ScreenFader::SLIDE);
    // Going out, both start below every grey, so nothing is painted; then the first rises to 1.1,
    // and the whole mask lies beneath it.
    EXPECT_DOUBLE_EQ(mask->get_cutoff_one(), -0.1);
    EXPECT_DOUBLE_EQ(mask->get_cutoff_two(), -0.1);
    run_to_end();
    EXPECT_DOUBLE_EQ(mask->get_cutoff_one(), 1.1);
}

TEST_F(ScreenFaderTest, TheMaskCoverIsPaintedExactlyWhereTheMaskLiesBetweenTheCutOffs) {
    for (ScreenFader::TransitionTypes key : {ScreenFader::SLIDE, ScreenFader::SWIRL, ScreenFader::ENCLOSED_TRIANGLES,
                                             ScreenFader::GOOEY, ScreenFader::WATER_FILL, ScreenFader::WIPE_ZIG_ZAG,
                                             ScreenFader::FAST_SPIRAL}) {
        const std::shared_ptr<Texture> picture = TextureCache::instance().get(ScreenFader::mask_path(key));
        ASSERT_NE(picture, nullptr) << ScreenFader::mask_path(key);
        fader->transition_out(key, ScreenFader::WHEATFIELD);
        // The first cut-off is now about -0.1 + 1.2 * 0.4 = 0.38, so a mask needs greys on both
        // sides of that for the two counts below.
        run(0.6);  // the cover has spread over the lower values
        MaskTransition* mask = fader->get_mask();
        const double one = mask->get_cutoff_one();
        const Texture* cover = mask->get_cover();
        ASSERT_NE(cover, nullptr);
        int painted = 0;
        int clear = 0;
        for (int y = 0; y < cover->get_height(); y += 7) {
            for (int x = 0; x < cover->get_width(); x += 7) {
                // Mask and cover may differ in size, so each cover pixel is matched to the nearest
                // lower mask pixel: on a cover twice as wide, x 100 reads mask column 50.
                const int sx = std::min(picture->get_width() - 1, x * picture->get_width() / cover->get_width());
                const int sy = std::min(picture->get_height() - 1, y * picture->get_height() / cover->get_height());
                const double grey = picture->get_pixel(sx, sy).r;
                if (std::abs(grey - one) < 0.01) continue;  // the soft edge
                const bool inside = grey < one;
                const double a = cover->get_pixel(x, y).a;
                EXPECT_NEAR(a, inside ? 1.0 : 0.0, 0.01) << ScreenFader::mask_path(key) << " at " << x << ", " << y;
                (inside ? painted : clear)++;
            }
        }
        // Both counts must be above zero, or a cover that is wholly painted or wholly clear might
        // pass without proving the boundary.
        EXPECT_GT(painted, 0) << ScreenFader::mask_path(key);
        EXPECT_GT(clear, 0) << ScreenFader::mask_path(key);
        // Lets this transition end before the next mask starts.
        run_to_end();
    }
}

TEST_F(ScreenFaderTest, AFadeStartedFromTheEndSignalKeepsTheCover) {
    bool chained = false;
    bool cover_during_second = false;
    fader->animation_finished.connect([&] {
        // Without this guard each end would start another fade, and the chain would not stop.
        if (chained) return;
        chained = true;
        fader->fade_in();
    });
    fader->fade_out(0.3);
    run_to_end();
    EXPECT_TRUE(covered()) << "not hidden at the end of the first";
    EXPECT_TRUE(fader->is_playing()) << "the second animation is playing; its start is not undone by the first end";
    tree->step(kFrame);
    cover_during_second = covered();
    EXPECT_TRUE(cover_during_second);
    EXPECT_LT(opacity(), 1.0) << "fading away";
    // One frame of the second fade was already spent by the step above, so that much less of its
    // 0.5 seconds remains.
    EXPECT_NEAR(run_to_end(), 0.5 - kFrame, kFrame + 1e-9);
    EXPECT_FALSE(covered());
    EXPECT_FALSE(fader->is_playing());
    EXPECT_EQ(finished, 2);
}

TEST_F(ScreenFaderTest, HidingTheCoverStillLetsTheEndCome) {
    fader->fade_out();
    run(0.5);
    // Hides the cover but leaves the animation running, so whoever waits for the end signal still
    // gets it.
    fader->ui_hide();
    EXPECT_FALSE(covered());
    EXPECT_TRUE(fader->is_playing());
    EXPECT_EQ(finished, 0) << "ui_hide emits nothing";
    run_to_end();
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(fader->is_playing());
}

TEST_F(ScreenFaderTest, TheCoverRunsWhileTheGameIsPaused) {
    // The pause is set before the fade starts, so both its start and its steps have to work in a
    // paused tree.
    tree->set_paused(true);
    fader->fade_out(0.3);
    EXPECT_NEAR(run_to_end(), 0.3, kFrame + 1e-9);
    EXPECT_DOUBLE_EQ(opacity(), 1.0);
}

}  // namespace
}  // namespace qm::test
