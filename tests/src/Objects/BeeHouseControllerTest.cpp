/*
 * Checks a bee house's production over many mornings, its collection, its saved state and its
 * bubble. `morning` stands in for the day clock by setting the day's event and advancing the
 * house, and the count that results is read from the house, its root object's meta or the pickups
 * dropped. Collecting goes through the root's `interact` signal, the same path in each test that
 * uses it.
 */
#include "Level/Storyline.h"
#include "Objects/BeeHouseController.h"
#include "Objects/NotifyBubble.h"
#include "ProductionFixture.h"
#include "Utils/ItemIds.h"
#include "engine/core/AnimationPlayer.h"

namespace qm::test {

class BeeHouseControllerTest : public ProductionFixture {
protected:
    // The event is written on every call and before the cycle advances, so a bee day affects its
    // own morning and does not linger into the next.
    void morning(BeeHouseController* house, bool bee_day = false) {
        story->current_day_event = bee_day ? Storyline::BEE_DAY : Storyline::NONE;
        house->advance_cycle();
    }
    std::string bubble(const BeeHouseController* house) const {
        return house->get_bubble()->get_animation()->get_assigned_animation();
    }
};

// Waiting combs are replaced, never added up: the plain run still holds 1 after mornings 6 and 9.
// With a bee day on the fourth, its combs last through the fifth and the sixth sets the count back
// to 1.
TEST_F(BeeHouseControllerTest, MorningsOneToNineGiveACombOnEveryThirdAndTwoToFourOnABeeDay) {
    struct Case {
        const char* what;
        std::vector<bool> bee_days;  // mornings 1 to 9
        std::vector<int> counts;     // waiting after each, never collected
    };
    const std::vector<Case> cases{
        {"plain mornings", {false, false, false, false, false, false, false, false, false}, {0, 0, 1, 1, 1, 1, 1, 1, 1}},
        // A bee day's combs give way to one on the next third morning.
        {"a bee day on the fourth", {false, false, false, true, false, false, false, false, false}, {0, 0, 1, -1, -1, 1, 1, 1, 1}},
        {"a bee day on the first", {true, false, false, false, false, false, false, false, false}, {-1, -1, 1, 1, 1, 1, 1, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* house = place<BeeHouseController>(BeeHouseController::kSceneName);
        for (size_t i = 0; i < c.counts.size(); ++i) {
            morning(house, c.bee_days[i]);
            // A negative count marks a morning whose number may vary, so only the bee day's bounds
            // are checked.
            if (c.counts[i] < 0) {
                EXPECT_GE(house->production_count, BeeHouseController::kBeeDayLeast) << "morning " << i + 1;
                EXPECT_LE(house->production_count, BeeHouseController::kBeeDayMost) << "morning " << i + 1;
            } else {
                EXPECT_EQ(house->production_count, c.counts[i]) << "morning " << i + 1;
            }
            // The cycle counts bee days like other mornings and does not restart after a comb,
            // which keeps the third, sixth and ninth in step.
            EXPECT_EQ(house->production_cycle, static_cast<int64_t>(i + 1));
            // The meta has to match after every morning, as a saved house gets its count back from
            // there.
            EXPECT_EQ(root_of(house)->get_meta(BeeHouseController::kCount), house->production_count);
        }
        root_of(house)->free();
    }
}

// An empty house gives neither drops nor experience, both before the first comb and right after a
// collection. Experience is a fixed sum for each collection, whatever the number of combs, and the
// drop sound plays once.
TEST_F(BeeHouseControllerTest, CollectingDropsTheCombsOnceAndGrantsExperienceOnlyWhenSomethingWaited) {
    auto* house = place<BeeHouseController>(BeeHouseController::kSceneName);
    root_of(house)->interact.emit();
    EXPECT_TRUE(drops().empty());
    EXPECT_DOUBLE_EQ(story->farming_exp, 0.0);
    EXPECT_DOUBLE_EQ(story->foraging_exp, 0.0);
    morning(house, true);
    // Read back from the house because a bee day's yield is a range.
    const int combs = house->production_count;
    EXPECT_EQ(bubble(house), "notify_start");
    seconds(NotifyBubble::kPopSeconds + 0.05);
    EXPECT_EQ(bubble(house), "notify");
    root_of(house)->interact.emit();
    EXPECT_EQ(drops(), (std::map<std::string, int>{{ItemIds::honeycomb_id, combs}}));
    EXPECT_EQ(pickups().size(), static_cast<size_t>(combs));
    EXPECT_DOUBLE_EQ(story->farming_exp, BeeHouseController::kCollectExp);
    EXPECT_DOUBLE_EQ(story->foraging_exp, BeeHouseController::kCollectExp);
    EXPECT_EQ(bubble(house), "notify_end");
    EXPECT_EQ(cues.plays_of("actions/drop.wav"), 1);
    root_of(house)->interact.emit();
    EXPECT_EQ(pickups().size(), static_cast<size_t>(combs));
    EXPECT_DOUBLE_EQ(story->farming_exp, BeeHouseController::kCollectExp);
}

TEST_F(BeeHouseControllerTest, DestroyingItCollectsFirstAndARestoredHouseShowsItsBubble) {
    auto* house = place<BeeHouseController>(BeeHouseController::kSceneName);
    for (int i = 0; i < 3; ++i) morning(house);
    // Three mornings leave one comb and cycle 3. The restored bubble is already at "notify", with
    // no time run for the "notify_start" pop.
    BeeHouseController* back = reload(house);
    EXPECT_EQ(back->production_count, 1);
    EXPECT_EQ(back->production_cycle, 3);
    EXPECT_EQ(bubble(back), "notify");
    EXPECT_TRUE(back->get_bubble()->is_showing());
    root_of(back)->force_destruct();
    EXPECT_EQ(drops(), (std::map<std::string, int>{{ItemIds::honeycomb_id, 1}}));
}

TEST_F(BeeHouseControllerTest, BadSavedCountsAreHeldToTheirRange) {
    struct Case {
        Value cycle;
        Value count;
        int64_t expect_cycle;
        int expect_count;
    };
    // Fractions are cut, not rounded (7.9 gives 7, 2.5 gives 2), negatives and text become 0, and
    // a count of 1000000 is held to 4. Without that limit, one collection would drop a million
    // pickups.
    for (const Case& c : {Case{-5.0, 1000000.0, 0, 4}, Case{7.9, -2.0, 7, 0}, Case{"x", "y", 0, 0}, Case{2.0, 2.5, 2, 2}}) {
        auto* house = place<BeeHouseController>(BeeHouseController::kSceneName, {40.0, 8.0},
                                                {{BeeHouseController::kCycle, c.cycle}, {BeeHouseController::kCount, c.count}});
        EXPECT_EQ(house->production_cycle, c.expect_cycle);
        EXPECT_EQ(house->production_count, c.expect_count);
        root_of(house)->interact.emit();
        EXPECT_EQ(pickups().size(), static_cast<size_t>(c.expect_count));
        // Clears the dropped combs so that the next case counts only its own.
        for (Node* child : items->get_children()) child->free();
    }
}

}  // namespace qm::test
