/*
 * Drives one BuffNumber through its animation on a stepped clock and checks its tilt, scale and
 * height at chosen moments until it leaves the level. The runs add up, so changing one moves each
 * later check.
 */
#include "Effects/BuffNumber.h"

#include <gtest/gtest.h>

#include <cmath>

#include "../ServicesFixture.h"
#include "engine/core/MathUtils.h"
#include "engine/text/Label.h"

namespace qm::test {
namespace {

using BuffNumberTest = ServicesFixture;

// The floating notice's rise and swing, frame by frame as the game runs it.
TEST_F(BuffNumberTest, ABuffNumberRisesSwellsSettlesAndFreesItself) {
    Node* level = tree->set_current_scene(std::make_unique<Node2D>("Level"));
    auto notice = std::make_unique<BuffNumber>();
    notice->value = "+SPEED";
    BuffNumber* shown = level->add_child(std::move(notice));
    Node2D* box = shown->get_container();
    EXPECT_EQ(shown->get_label()->get_text(), "+SPEED");

    run(BuffNumber::kSwingSeconds / 2.0);
    const double tilt = box->get_rotation();
    // Compared by magnitude, so a tilt to either side passes.
    EXPECT_LE(std::abs(tilt), math::deg_to_rad(BuffNumber::kMaxTiltDegrees) / 2.0 + 1e-6) << "halfway to its tilt";
    EXPECT_GT(box->get_scale().x, 1.0);
    EXPECT_LT(box->get_scale().x, BuffNumber::kSwellScale);
    EXPECT_LT(box->get_position().y, 0.0);
    EXPECT_GT(box->get_position().y, -BuffNumber::kRise / 2.0) << "an ease in: slow at first";

    run(BuffNumber::kSwingSeconds / 2.0 + 0.02);
    EXPECT_LT(box->get_scale().x, BuffNumber::kSettleScale + 0.01) << "settling from 1.1 after the swell";

    // The runs before this reach kSwingSeconds + 0.02, so this one ends 0.02 s after kRiseSeconds,
    // with the box at rest but the node still in the level.
    run(BuffNumber::kRiseSeconds - BuffNumber::kSwingSeconds);
    EXPECT_NEAR(box->get_position().y, -BuffNumber::kRise, 1e-6);
    EXPECT_NEAR(box->get_scale().x, 1.0, 1e-6);
    EXPECT_NEAR(box->get_rotation(), 0.0, 1e-6);
    EXPECT_EQ(level->get_child_count(), 1u) << "still fading";

    // Total time is now kUpSeconds + 0.07, just past the end.
    run(BuffNumber::kUpSeconds - BuffNumber::kRiseSeconds + 0.05);
    EXPECT_EQ(level->get_child_count(), 0u) << "freed when its animation ends";
}

}  // namespace
}  // namespace qm::test
