/*
 * Feeds the story's counters and checks which achievements follow, in what order they are
 * announced, and what the progress and goal texts say. Setting a counter is enough to award a
 * tier, so no separate call is needed. A progress pair holds the current count and the next
 * threshold; a goal holds the title and description of the tier reached, then those of the next
 * one.
 */
#include "Level/StoryAchievements.h"

#include <gtest/gtest.h>

#include "StoryFixture.h"
#include "Utils/Singleton.h"
#include "engine/text/PoCatalog.h"
#include "engine/text/TranslationServer.h"

namespace qm::test {
namespace {

class StoryAchievementsTest : public StoryFixture {
protected:
    void SetUp() override {
        StoryFixture::SetUp();
        achievements = story->achievements();
        // The translation server is shared by the whole process, so it is emptied here and again
        // in TearDown. Keys without an entry come back unchanged, which is why some checks expect
        // a raw key such as ACHIEVEMENT_FARM1 and others an English text.
        TranslationServer::clear();
        TranslationServer::add_catalog(
            "en", PoCatalog::parse("msgid \"ACHIEVEMENT_NEXT\"\nmsgstr \"Next: %s\"\n"
                                   "msgid \"ACHIEVEMENT_COMPLETED\"\nmsgstr \"All done!\"\n"
                                   "msgid \"ACHIEVEMENT_NOT_AVAILABLE\"\nmsgstr \"Not available\"\n"
                                   "msgid \"ACHIEVEMENT_FARM2\"\nmsgstr \"Green Thumb\"\n",
                                   "en.po"));
        TranslationServer::set_locale("en");
    }
    void TearDown() override {
        TranslationServer::clear();
        StoryFixture::TearDown();
    }
    StoryAchievements* achievements = nullptr;
};

TEST_F(StoryAchievementsTest, ATierIsEarnedOnceWithOneNotice) {
    story->set_crafts_done(9);
    EXPECT_TRUE(notices().empty());
    story->set_crafts_done(10);
    EXPECT_EQ(notices(), (std::vector<std::string>{"a6clz"}));
    // Rising further, returning to the threshold and falling below it must neither repeat the
    // notice nor take the achievement away.
    story->set_crafts_done(11);
    story->set_crafts_done(10);
    story->set_crafts_done(3);
    EXPECT_EQ(notices(), (std::vector<std::string>{"a6clz"}));
    EXPECT_TRUE(achievements->has_achievement("a6clz"));
}

TEST_F(StoryAchievementsTest, OneJumpEarnsTheTiersInRisingOrder) {
    // The jump passes two thresholds at once and stops short of the third at 1000000, so two tiers
    // are announced, lowest first.
    story->set_money_earned(250000);
    EXPECT_EQ(notices(), (std::vector<std::string>{"6GrfP", "pCsHV"}));
    EXPECT_EQ(achievements->achievements, (std::vector<std::string>{"6GrfP", "pCsHV"}));
    EXPECT_EQ(achievements->get_money_stars(), 2);
    EXPECT_EQ(achievements->get_money_progress(), (std::array<int, 2>{250000, 1000000}));
}

TEST_F(StoryAchievementsTest, ProgressAndGoalsNameTheNextTier) {
    story->set_shippings_done(3);
    EXPECT_EQ(achievements->get_shipping_progress(), (std::array<int, 2>{3, 20}));
    // The second tier is already the next one at three shippings, so the first was earned on the
    // way.
    EXPECT_EQ(achievements->get_shipping_goal()[3], "ACHIEVEMENT_SHOP2_DESC");
    story->set_plants_harvested(15);
    EXPECT_EQ(achievements->get_harvesting_progress(), (std::array<int, 2>{15, 100}));
    const auto goal = achievements->get_harvesting_goal();
    EXPECT_EQ(goal[0], "ACHIEVEMENT_FARM1");
    EXPECT_EQ(goal[1], "ACHIEVEMENT_FARM1_DESC");
    EXPECT_EQ(goal[2], "Next: Green Thumb");
    EXPECT_EQ(goal[3], "ACHIEVEMENT_FARM2_DESC");
    // Past the last tier the count is not capped and the last threshold stays: 450 of 400. The
    // goal then shows the completed text and an empty description.
    story->set_rocks_destroyed(450);
    EXPECT_EQ(achievements->get_mining_progress(), (std::array<int, 2>{450, 400}));
    const auto done = achievements->get_mining_goal();
    EXPECT_EQ(done[0], "ACHIEVEMENT_MINE3");
    EXPECT_EQ(done[2], "All done!");
    EXPECT_EQ(done[3], "");
    // With no tier reached, both texts for the current one read as not available, while the next
    // description already belongs to the first tier.
    const auto none = achievements->get_fishing_goal();
    EXPECT_EQ(none[0], "Not available");
    EXPECT_EQ(none[1], "Not available");
    EXPECT_EQ(none[3], "ACHIEVEMENT_FISH1_DESC");
    EXPECT_EQ(achievements->get_fishing_progress(), (std::array<int, 2>{0, 10}));
}

TEST_F(StoryAchievementsTest, AGoalWhoseTierHasNoRecordReadsNotAvailable) {
    // The database hands out its table as const; the cast lets the test empty one record in place,
    // where the goal lookup will read it.
    Value& table = const_cast<Value&>(singleton<ItemsDb>()->achievements_dict());
    table["mhEq5"] = Value();  // a record of nothing: the tier has none
    story->set_plants_harvested(10);
    const auto goal = achievements->get_harvesting_goal();
    // The missing title is translated before it goes into the "Next" text, while the description
    // is handed back as a key.
    EXPECT_EQ(goal[2], "Next: Not available");
    EXPECT_EQ(goal[3], "ACHIEVEMENT_NOT_AVAILABLE");
}

TEST_F(StoryAchievementsTest, TheTwoSingleAchievementsAndTheirStars) {
    EXPECT_EQ(achievements->get_unique_stars(), 0);
    story->set_rescues_done(10);
    EXPECT_EQ(achievements->get_unique_stars(), 1);
    int announced = 0;
    story->fish_cought_ids_changed.connect([&](const std::vector<std::string>&) { ++announced; });
    for (int i = 0; i < 9; ++i) story->track_fish_caught("fish" + std::to_string(i));
    // A repeated fish neither announces a change nor counts, so nine different fish remain and the
    // tenth is still needed.
    story->track_fish_caught("fish3");
    EXPECT_EQ(announced, 9);
    EXPECT_FALSE(achievements->has_achievement("3O5an"));
    story->track_fish_caught("fish9");
    // One star from the rescues plus two for the ten different fish.
    EXPECT_EQ(achievements->get_unique_stars(), 3);
    achievements->restart();
    // restart clears the achievements, and this empties the list of caught fish, so the ten new
    // ids count from zero. The rescues are not set again, so only the two fish stars return.
    story->set_fish_cought_ids({});
    for (int i = 0; i < 10; ++i) story->track_fish_caught("f" + std::to_string(i));
    EXPECT_EQ(achievements->get_unique_stars(), 2);
}

}  // namespace
}  // namespace qm::test
