/*
 * Raises chickens around a coop by stepping mornings, and saves and restores the coop to see that
 * its flock survives. The coop keeps the counts and writes positions and progress of its chicks
 * and eggs into its own record, while the animals stand in the level as nodes of their own. The
 * tests compare both sides: the coop's numbers and the nodes found in the tree. After a morning,
 * finish_transforms must run before counting birds, as growing into the next stage takes time.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "AnimalsFixture.h"
#include "engine/core/Timer.h"
#include "engine/core/ValueText.h"

namespace qm::test {

class ChickenHouseControllerTest : public AnimalsFixture {
protected:
    // Eggs are the ChickenEgg nodes lying in the level and may hatch; egg_items are dropped
    // pickups, which cannot.
    struct Flock {
        size_t hens;
        size_t chicks;
        size_t eggs;
        int egg_items;
    };
    Flock flock() {
        return {hens().size(), all<ChickenBaby>().size(), all<ChickenEgg>().size(), drops()[ItemIds::chicken_egg_id]};
    }
    // Progress is cut to a whole number, so it must fit an int; larger values have to be written
    // into the entry directly.
    static Value egg_record(const Vector2& at, double progress) {
        return herd_records::entry(at, static_cast<int>(progress));
    }
};

TEST_F(ChickenHouseControllerTest, ANewCoopGrowsItsFlockOverTwentyMornings) {
    auto* coop = build<ChickenHouseController>();
    ASSERT_EQ(all<ChickenBaby>().size(), 1u);
    EXPECT_FALSE(all<ChickenBaby>()[0]->born) << "the starting chick hatches";
    EXPECT_EQ(coop->chicks_amount, 1);
    // Hens, chicks, eggs lying and egg items dropped after each morning, none gathered: the
    // chick is a hen on the third, eggs from the fourth, the herd full at three birds, later
    // eggs never hatching.
    const Flock want[] = {
        {0, 1, 0, 0},  {0, 1, 0, 0},  {1, 0, 0, 0},  {1, 0, 1, 0},  {1, 0, 2, 0},  {1, 0, 3, 0},  {1, 1, 3, 0},
        {1, 2, 3, 0},  {1, 2, 3, 1},  {2, 1, 3, 2},  {3, 0, 4, 3},  {3, 0, 7, 3},  {3, 0, 10, 3}, {3, 0, 13, 3},
        {3, 0, 16, 3}, {3, 0, 19, 3}, {3, 0, 22, 3}, {3, 0, 25, 3}, {3, 0, 28, 3}, {3, 0, 31, 3},
    };
    // On morning 11 two hens lay and one egg turns into an item: 3 + 2 - 1 = 4 eggs. From morning
    // 12 three hens add three eggs a day and nothing hatches, so the count goes 7, 10 and so on up
    // to 31.
    for (size_t m = 0; m < std::size(want); ++m) {
        morning();
        finish_transforms();
        const Flock got = flock();
        EXPECT_EQ(got.hens, want[m].hens) << "morning " << m + 1;
        EXPECT_EQ(got.chicks, want[m].chicks) << "morning " << m + 1;
        EXPECT_EQ(got.eggs, want[m].eggs) << "morning " << m + 1;
        EXPECT_EQ(got.egg_items, want[m].egg_items) << "morning " << m + 1;
        EXPECT_EQ(coop->chickens_amount, static_cast<int>(got.hens)) << "morning " << m + 1;
        // Chicks count towards the limit as well, so a chick growing up never pushes the herd over
        // it.
        EXPECT_LE(coop->chickens_amount + coop->chicks_amount, coop->chickens_max);
    }
}

TEST_F(ChickenHouseControllerTest, TwoHatchesWithOnePlaceGiveAChickAndAnEggItem) {
    // Two hens under a limit of three leave one place, and at progress 70 both eggs hatch on the
    // next morning. The egg listed first takes the place.
    auto* back = restored<ChickenHouseController>(
        {{ChickenHouseController::kChickensAmount, 2},
         {ChickenHouseController::kChicksAmount, 0},
         {ChickenHouseController::kEggsInfo, Value::array({egg_record({100.0, 80.0}, 70), egg_record({140.0, 80.0}, 70)})}});
    ASSERT_EQ(all<ChickenEgg>().size(), 2u);
    for (ChickenEgg* egg : all<ChickenEgg>()) EXPECT_TRUE(egg->allow_birth);
    morning();
    EXPECT_EQ(back->chicks_amount, 1);
    EXPECT_EQ(all<ChickenBaby>().size(), 1u);
    EXPECT_EQ(all<ChickenBaby>()[0]->get_global_position(), Vector2(100.0, 80.0));
    ASSERT_EQ(drops()[ItemIds::chicken_egg_id], 1);
    // Compared with a tolerance, as the item need not lie exactly where the egg was.
    EXPECT_EQ(pickups()[0]->get_global_position().distance_to({140.0, 80.0}) < 24.0, true) << "at the second egg";
}

TEST_F(ChickenHouseControllerTest, ASaveBeforeTheStartingChickAndARestoreNeverRunTheTimer) {
    // Placed and saved before the starting chick appears: the record counts one chick but
    // describes none.
    auto* coop = place<ChickenHouseController>(ChickenHouseController::kSceneName);
    frame();
    EXPECT_TRUE(all<ChickenBaby>().empty());
    ChickenHouseController* back = reload(coop);
    EXPECT_TRUE(back->was_restored());
    EXPECT_TRUE(back->get_auto_spawn_timer()->is_stopped());
    // Three times the delay, so a timer still running would have added a second chick by now.
    seconds(AnimalHouseController::kAutoSpawnSeconds * 3);
    EXPECT_EQ(all<ChickenBaby>().size(), 1u) << "owned one, none saved: one placed new, and only one";
}

TEST_F(ChickenHouseControllerTest, AFlockComesBackFromItsRecordWhereItStood) {
    auto* coop = build<ChickenHouseController>();
    // After nine mornings the coop has a hen, two chicks and three eggs, so every stage is in the
    // record.
    for (int m = 0; m < 9; ++m) {
        morning();
        finish_transforms();
    }
    ASSERT_EQ(flock().hens, 1u);
    ASSERT_EQ(flock().chicks, 2u);
    // Copied as plain values, because the nodes themselves are freed before the comparison.
    std::vector<std::pair<Vector2, int>> chicks;
    for (ChickenBaby* c : all<ChickenBaby>()) chicks.push_back({c->get_global_position(), c->progress});
    std::vector<std::pair<Vector2, int>> eggs;
    for (ChickenEgg* e : all<ChickenEgg>()) eggs.push_back({e->get_global_position(), e->progress});
    const Vector2 hen_at = hens()[0]->get_global_position();
    const Value record = saved(root_of(coop));
    // The level goes, and with it every animal.
    for (Node* child : items->get_children()) child->free();
    ChickenHouseController* back = restore<ChickenHouseController>(record);
    frame();
    frame();
    EXPECT_EQ(back->chickens_amount, 1);
    EXPECT_EQ(back->chicks_amount, 2);
    ASSERT_EQ(hens().size(), 1u);
    EXPECT_EQ(hens()[0]->get_global_position(), hen_at);
    std::vector<std::pair<Vector2, int>> chicks_back;
    for (ChickenBaby* c : all<ChickenBaby>()) {
        EXPECT_TRUE(c->born) << "a saved chick comes back hatched";
        chicks_back.push_back({c->get_global_position(), c->progress});
    }
    // Whole lists are compared, so number, order, position and progress must all match.
    EXPECT_EQ(chicks_back, chicks);
    std::vector<std::pair<Vector2, int>> eggs_back;
    for (ChickenEgg* e : all<ChickenEgg>()) eggs_back.push_back({e->get_global_position(), e->progress});
    EXPECT_EQ(eggs_back, eggs);
}

TEST_F(ChickenHouseControllerTest, AnEggThatHatchedThisMorningIsNotSavedBesideItsChick) {
    auto* coop = restored<ChickenHouseController>(
        {{ChickenHouseController::kChickensAmount, 1},
         {ChickenHouseController::kChicksAmount, 0},
         {ChickenHouseController::kEggsInfo, Value::array({egg_record({100.0, 80.0}, 70)})}});
    // The morning's steps, and its save before the end of the frame frees anything.
    for (const char* group : {"Chicken", "ChickenBaby", "ChickenEgg"}) {
        // Steps the groups by hand, without the end of frame that would free the hatched egg. The
        // cast is not checked, so every node in these groups has to be a DailyParticipant.
        for (Node* n : tree->get_nodes_in_group(group)) dynamic_cast<DailyParticipant*>(n)->advance_cycle();
    }
    const Value record = saved(root_of(coop));
    tree->end_frame();
    Value eggs;
    Value chicks_amount;
    // The record's meta is a list of key and value pairs, not an object, so the keys have to be
    // searched for.
    for (const Value& pair : record["meta"]) {
        if (pair[0] == ChickenHouseController::kEggsInfo) eggs = pair[1];
        if (pair[0] == ChickenHouseController::kChicksAmount) chicks_amount = pair[1];
    }
    ASSERT_TRUE(eggs.is_array());
    // Only the egg the hen laid this morning is kept; the hatched one is a chick now.
    EXPECT_EQ(eggs.size(), 1u);
    // Progress 0 marks the newly laid egg; the hatched one had started from 70.
    for (const Value& e : eggs) EXPECT_EQ(e["progress"], 0);
    EXPECT_EQ(chicks_amount, 1);
}

TEST_F(ChickenHouseControllerTest, TamperedRecordsAreHeldToWhatTheCoopCanHold) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    Value eggs = Value::array();
    eggs.push_back("not a record");
    Value bad_position = Value::object();
    bad_position["global_position"] = "(1, two)";
    eggs.push_back(bad_position);
    // Far more eggs than the coop restores, spread over twenty spots; the count must stop at
    // kMostEggs.
    for (int i = 0; i < 12000; ++i) eggs.push_back(egg_record({100.0 + i % 20, 80.0}, 35));
    Value chicks = Value::array();
    Value chick = herd_records::entry({110.0, 70.0});
    // Far outside the range of int, where a plain conversion is undefined in C++, so the value has
    // to be limited while still a double.
    chick["progress"] = 1e300;
    chicks.push_back(chick);
    auto* coop = place<ChickenHouseController>(ChickenHouseController::kSceneName, {120.0, 40.0},
                                              {{ChickenHouseController::kChickensAmount, 1e9},
                                               {ChickenHouseController::kChicksAmount, nan},
                                               {ChickenHouseController::kChicksInfo, chicks},
                                               {ChickenHouseController::kEggsInfo, eggs}});
    // The count is cut to the coop's limit as soon as it is read, before any hen is placed.
    EXPECT_EQ(coop->chickens_amount, 3);
    EXPECT_EQ(coop->chicks_amount, 1) << "not a number: the default";
    ChickenHouseController* back = reload(coop);
    frame();
    EXPECT_EQ(hens().size(), 3u) << "never a billion hens";
    EXPECT_EQ(all<ChickenEgg>().size(), ChickenHouseController::kMostEggs);
    ASSERT_EQ(all<ChickenBaby>().size(), 1u);
    EXPECT_EQ(all<ChickenBaby>()[0]->progress, herd_records::kMostProgress);
    EXPECT_EQ(back->chickens_amount, 3);
}

TEST_F(ChickenHouseControllerTest, TakenDownItsBirdsGoButItsEggsStayAndNeverHatch) {
    auto* coop = build<ChickenHouseController>();
    // Five mornings leave one hen and two eggs, neither due to hatch yet.
    for (int m = 0; m < 5; ++m) {
        morning();
        finish_transforms();
    }
    ASSERT_EQ(hens().size(), 1u);
    ASSERT_EQ(all<ChickenEgg>().size(), 2u);
    root_of(coop)->force_destruct();
    frame();
    EXPECT_TRUE(hens().empty());
    EXPECT_TRUE(all<ChickenBaby>().empty());
    ASSERT_EQ(all<ChickenEgg>().size(), 2u);
    // The eggs outlive the coop, so the ban on hatching has to be set on the eggs themselves.
    for (ChickenEgg* egg : all<ChickenEgg>()) EXPECT_FALSE(egg->allow_birth);
    seconds(1.0);
    // With the coop standing, these eggs would hatch on mornings 7 and 8, both within these three.
    mornings(3);
    EXPECT_EQ(all<ChickenEgg>().size(), 2u);
    EXPECT_TRUE(all<ChickenBaby>().empty());
}

TEST_F(ChickenHouseControllerTest, WithoutAContainerNothingIsPlacedNorCounted) {
    // The coop finds its container through this group. The node stays in the tree, so the coop can
    // still be built, but it has nowhere to put a chick.
    items->remove_from_group("LevelItemsContainer");
    auto* coop = build<ChickenHouseController>();
    // The spawned count stays 0 while the owned count keeps its 1, so the missing chick is not
    // taken for a placed one.
    EXPECT_EQ(coop->chicks_spawned_amount, 0);
    EXPECT_EQ(coop->chicks_amount, 1);
    EXPECT_TRUE(all<ChickenBaby>().empty());
}

TEST_F(ChickenHouseControllerTest, CreaturesAreNeverMadeFromASaveButTheirHousesAre) {
    for (const char* scene : {Chicken::kSceneName, ChickenBaby::kSceneName, ChickenEgg::kSceneName, Cow::kSceneName,
                              CowBaby::kSceneName}) {
        EXPECT_TRUE(SceneRegistry::has(scene)) << scene;
        // The coop places its birds and eggs again from its own record; saved separately as well,
        // they would come back twice.
        EXPECT_FALSE(SceneRegistry::is_persisted(scene)) << scene;
    }
    EXPECT_TRUE(SceneRegistry::is_persisted(ChickenHouseController::kSceneName));
    EXPECT_TRUE(SceneRegistry::is_persisted(CowHouseController::kSceneName));
}

}  // namespace qm::test
