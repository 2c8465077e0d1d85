/*
 * Adds the conditions one at a time, first the setting, then the debug build, then the skipped
 * menus, and checks that the debug road names a scene only once the three hold together.
 */
#include "Actor/Cutscenes/CutsceneDebugRoad.h"

#include <gtest/gtest.h>

#include "../../ServicesFixture.h"
#include "engine/core/ProjectSettings.h"

namespace qm::test {
namespace {

class CutsceneDebugRoadTest : public ServicesFixture {};

TEST_F(CutsceneDebugRoadTest, OnlyADebugBuildWithTheMenusSkippedTakesTheRoad) {
    ProjectSettings::set(CutsceneDebugRoad::kSetting, std::string(CutsceneDebugRoad::kOpening));
    EXPECT_EQ(CutsceneDebugRoad::requested(), "") << "not a debug build";
    ProjectSettings::set_debug_build(true);
    EXPECT_EQ(CutsceneDebugRoad::requested(), "") << "the menus are not skipped";
    ProjectSettings::set("custom/debug/skip_menus", true);
    EXPECT_TRUE(CutsceneDebugRoad::wants_opening());
    // Another name comes back unchanged and does not count as the opening.
    ProjectSettings::set(CutsceneDebugRoad::kSetting, std::string("PartDoneCutscene"));
    EXPECT_EQ(CutsceneDebugRoad::requested(), "PartDoneCutscene");
    EXPECT_FALSE(CutsceneDebugRoad::wants_opening());
}

}  // namespace
}  // namespace qm::test
