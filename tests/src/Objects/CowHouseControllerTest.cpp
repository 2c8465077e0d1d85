/*
 * Plays barns through mornings, interaction, removal and saving, and checks the herd, the milk
 * count and the notice bubble against each other. Mornings turn calves into cows and add milk to
 * the barn's count; interacting turns that count into pickups and experience and sets it back to
 * zero. Restored barns start from chosen numbers, so a test can reach a state without living
 * through the mornings before it. Calls that spawn, pop or free something are followed by frames
 * or seconds before the outcome is read.
 */
#include <gtest/gtest.h>

#include "AnimalsFixture.h"
#include "Objects/NotifyBubble.h"
#include "engine/core/AnimationPlayer.h"
#include "engine/core/Timer.h"

namespace qm::test {

class CowHouseControllerTest : public AnimalsFixture {
protected:
    // Reads the assigned animation, not the playing one, so the name can still be checked when
    // nothing is playing.
    std::string bubble(const CowHouseController* barn) const {
        return barn->get_bubble()->get_animation()->get_assigned_animation();
    }
};

TEST_F(CowHouseControllerTest, ANewBarnGrowsItsHerdAndItsMilkOverTwentyMornings) {
    auto* barn = build<CowHouseController>();
    ASSERT_EQ(all<CowBaby>().size(), 1u);
    EXPECT_EQ(bubble(barn), "") << "no notice before any milk";
    // What is expected after one morning; milk is the running total held in the barn, not that
    // day's yield.
    struct Day {
        size_t cows;
        size_t calves;
        int milk;
    };
    // The calf is a cow on the fifth morning (its first milk that very morning), a second calf
    // comes on the tenth and grows up on the fifteenth; the twentieth passes without a calf.
    const Day want[] = {
        {0, 1, 0},  {0, 1, 0},  {0, 1, 0},  {0, 1, 0},  {1, 0, 1},  {1, 0, 2},  {1, 0, 3},
        {1, 0, 4},  {1, 0, 5},  {1, 1, 6},  {1, 1, 7},  {1, 1, 8},  {1, 1, 9},  {1, 1, 10},
        {2, 0, 12}, {2, 0, 14}, {2, 0, 16}, {2, 0, 18}, {2, 0, 20}, {2, 0, 22},
    };
    // Each morning adds one milk per grown cow, counted after calves have grown up: on the
    // fifteenth the second cow already gives, so 10 becomes 12. Ten mornings with one cow and six
    // with two make 22.
    for (size_t m = 0; m < std::size(want); ++m) {
        morning();
        EXPECT_EQ(cows().size(), want[m].cows) << "morning " << m + 1;
        EXPECT_EQ(all<CowBaby>().size(), want[m].calves) << "morning " << m + 1;
        EXPECT_EQ(barn->production_count, want[m].milk) << "morning " << m + 1;
        // Calves count towards the limit as well, so a calf always has room to become a cow.
        EXPECT_LE(barn->cows_amount + barn->baby_cows_amount, barn->cows_max);
    }
    // With the herd full, no progress towards another calf is left standing.
    EXPECT_EQ(barn->spawn_progress, 0);
    EXPECT_EQ(bubble(barn), "notify_start");
    // The opening animation gives way to the steady notice once the pop time is over; the extra
    // 0.1 steps past the boundary.
    seconds(NotifyBubble::kPopSeconds + 0.1);
    EXPECT_EQ(bubble(barn), "notify");
}

TEST_F(CowHouseControllerTest, InteractingDropsEachMilkOnceByTheDoor) {
    auto* barn = restored<CowHouseController>(
        {{CowHouseController::kCowsAmount, 1}, {CowHouseController::kBabyCowsAmount, 0}, {CowHouseController::kProductionCount, 3}});
    EXPECT_EQ(bubble(barn), "notify") << "a restored barn shows its milk at once";
    root_of(barn)->interact.emit();
    EXPECT_EQ(drops(), (std::map<std::string, int>{{ItemIds::milk_id, 3}}));
    const Vector2 door = root_of(barn)->get_global_position() + CowHouseController::kDropAt;
    for (const PickableObject* milk : pickups()) {
        // Three separate pickups of one, not one stack of three; the size check below relies on
        // this.
        EXPECT_EQ(milk->count, 1);
        // Milk may land up to 8 to either side of the door; the tiny addition is for rounding.
        EXPECT_LE(std::abs(milk->get_global_position().x - door.x), 8.0 + 1e-9);
    }
    // Experience is given per collection, not per milk: three milks still earn kCollectExp once.
    EXPECT_NEAR(story->farming_exp, CowHouseController::kCollectExp, 1e-9);
    EXPECT_EQ(barn->production_count, 0);
    EXPECT_EQ(bubble(barn), "notify_end");
    EXPECT_EQ(cues.plays_of("actions/drop.wav"), 1);
    // With the count at zero a second interaction drops nothing and earns nothing, so the totals
    // stay as they were.
    root_of(barn)->interact.emit();
    EXPECT_EQ(pickups().size(), 3u);
    EXPECT_NEAR(story->farming_exp, CowHouseController::kCollectExp, 1e-9);
    EXPECT_TRUE(root_of(barn)->interactable);
    EXPECT_TRUE(root_of(barn)->interactable_by_hand_only);
    EXPECT_TRUE(root_of(barn)->is_in_group(CowHouseController::kGroup));
}

TEST_F(CowHouseControllerTest, TakenDownItDropsItsMilkBeforeItsCowsGo) {
    auto* barn = restored<CowHouseController>(
        {{CowHouseController::kCowsAmount, 2}, {CowHouseController::kBabyCowsAmount, 0}, {CowHouseController::kProductionCount, 3}});
    ASSERT_EQ(cows().size(), 2u);
    root_of(barn)->force_destruct();
    EXPECT_EQ(drops()[ItemIds::milk_id], 3) << "the milk at once, the cows at the end of the frame";
    frame();
    EXPECT_TRUE(cows().empty());
    // Waits beyond the automatic spawn delay, so a spawn still pending from the removed barn would
    // show up here.
    seconds(AnimalHouseController::kAutoSpawnSeconds + 0.5);
    EXPECT_TRUE(cows().empty()) << "it places nothing after";
}

TEST_F(CowHouseControllerTest, AHerdAndItsMilkSurviveARoundTripAndTamperedNumbersAreHeld) {
    auto* barn = build<CowHouseController>();
    mornings(11);
    ASSERT_EQ(cows().size(), 1u);
    ASSERT_EQ(all<CowBaby>().size(), 1u);
    // Taken before the children are freed, because the calf and the barn are gone after that.
    const int calf_progress = all<CowBaby>()[0]->progress;
    const Value record = saved(root_of(barn));
    for (Node* child : items->get_children()) child->free();
    auto* back = restore<CowHouseController>(record);
    frames(2);
    // One milk for each of the mornings five to eleven makes seven.
    EXPECT_EQ(back->production_count, 7);
    EXPECT_EQ(back->spawn_progress, 10);
    ASSERT_EQ(all<CowBaby>().size(), 1u);
    EXPECT_EQ(all<CowBaby>()[0]->progress, calf_progress);
    EXPECT_EQ(cows().size(), 1u);
    // A fresh barn places a starting calf by itself; a restored one must not, or each load would
    // enlarge the herd.
    seconds(AnimalHouseController::kAutoSpawnSeconds + 0.5);
    EXPECT_EQ(all<CowBaby>().size(), 1u) << "no second starting calf";

    for (Node* child : items->get_children()) child->free();
    auto* tampered = restored<CowHouseController>({{CowHouseController::kCowsAmount, 1e12},
                                                   {CowHouseController::kBabyCowsAmount, -4},
                                                   {CowHouseController::kProductionCount, 1e9},
                                                   {CowHouseController::kSpawnProgress, -50}});
    // Counts are held to their range on loading: 1e12 cows become 2, and -4 calves and -50
    // progress become 0. The scene follows the held number, so two cows appear.
    EXPECT_EQ(tampered->cows_amount, 2);
    EXPECT_EQ(tampered->baby_cows_amount, 0);
    EXPECT_EQ(tampered->production_count, CowHouseController::kMostMilk);
    EXPECT_EQ(tampered->spawn_progress, 0);
    EXPECT_EQ(cows().size(), 2u);
}

// As a player plays it: a coop and a barn built, mornings slept, an egg gathered with the
// interact key and the milk taken by hand, both into the backpack, then the farm saved and
// brought back as a slot does.
TEST_F(CowHouseControllerTest, FromBuildingToTheBackpackAndBackFromASave) {
    auto* coop = build<ChickenHouseController>({120.0, 40.0});
    auto* barn = build<CowHouseController>({260.0, 40.0});
    for (int m = 0; m < 5; ++m) {
        morning();
        // Lets the morning's changes from young to grown animals finish before the next morning
        // begins.
        finish_transforms();
    }
    ASSERT_EQ(hens().size(), 1u);
    ASSERT_EQ(all<ChickenEgg>().size(), 2u);
    ASSERT_EQ(barn->production_count, 1);

    ChickenEgg* egg = all<ChickenEgg>()[0];
    player->set_global_position(egg->get_global_position() + Vector2{0.0, 4.0});
    frames(2);
    press("ui_interact");
    release("ui_interact");
    seconds(2.5);
    EXPECT_EQ(backpack->get_item_count(ItemIds::chicken_egg_id), 2) << "both eggs lay within reach";

    // The player stands just below the drop point, so the fallen milk is within reach and goes
    // into the backpack.
    player->set_global_position(root_of(barn)->get_global_position() + CowHouseController::kDropAt + Vector2{0.0, 6.0});
    frames(2);
    root_of(barn)->interact.emit();
    seconds(2.5);
    EXPECT_EQ(backpack->get_item_count(ItemIds::milk_id), 1);

    const Value coop_record = saved(root_of(coop));
    const Value barn_record = saved(root_of(barn));
    for (Node* child : items->get_children()) {
        // The player is passed over, as it is not part of either saved record.
        if (child != player) child->free();
    }
    restore<ChickenHouseController>(coop_record);
    auto* barn_back = restore<CowHouseController>(barn_record);
    frames(2);
    EXPECT_EQ(hens().size(), 1u);
    EXPECT_EQ(cows().size(), 1u);
    EXPECT_TRUE(all<ChickenEgg>().empty()) << "gathered eggs are not saved";
    EXPECT_EQ(barn_back->production_count, 0);
    morning();
    // The restored cow gives milk again the next morning, counting on from the emptied barn.
    EXPECT_EQ(barn_back->production_count, 1);
    EXPECT_EQ(all<ChickenEgg>().size(), 1u);
}

}  // namespace qm::test
