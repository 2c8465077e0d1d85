/*
 * Fills a fish trap morning by morning, empties it by interaction and restores it from saved
 * metadata. Each advance_cycle takes a fish id from the spawner and appends it to the caught list,
 * up to a limit, while the bubble shows the latest catch. The list is mirrored in the root's
 * metadata, which a reload reads back. Collecting or destroying the trap turns the list into
 * pickups.
 */
#include "Level/Storyline.h"
#include "Objects/FishTrapController.h"
#include "Objects/NotifyBubble.h"
#include "ProductionFixture.h"
#include "Utils/SheetLayout.h"
#include "engine/core/AnimationPlayer.h"
#include "engine/core/Timer.h"

namespace qm::test {

class FishTrapControllerTest : public ProductionFixture {};

TEST_F(FishTrapControllerTest, SixtyMorningsFillItToFiftyAndOneCollectDropsThemAll) {
    auto* trap = place<FishTrapController>(FishTrapController::kSceneName);
    // Sixty mornings overshoot the limit of fifty, so the last ten must add nothing.
    for (int i = 0; i < 60; ++i) trap->advance_cycle();
    EXPECT_EQ(trap->caught.size(), FishTrapController::kMostCaught);
    // No save has been asked for, so the metadata has to follow the list as it grows.
    EXPECT_EQ(root_of(trap)->get_meta(FishTrapController::kCaught).size(), FishTrapController::kMostCaught);
    const int sardine_frame = static_cast<int>((*singleton<ItemsDb>()->by_id(kSardine))["frame"].get<double>());
    EXPECT_EQ(trap->get_bubble()->get_icon_frame(), sardine_frame);
    root_of(trap)->interact.emit();
    EXPECT_EQ(drops(), (std::map<std::string, int>{{kSardine, 50}}));
    // Every fish becomes its own pickup, yet the drop sound below plays once for the whole heap.
    EXPECT_EQ(pickups().size(), 50u);
    EXPECT_TRUE(trap->caught.empty());
    EXPECT_EQ(cues.plays_of("actions/drop.wav"), 1);
    EXPECT_EQ(trap->get_bubble()->get_animation()->get_assigned_animation(), "notify_end");
}

TEST_F(FishTrapControllerTest, AnEmptyCollectStillGrantsExperienceButNoBubbleOrSound) {
    auto* trap = place<FishTrapController>(FishTrapController::kSceneName);
    for (int i = 1; i <= 2; ++i) {
        root_of(trap)->interact.emit();
        // Experience is granted per collect, not per fish: after two empty collects both skills
        // stand at twice kCollectExp.
        EXPECT_DOUBLE_EQ(story->fishing_exp, i * FishTrapController::kCollectExp);
        EXPECT_DOUBLE_EQ(story->foraging_exp, i * FishTrapController::kCollectExp);
    }
    EXPECT_TRUE(drops().empty());
    EXPECT_EQ(cues.plays_of("actions/drop.wav"), 0);
    EXPECT_NE(trap->get_bubble()->get_animation()->get_assigned_animation(), "notify_end");
}

TEST_F(FishTrapControllerTest, WithoutASpawnerNothingIsCaughtAndAFishWithoutARecordShowsTheEmptyIcon) {
    auto* trap = place<FishTrapController>(FishTrapController::kSceneName);
    // The spawner hands out whatever id is set here; this one has no record, so it is caught but
    // has no icon of its own.
    spawner->next = "nofsh";
    trap->advance_cycle();
    ASSERT_EQ(trap->caught, (std::vector<std::string>{"nofsh"}));
    EXPECT_EQ(trap->get_bubble()->get_icon_frame(), SheetLayout::EMPTY_ITEM_FRAME);
    EXPECT_EQ(trap->get_bubble()->get_animation()->get_assigned_animation(), "notify_start");
    // The extra 0.05 seconds steps past the end of the pop, when the bubble changes from
    // notify_start to notify.
    seconds(NotifyBubble::kPopSeconds + 0.05);
    EXPECT_EQ(trap->get_bubble()->get_animation()->get_current_animation(), "notify");
    // Freeing the parent takes the spawner with it, so the fixture's pointer must not be used
    // after this line.
    spawner->get_parent()->free();
    trap->advance_cycle();
    EXPECT_EQ(trap->caught.size(), 1u);
}

TEST_F(FishTrapControllerTest, ARestoredTrapShowsItsLastFishAndBobsAfterItsSpawnTimer) {
    auto* trap = place<FishTrapController>(FishTrapController::kSceneName);
    trap->advance_cycle();
    spawner->next = "Tv5s9";
    trap->advance_cycle();
    FishTrapController* back = reload(trap);
    // The catch comes back oldest first, and the bubble takes its icon from the last entry, not
    // the first.
    EXPECT_EQ(back->caught, (std::vector<std::string>{kSardine, "Tv5s9"}));
    const int anchovy = static_cast<int>((*singleton<ItemsDb>()->by_id("Tv5s9"))["frame"].get<double>());
    EXPECT_EQ(back->get_bubble()->get_icon_frame(), anchovy);
    EXPECT_TRUE(back->get_bubble()->is_showing());
    // The bobbing waits for a timer of about a second; the 1.1 seconds below carry the trap past
    // it.
    EXPECT_LE(back->get_spawn_timer()->get_time_left(), 1.01);
    EXPECT_FALSE(back->get_animation()->is_playing());
    seconds(1.1);
    EXPECT_EQ(back->get_animation()->get_current_animation(), "float");
    // Destroying a full trap drops its catch rather than losing it.
    root_of(back)->force_destruct();
    EXPECT_EQ(drops(), (std::map<std::string, int>{{kSardine, 1}, {"Tv5s9", 1}}));
}

TEST_F(FishTrapControllerTest, ASavedCatchIsCutToFiftyTextsSoNoFrameDropsAMillion) {
    Value many = Value::array();
    // Every third entry is a number, giving 334 numbers and 666 sardines. The numbers must be
    // skipped before the cut to fifty: the first fifty raw entries hold just 33 texts.
    for (int i = 0; i < 1000; ++i) many.push_back(i % 3 == 0 ? Value(7.0) : Value(kSardine));
    auto* trap = place<FishTrapController>(FishTrapController::kSceneName, {40.0, 8.0}, {{FishTrapController::kCaught, many}});
    EXPECT_EQ(trap->caught.size(), FishTrapController::kMostCaught);
    root_of(trap)->interact.emit();
    EXPECT_EQ(pickups().size(), 50u);
    // A saved catch that is not an array leaves the trap empty.
    auto* bad = place<FishTrapController>(FishTrapController::kSceneName, {40.0, 40.0}, {{FishTrapController::kCaught, "lots"}});
    EXPECT_TRUE(bad->caught.empty());
}

}  // namespace qm::test
