/*
 * Drives particle emitters by hand in steps of a sixtieth of a second, so that counts and
 * positions can be worked out from lifetime, speed and gravity. The first four tests use emitters
 * that stand alone; the last hands one to the fixture's tree, advances it through the returned
 * pointer and looks at the rendered pixels. Fixed seeds keep the random parts repeatable, and the
 * bounds leave room for particles that start or die between steps.
 */
#include "engine/render/CPUParticles2D.h"

#include <gtest/gtest.h>

#include "RenderFixture.h"

namespace qm::test {
namespace {

constexpr double kFrame = 1.0 / 60.0;

void run(CPUParticles2D& p, double seconds) {
    // The 1e-9 absorbs rounding in the summed time: 0.5 s should take 30 steps, and a sum landing
    // just under 0.5 would otherwise add a 31st.
    for (double t = 0; t < seconds - 1e-9; t += kFrame) p.advance(kFrame);
}

// Rain as the weather makes it: a continuous emitter over a wide rectangle.
std::unique_ptr<CPUParticles2D> rain(int amount) {
    auto p = std::make_unique<CPUParticles2D>("Rain");
    p->set_seed(7);
    p->set_amount(amount);
    p->set_lifetime(1.0);
    p->set_emission_shape(CPUParticles2D::EmissionShape::Rect);
    p->set_emission_rect_extents({100, 10});
    p->set_direction({0, 1});
    p->set_spread(0);
    p->set_initial_velocity(50);
    p->set_gravity({0, 0});
    return p;
}

TEST(CPUParticles2DTest, ContinuousEmitterKeepsItsAmountAliveAndStaysInsideItsRect) {
    auto p = rain(200);
    run(*p, 0.5);
    EXPECT_NEAR(p->get_live_count(), 100, 4);  // started evenly over the lifetime
    run(*p, 2.0);
    EXPECT_GE(p->get_live_count(), 195);
    for (const Vector2& pos : p->get_live_positions()) {
        EXPECT_LE(std::abs(pos.x), 100.0);
        EXPECT_GE(pos.y, -10.0);
        EXPECT_LE(pos.y, 10.0 + 50.0 * 1.0 + 1e-6);  // falls at most one lifetime's travel
    }
}

TEST(CPUParticles2DTest, AmountChangedWhileRunningTakesEffectWithoutARestart) {
    auto p = rain(200);
    run(*p, 2.0);
    const std::vector<Vector2> before = p->get_live_positions();
    p->set_amount(500);
    // Those alive stay where they are.
    EXPECT_EQ(p->get_live_count(), static_cast<int>(before.size()));
    run(*p, 2.0);
    EXPECT_GE(p->get_live_count(), 490);
    p->set_amount(200);
    EXPECT_LE(p->get_live_count(), 200);
    EXPECT_TRUE(p->is_emitting());
}

TEST(CPUParticles2DTest, OneShotEmitsItsAmountOnceAndReportsTheEndOnce) {
    CPUParticles2D p;
    p.set_seed(3);
    p.set_amount(12);
    p.set_one_shot(true);
    p.set_explosiveness(1.0);
    p.set_lifetime(0.5);
    p.set_initial_velocity(40);
    int finished = 0;
    p.finished.connect([&] { ++finished; });
    p.advance(kFrame);
    EXPECT_EQ(p.get_live_count(), 12);
    // One frame plus 18 makes 19/60 s, about 0.32 and still inside the 0.5 s lifetime; the next 18
    // reach 37/60 s, about 0.62 and past it.
    run(p, 0.3);
    EXPECT_TRUE(p.is_emitting());  // a burst's cycle lasts one lifetime
    run(p, 0.3);
    EXPECT_FALSE(p.is_emitting());
    run(p, 1.0);
    EXPECT_EQ(p.get_live_count(), 0);
    EXPECT_EQ(finished, 1);
    run(p, 1.0);
    EXPECT_EQ(finished, 1);
    // Emitting again runs the burst again.
    p.set_emitting(true);
    p.advance(kFrame);
    EXPECT_EQ(p.get_live_count(), 12);
}

TEST(CPUParticles2DTest, GravityPullsAndSpreadIsHonoured) {
    CPUParticles2D p;
    p.set_seed(11);
    p.set_amount(50);
    p.set_explosiveness(1.0);
    p.set_lifetime(2.0);
    p.set_direction({1, 0});
    p.set_spread(10);
    p.set_initial_velocity(100);
    p.set_gravity({0, 200});
    // After one frame gravity has added 200/60, about 3.3, to a speed of 100, which tilts the path
    // by some 0.033 radians; the 0.05 allowed below covers that.
    p.advance(kFrame);
    const std::vector<Vector2> start = p.get_live_positions();
    for (const Vector2& pos : start) {
        // Within 10 degrees of the direction (plus the one frame's fall).
        EXPECT_LE(std::abs(std::atan2(pos.y, pos.x)), 10.0 * 3.14159265 / 180.0 + 0.05);
    }
    run(p, 0.5);
    // By now 31 frames, about 0.52 s, have passed. The steepest upward start, 10 degrees, rises
    // about 9 pixels while gravity pulls down about 27, so even that particle is near 18.
    for (const Vector2& pos : p.get_live_positions()) EXPECT_GT(pos.y, 15.0);
}

class ParticleDrawTest : public RenderFixture {};

TEST_F(ParticleDrawTest, LiveParticlesShowAsColouredSquares) {
    auto p = rain(300);
    // With extents of 100 by 10, drops start between x 60 and 260 and y 40 and 60. The black areas
    // checked at the end stop at row 35 and column 55, which leaves a margin for the size of the
    // squares.
    p->set_position({160, 50});
    p->set_color({0.6, 0.7, 1.0});
    p->set_scale_amount(3.0);
    auto* particles = add(std::move(p));
    auto px = render();
    EXPECT_EQ(px->count_not({0, 0, 0}, 0, 0, kWidth, kHeight), 0);  // nothing started yet
    run(*particles, 1.5);
    px = render();
    const int lit = px->count_not({0, 0, 0}, 0, 0, kWidth, kHeight);
    EXPECT_GT(lit, 300);
    // Nothing outside the rectangle the drops can reach.
    EXPECT_EQ(px->count_not({0, 0, 0}, 0, 0, kWidth, 35), 0);
    EXPECT_EQ(px->count_not({0, 0, 0}, 0, 0, 55, kHeight), 0);
}

}  // namespace
}  // namespace qm::test
