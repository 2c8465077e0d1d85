/*
 * Checks which seasons are on for a date or a setting, and that the gifts of seasons and packs are
 * given once per save. A test picks a date, gets an object that holds the seasons of that date,
 * claims the pending gifts and passes the claims through a saved record to another object. Several
 * such objects can live side by side in one test, standing for the same save opened on different
 * dates. The pack tests build on the same fixture but depend on the number of days played instead
 * of the calendar.
 */
#include "Utils/Expansions.h"

#include <gtest/gtest.h>

#include <map>

#include "../ServicesFixture.h"
#include "Level/DayCycle.h"
#include "Objects/PickableObject.h"
#include "TimedEvents.h"
#include "Utils/Dlcs.h"
#include "Utils/GameUtils.h"
#include "engine/core/Json.h"
#include "engine/core/Node2D.h"

namespace qm::test {
namespace {

using Strings = std::vector<std::string>;

class ExpansionsTest : public ServicesFixture {
protected:
    // The scenes are registered first because start_on and the pack fixture create their objects
    // by scene name, and the egg drops make pickups.
    void SetUp() override {
        ServicesFixture::SetUp();
        Expansions::register_scene();
        Dlcs::register_scene();
        PickableObject::register_scene();
    }
    // The calendar and the seasons as a start on `month`/`day` makes them.
    Expansions* start_on(int month, int day) {
        // The date has to be in place before the two objects below are added, since the seasons
        // come from the date they start on.
        os.set_date(2026, month, day);
        add(std::make_unique<TimedEvents>());
        return add_scene<Expansions>(Expansions::kSceneName);
    }
    // What a save file gives back: the record through JSON text.
    static Value through_json(const Value& record) { return *Json::parse(Json::stringify(record)); }
};

TEST_F(ExpansionsTest, SeasonsFollowTheCalendarOrTheirSetting) {
    Expansions* halloween = start_on(10, 31);
    EXPECT_TRUE(halloween->halloween());
    EXPECT_FALSE(halloween->christmas());
    EXPECT_TRUE(halloween->far_reaches);
    EXPECT_TRUE(halloween->is_in_group("Persist"));
    EXPECT_EQ(halloween->get_scene_file(), Expansions::kSceneName) << "made from its scene, so it is saved";

    // The setting turns Easter on in June. The earlier object stays as it was, so a second one is
    // started to see the change.
    ProjectSettings::set("custom/expansions/easter", true);
    Expansions* forced = start_on(6, 1);
    EXPECT_TRUE(forced->easter());
    EXPECT_FALSE(forced->halloween());
}

// The general switch wins over the calendar: 25 December would otherwise be Christmas.
TEST_F(ExpansionsTest, NoSeasonWhenTimedEventsAreOff) {
    ProjectSettings::set("custom/general/timed_events", false);
    Expansions* seasons = start_on(12, 25);
    for (size_t s = 0; s < Expansions::kSeasonCount; ++s) EXPECT_FALSE(seasons->is_on(Expansions::Season(s)));
    EXPECT_TRUE(seasons->claim_pending_rewars().empty());
}

// Three seasons are on at once, one by the calendar and two by their settings. Their gifts come in
// one list in the order of the seasons, not in the order they were switched on.
TEST_F(ExpansionsTest, GiftsComeOncePerSaveInSeasonOrder) {
    ProjectSettings::set("custom/expansions/christmas", true);
    ProjectSettings::set("custom/expansions/cat_day", true);
    Expansions* seasons = start_on(2, 15);  // Valentine's by the calendar
    const Strings first = seasons->claim_pending_rewars();
    // A copy, because the cat day gifts are appended to it below.
    Strings expected = Expansions::gifts(Expansions::VALENTINES);
    const Strings& cats = Expansions::gifts(Expansions::CAT_DAY);
    expected.insert(expected.end(), cats.begin(), cats.end());
    EXPECT_EQ(first, expected) << "Christmas gives nothing";
    EXPECT_EQ(first.front(), "msg:valentines_message");
    EXPECT_TRUE(seasons->is_claimed(Expansions::CHRISTMAS)) << "its claim is marked all the same";
    EXPECT_TRUE(seasons->claim_pending_rewars().empty()) << "once per save";

    // Clears the claims but not the seasons, so the same list is due again.
    seasons->persist_reset();
    EXPECT_EQ(seasons->claim_pending_rewars(), expected) << "a new game claims again";
}

// Follows one claim through several loads. It holds while the window of 30 October is still open
// on 2 November, and lapses when the record is loaded outside it.
TEST_F(ExpansionsTest, AClaimSurvivesTheSaveOnlyWhileItsSeasonLasts) {
    Expansions* october = start_on(10, 30);
    EXPECT_FALSE(october->claim_pending_rewars().empty());
    // The record passes through text and back, as in a real save, so a value that JSON cannot
    // carry would show here.
    const Value record = through_json(october->persist_save());
    EXPECT_EQ(record["filename"], Expansions::kSceneName);
    EXPECT_EQ(record["path"], "/root/Expansions");
    EXPECT_EQ(record["halloween_reward_claimed"], true);
    // The record's keys in their order.
    Strings keys;
    for (auto it = record.begin(); it != record.end(); ++it) keys.push_back(it.key());
    EXPECT_EQ(keys, (Strings{"filename", "parent", "path", "valentines_reward_claimed", "christmas_reward_claimed",
                             "halloween_reward_claimed", "st_patricks_reward_claimed", "easter_reward_claimed",
                             "cat_day_reward_claimed"}));

    // Loaded again during the same window: no second gift.
    Expansions* same_window = start_on(11, 2);
    same_window->persist_load(record);
    EXPECT_TRUE(same_window->claim_pending_rewars().empty());

    // Loaded in December: the claim lapses, so next October's window gives the gift again.
    Expansions* december = start_on(12, 10);
    december->persist_load(record);
    EXPECT_FALSE(december->is_claimed(Expansions::HALLOWEEN));
    Expansions* next_year = start_on(10, 29);
    // Uses the record December saved, not the first one, so the lapse has to reach the save as
    // well.
    next_year->persist_load(december->persist_save());
    EXPECT_EQ(next_year->claim_pending_rewars(), Expansions::gifts(Expansions::HALLOWEEN));
}

// The date is inside the Halloween window on purpose. Outside it a claim would lapse anyway, and
// the test could not tell that the wrong type was the reason.
TEST_F(ExpansionsTest, WrongTypedClaimsCountAsNotClaimed) {
    Expansions* october = start_on(10, 30);
    october->persist_load(Value{{"halloween_reward_claimed", "yes"}});
    EXPECT_FALSE(october->is_claimed(Expansions::HALLOWEEN));
    // A record that is a list and not an object is accepted too, and leaves nothing claimed.
    october->persist_load(Value::array());
    EXPECT_FALSE(october->is_claimed(Expansions::HALLOWEEN));
}

TEST_F(ExpansionsTest, SurpriseEggsOnlyAtEasterWithTheBagsOdds) {
    add(std::make_unique<GameUtils>());
    auto* level = tree->set_current_scene(std::make_unique<Node2D>("LevelGenerator"));
    // The group name is what lets a drop find this node, so the eggs can be counted as its
    // children.
    auto* items = level->add_child(std::make_unique<Node2D>("Items"));
    items->add_to_group("LevelItemsContainer");

    Expansions* june = start_on(6, 1);
    for (int i = 0; i < 200; ++i) june->roll_surprise_egg_drop({0, 0});
    EXPECT_EQ(items->get_child_count(), 0u) << "no eggs out of season";

    Expansions* easter = start_on(4, 6);
    ASSERT_TRUE(easter->easter());
    // Fifty times the total weight of 1030, so the expected counts are whole numbers: 500, 400,
    // 250, 200 and 150.
    constexpr int kRolls = 51500;
    // The fixed seed makes the counts the same from run to run.
    Random random(2026);
    for (int i = 0; i < kRolls; ++i) easter->roll_surprise_egg_drop({100, 100}, random);
    std::map<std::string, int> eggs;
    for (Node* child : items->get_children()) {
        auto* egg = static_cast<PickableObject*>(child);
        ++eggs[egg->item_id];
        EXPECT_EQ(egg->count, 1);
        // The scatter is up to 8 on both axes, so the farthest corner is 8 times the root of 2,
        // about 11.3, away. The tiny extra allows for rounding.
        EXPECT_LE((egg->get_global_position() - Vector2(100, 100)).length(), 8.0 * std::sqrt(2.0) + 1e-9);
    }
    // Weights out of 1030: 10, 8, 5, 4 and 3 for the eggs, 1000 for nothing.
    const std::pair<const char*, double> weights[] = {{"EkMKC", 10}, {"PaUMo", 8}, {"q3YrC", 5}, {"lHQMB", 4},
                                                      {"Fhh5h", 3}};
    for (const auto& [id, weight] : weights) {
        const double expected = kRolls * weight / 1030.0;
        // The tolerance is four times the root of the expected count, which is about four standard
        // deviations: 500 may be off by about 89, and 150 by about 49.
        EXPECT_NEAR(eggs[id], expected, 4.0 * std::sqrt(expected)) << id;
    }
    // No sixth kind was dropped. A kind that was missing would fail the tolerance above, where its
    // count reads as 0.
    EXPECT_EQ(eggs.size(), 5u);
}

class DlcsTest : public ExpansionsTest {
protected:
    void SetUp() override {
        ExpansionsTest::SetUp();
        // The tests set the day count on this clock directly, and the packs read it when asked, so
        // no time has to pass.
        clock = add(std::make_unique<DayCycle>());
        dlcs = add_scene<Dlcs>(Dlcs::kSceneName);
    }
    DayCycle* clock = nullptr;
    Dlcs* dlcs = nullptr;
};

// Valentine's is due from the start, while the animal packs need more than 15 days. Day 15
// therefore gives nothing new and day 16 gives both, chickens before cows, with the message ahead
// of the items.
TEST_F(DlcsTest, AnimalGiftsWaitUntilMoreThanFifteenDays) {
    EXPECT_TRUE(dlcs->is_in_group("Persist"));
    clock->days_passed = 4;
    EXPECT_EQ(dlcs->claim_pending_rewars(), Dlcs::gifts(Dlcs::VALENTINES));
    clock->days_passed = 15;
    EXPECT_FALSE(dlcs->is_chicken_coops_available());
    EXPECT_TRUE(dlcs->claim_pending_rewars().empty());
    clock->days_passed = 16;
    EXPECT_TRUE(dlcs->is_chicken_coops_available());
    EXPECT_TRUE(dlcs->is_cows_barn_available());
    EXPECT_EQ(dlcs->claim_pending_rewars(),
              (Strings{"msg:chickens_message", "jCkaZ", "msg:cows_message", "MBdE9", "IQQyJ"}));
    EXPECT_TRUE(dlcs->claim_pending_rewars().empty()) << "once";
}

TEST_F(DlcsTest, ClaimsTravelWithTheSaveAndResetForANewGame) {
    // Past the limit of 15 days, so one claim marks the three packs together and the record holds
    // them as claimed.
    clock->days_passed = 20;
    dlcs->claim_pending_rewars();
    const Value record = through_json(dlcs->persist_save());
    EXPECT_EQ(record["cows_reward_claimed"], true);

    dlcs->persist_reset();
    EXPECT_FALSE(dlcs->is_claimed(Dlcs::COWS));
    dlcs->persist_load(record);
    for (size_t p = 0; p < Dlcs::kPackCount; ++p) EXPECT_TRUE(dlcs->is_claimed(Dlcs::Pack(p)));
    EXPECT_TRUE(dlcs->claim_pending_rewars().empty());

    // Loading replaces the claims and does not add to them: Valentine's was claimed a moment ago
    // and is not in this record.
    dlcs->persist_load(Value{{"chickens_reward_claimed", true}});
    EXPECT_FALSE(dlcs->is_claimed(Dlcs::VALENTINES)) << "a missing key is not claimed";
    EXPECT_TRUE(dlcs->is_claimed(Dlcs::CHICKENS));
}

}  // namespace
}  // namespace qm::test
