/*
 * Checks the rules for the player's numbers: health behind toughness, stamina with its energy
 * discount, the level curve, the rising stamina ceiling, timed buffs and bounded coins. Setters
 * take the wanted new value, not a difference, and Stats works out from the current value whether
 * it is a loss to reduce. Energy and luck go through the shared GlobalModifiers node and the
 * ceiling reads experience from Storyline, so both are created before Stats. Changes are followed
 * through signals collected into lists and counters.
 */
#include "Actor/Stats.h"

#include <gtest/gtest.h>

#include "../ServicesFixture.h"
#include "GlobalModifiers.h"
#include "Level/Storyline.h"
#include "engine/core/Json.h"

namespace qm::test {
namespace {

class StatsTest : public ServicesFixture {
protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        GlobalModifiers::register_scene();
        modifiers = add_scene<GlobalModifiers>(GlobalModifiers::kSceneName);
        story = add(std::make_unique<Storyline>());
        auto made = std::make_unique<Stats>();
        // The ceilings are set before the node is added, and the tests rely on starting full: 100
        // stamina and 10 health.
        made->max_stamina = 100.0;
        made->max_health = 10.0;
        made->max_coins = 1000.0;
        stats = add(std::move(made));
        // Connected after the node is added, so announcements made while it starts up are not
        // counted.
        stats->stamina_changed.connect([this](double v) { changes.push_back(v); });
        stats->stamina_depleted.connect([this] { ++depleted; });
    }
    GlobalModifiers* modifiers = nullptr;
    Storyline* story = nullptr;
    Stats* stats = nullptr;
    std::vector<double> changes;
    int depleted = 0;
};

TEST_F(StatsTest, HealthLossesPassThroughToughness) {
    stats->toughness = 3.0;
    std::vector<std::string> log;
    stats->health_chaged.connect([&](double v) { log.push_back("changed " + std::to_string(static_cast<int>(v))); });
    stats->health_endured.connect([&](double v) { log.push_back("endured " + std::to_string(static_cast<int>(v))); });
    stats->set_health(stats->get_health() - 2.0);
    stats->set_health(stats->get_health() - 5.0);
    // Toughness 3 swallows the loss of 2, leaving 10 and reporting it as endured. Of the loss of 5
    // only 5 - 3 = 2 gets through, leaving 8.
    EXPECT_EQ(log, (std::vector<std::string>{"endured 10", "changed 8"}));
    int gone = 0;
    stats->health_depleted.connect([&] { ++gone; });
    stats->toughness = 0.0;
    // Far below zero, yet health stops at 0 and the depletion is announced once.
    stats->set_health(-50.0);
    EXPECT_EQ(stats->get_health(), 0.0);
    EXPECT_EQ(gone, 1);
}

TEST_F(StatsTest, SpendingIsDiscountedByEnergyButRestoringIsExact) {
    stats->restore_stamina(10.0);
    stats->has_energy_buff = true;  // 1.0 + 0.25
    stats->set_stamina(6.0);
    // The charge is 2 - 1.25 = 0.75 of the spending, so 3 of the 4 points. Dividing by 1.25
    // instead would leave 6.8.
    EXPECT_DOUBLE_EQ(stats->get_stamina(), 7.0) << "three quarters of the 4 spent";
    stats->has_energy_buff = false;
    stats->set_stamina(500.0);
    EXPECT_EQ(stats->get_stamina(), 100.0) << "the ceiling";
    stats->set_stamina(-3.0);
    EXPECT_EQ(stats->get_stamina(), 0.0);
    EXPECT_EQ(depleted, 1);

    // A pet's energy bonus must not inflate a value put back from a save or a night's rest.
    modifiers->player_energy = 1.15;
    stats->restore_stamina(100.0);
    // A drop of 60 through the discount would be charged as 51 and leave 49; restoring must land
    // exactly on 40.
    stats->restore_stamina(40.0);
    EXPECT_DOUBLE_EQ(stats->get_stamina(), 40.0);
    EXPECT_DOUBLE_EQ(changes.back(), 40.0) << "still announced";
    stats->restore_stamina(0.0);
    // Restoring to zero counts as depletion too, just as spending down to it does.
    EXPECT_EQ(depleted, 2);
    stats->restore_stamina(250.0);
    EXPECT_EQ(stats->get_stamina(), 100.0);
}

TEST_F(StatsTest, LevelCurveAndExperience) {
    EXPECT_EQ(stats->get_level(), 0.0);
    std::vector<int> ups;
    stats->level_up.connect([&](int l) { ups.push_back(l); });
    stats->set_current_exp(20.0);
    EXPECT_DOUBLE_EQ(stats->get_level(), 1.0);
    stats->set_current_exp(300.0);
    // Level n needs 10 * n * (n + 1) experience: 20 for level 1 and 300 for level 5. The level
    // stops at 100 however large the number.
    EXPECT_DOUBLE_EQ(stats->get_level(), 5.0);
    stats->set_current_exp(1.0e12);
    EXPECT_EQ(stats->get_level(), 100.0);
    stats->prevent_leveling = true;
    stats->set_current_exp(0.0);
    // Jumping from 1 to 5 sends one signal with the level reached, not one for each level passed.
    // With prevent_leveling on, the level still goes to 0 but nothing is sent.
    EXPECT_EQ(ups, (std::vector<int>{1, 5, 100}));
    EXPECT_EQ(stats->current_level, 0);
}

TEST_F(StatsTest, TheCeilingFollowsTheTotalExperienceEachMorning) {
    int upgraded = 0;
    stats->stamina_upgraded.connect([&] { ++upgraded; });
    story->farming_exp = 100.0;  // 100 / 5 / 20 = 1 more
    stats->upgrade_stats();
    EXPECT_DOUBLE_EQ(stats->max_stamina, 101.0);
    EXPECT_EQ(upgraded, 1);
    story->mining_exp = 10.0;  // 0.1 more: too small to announce
    stats->upgrade_stats();
    // The total is 110, which gives 1.1 above the starting 100. The sum always begins from that
    // base, so running it again with the same experience changes nothing.
    EXPECT_DOUBLE_EQ(stats->max_stamina, 101.1);
    EXPECT_EQ(upgraded, 1);
    stats->upgrade_stats();
    EXPECT_DOUBLE_EQ(stats->max_stamina, 101.1) << "recomputed, never accumulated";
}

TEST_F(StatsTest, BuffsNeverShortenRestartWhenLongerAndRunOutOnTime) {
    std::vector<std::string> log;
    stats->buff_added.connect([&](const Stats::Buff& b) { log.push_back("+" + std::to_string(static_cast<int>(b.type))); });
    stats->buff_expired.connect([&](const Stats::Buff& b) { log.push_back("-" + std::to_string(static_cast<int>(b.type))); });
    stats->add_buff(Buffs::SPEED, 50.0);
    EXPECT_TRUE(stats->has_speed_buff);
    stats->add_buff(Buffs::SPEED, 30.0);
    EXPECT_DOUBLE_EQ(stats->find_buff(Buffs::SPEED)->time_left(), 50.0) << "the longer time left stays";
    stats->add_buff(Buffs::SPEED, 60.0);
    EXPECT_DOUBLE_EQ(stats->find_buff(Buffs::SPEED)->time_left(), 60.0);
    // The buff of 30 s left no entry, while the one of 60 s restarted the timer and was announced
    // again. SPEED is type 0 and LUCK, below, is type 3.
    EXPECT_EQ(log, (std::vector<std::string>{"+0", "+0"}));

    stats->add_buff(Buffs::LUCK, 5.0);
    // Luck works through a named entry in the global modifiers, so its end has to remove that
    // entry as well as the buff.
    EXPECT_TRUE(modifiers->has_modifier(Stats::kLuckModifier));
    run(5.1);
    EXPECT_FALSE(modifiers->has_modifier(Stats::kLuckModifier));
    EXPECT_EQ(log.back(), "-3");
    // Together with the 5.1 s above this makes 60.1 s, just past the restarted speed buff.
    run(55.0);
    EXPECT_FALSE(stats->has_speed_buff);
    EXPECT_TRUE(stats->get_buffs().empty());
}

TEST_F(StatsTest, SavedBuffsComeBackWithTheirTimeLeftAndBadEntriesAreSkipped) {
    stats->add_buff(Buffs::ENERGY, 300.0, 12.0);
    const Value saved = *Json::parse(Json::stringify(stats->preserve_buffs()));
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0]["type"], 1);
    EXPECT_DOUBLE_EQ(saved[0]["time_left"].get<double>(), 12.0);
    EXPECT_DOUBLE_EQ(saved[0]["duration"].get<double>(), 300.0);

    Value list = saved;
    // Types outside the list, a fractional type, durations that are zero, negative or text, and an
    // entry that is not an object. Each is skipped alone, so the good entry at the front of the
    // list still loads.
    for (const char* bad : {R"({"type": 7, "time_left": 5, "duration": 10})", R"({"type": -1, "time_left": 5, "duration": 10})",
                            R"({"type": 1.5, "time_left": 5, "duration": 10})", R"({"type": 0, "time_left": 5, "duration": 0})",
                            R"({"type": 0, "time_left": 5, "duration": -3})", R"({"type": 2, "time_left": 5, "duration": "long"})",
                            R"("SPEED")"}) {
        list.push_back(*Json::parse(bad));
    }
    stats->restore_buffs(list);
    ASSERT_EQ(stats->get_buffs().size(), 1u);
    EXPECT_TRUE(stats->has_energy_buff);
    // 11.9 s and then 0.2 s put the two checks on either side of the saved 12 s, well short of the
    // full 300 s duration.
    run(11.9);
    EXPECT_TRUE(stats->has_energy_buff);
    run(0.2);
    EXPECT_FALSE(stats->has_energy_buff) << "runs out after its saved 12 s";

    stats->add_buff(Buffs::SPEED, 100.0);
    stats->clean_buffs();
    EXPECT_FALSE(stats->has_speed_buff) << "cleaned buffs take their effects with them";
}

TEST_F(StatsTest, CoinsStayInBounds) {
    stats->set_coins(5000.0);
    EXPECT_EQ(stats->get_coins(), 1000.0);
    // Spending more than there is asks for -500 and ends at 0, with no debt kept.
    stats->set_coins(stats->get_coins() - 1500.0);
    EXPECT_EQ(stats->get_coins(), 0.0);
}

}  // namespace
}  // namespace qm::test
