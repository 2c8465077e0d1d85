/*
 * Checks the numbers behind the arena: the score and its factor, the rewards that a score earns,
 * and the upgrades that are offered. The globals hold the score, wave and difficulty, so each case
 * sets those before it calls the setter, and assign_rewards() then works from the score held.
 * roll_upgrades() looks at the player in the tree, so the same call gives other offers as weapons
 * are added. Random draws are tested by repeating them and comparing shares with the weights,
 * within a tolerance.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "ArenaFixture.h"

namespace qm::test {
namespace {

using G = VuzuZodIrevGlobals;
using vuzuzodirev::Player;

class VuzuZodIrevGlobalsTest : public ArenaFixture {
protected:
    // Collects the reward ids of all tiers whose threshold the score reaches. An id listed in
    // several tiers counts once, and weights play no part.
    std::set<std::string> bag_up_to(double score) {
        std::set<std::string> ids;
        for (const auto& tier : G::reward_tiers())
            if (score >= tier.threshold)
                for (const auto& entry : tier.entries) ids.insert(entry.first);
        return ids;
    }
    // The player is not passed to the globals; being in the tree is enough for the rolls to see
    // its weapons.
    Player* add_player() { return game->add_child(std::make_unique<Player>()); }
};

TEST_F(VuzuZodIrevGlobalsTest, OnlyTheSetterScalesAndEveryChangeIsAnnounced) {
    std::vector<double> heard;
    globals->score_changed.connect([&](double v) { heard.push_back(v); });
    globals->reset_current_score();
    // A reset is announced too, and brings exactly one call with 0.
    EXPECT_EQ(heard, std::vector<double>{0.0});
    const struct {
        int difficulty, wave;
        // The factor is difficulty times wave: 2 x 5 = 10 and 3 x 10 = 30.
        double factor;
    } cases[] = {{1, 1, 1.0}, {2, 5, 10.0}, {3, 10, 30.0}};
    for (const auto& c : cases) {
        globals->reset_current_score();
        globals->current_difficulty = c.difficulty;
        globals->current_wave = c.wave;
        globals->set_current_score(globals->get_current_score() + 10.0);
        EXPECT_DOUBLE_EQ(globals->get_current_score(), 10.0 * c.factor) << c.difficulty << " " << c.wave;
    }
    globals->reduce_loss_score();
    // The last case left 10 x 30 = 300, and a loss keeps a quarter: 75. The factor of 30 is not
    // applied again.
    EXPECT_DOUBLE_EQ(globals->get_current_score(), 75.0);
    EXPECT_DOUBLE_EQ(heard.back(), 75.0);
}

TEST_F(VuzuZodIrevGlobalsTest, RewardsFollowTheTiers) {
    const struct {
        double score;
        bool lost;
        size_t pairs;
        double count;
        // The score up to which the tiers' ids may turn up. For the lost game it is 400000 / 4 =
        // 100000, not the score before the loss.
        double bag;
    } cases[] = {
        {74999, false, 0, 0, 0},         {75000, false, 1, 1, 75000},    {800000, false, 3, 5, 800000},
        {1000000, false, 3, 7, 1000000}, {400000, true, 1, 1, 100000},
    };
    for (const auto& c : cases) {
        // The ids are random, so each case is drawn twenty times; the number of pairs and the
        // count in each must not vary.
        for (int draw = 0; draw < 20; ++draw) {
            globals->reset_current_score();
            // Difficulty 1 and wave 1 make the factor 1, so the scores in the table are reached
            // exactly.
            globals->current_difficulty = 1;
            globals->current_wave = 1;
            globals->set_current_score(c.score);
            if (c.lost) globals->reduce_loss_score();
            const Value rewards = globals->assign_rewards();
            ASSERT_EQ(rewards.size(), c.pairs) << c.score;
            const std::set<std::string> bag = bag_up_to(c.bag);
            for (const Value& pair : rewards) {
                EXPECT_TRUE(bag.count(pair[0].get<std::string>())) << pair[0];
                EXPECT_DOUBLE_EQ(pair[1].get<double>(), c.count);
            }
        }
    }
    // Pins the size of the bag itself, since the checks above would also pass with a bag that is
    // too wide.
    EXPECT_EQ(bag_up_to(800000).size(), 51u);
}

TEST_F(VuzuZodIrevGlobalsTest, ALaterTierReplacesASnowGlobesWeight) {
    globals->set_current_score(600000);
    std::map<std::string, int> seen;
    for (int i = 0; i < 4000; ++i)
        for (const Value& pair : globals->assign_rewards()) ++seen[pair[0].get<std::string>()];
    // At tier 5 a snow globe weighs 200 of 8550, not 500: about 2.3% of the draws.
    const double share = seen["1IyQP"] / 8000.0;
    // 200 / 8550 is about 0.023. Had the weight stayed at 500, the share would be 500 / 8850,
    // about 0.056, well outside the tolerance. The divisor 8000 is 4000 rolls of two pairs.
    EXPECT_NEAR(share, 200.0 / 8550.0, 0.01);
}

TEST_F(VuzuZodIrevGlobalsTest, RollsByTheWeaponsHeld) {
    // Without a player there are still three offers, all of them NONE.
    EXPECT_EQ(globals->roll_upgrades(), (std::vector<G::UpgradeTypes>{G::NONE, G::NONE, G::NONE}));
    Player* player = add_player();
    play(kFrame);
    auto distinct = [](const std::vector<G::UpgradeTypes>& offers) {
        return std::set<G::UpgradeTypes>(offers.begin(), offers.end()).size() == offers.size();
    };
    std::map<int, int> first_with_none;
    for (int i = 0; i < 3000; ++i) {
        const auto offers = globals->roll_upgrades();
        ASSERT_EQ(offers.size(), 3u);
        EXPECT_TRUE(distinct(offers));
        // A player with no weapon is offered weapons alone, never a stat.
        for (auto type : offers) EXPECT_TRUE(G::is_weapon_type(type));
        // Only the first offer is counted: the other two must differ from it, so their shares do
        // not follow the plain weights.
        ++first_with_none[offers[0]];
    }
    // 1200 of 6400 for the guardian and the sprinkler, 1000 for the mushrooms, 500 for the rest.
    EXPECT_NEAR(first_with_none[G::LUNAS_GUARDIAN] / 3000.0, 1200.0 / 6400.0, 0.03);
    EXPECT_NEAR(first_with_none[G::POISON_SHROOM] / 3000.0, 1000.0 / 6400.0, 0.03);
    EXPECT_NEAR(first_with_none[G::STARFIRE] / 3000.0, 500.0 / 6400.0, 0.03);

    player->add_weapon(G::STARFIRE, 10);
    player->add_weapon(G::CRAZY_POT, 3);
    play(kFrame);
    std::set<G::UpgradeTypes> offered;
    for (int i = 0; i < 600; ++i)
        for (auto type : globals->roll_upgrades()) offered.insert(type);
    EXPECT_FALSE(offered.count(G::STARFIRE));
    // Starfire is at level 10 and drops out of the twelve types; the other eleven, weapons and
    // stats, must all turn up in 600 rolls.
    EXPECT_EQ(offered.size(), 11u);

    // Level 0 does not take the pot back to nothing: it stays at 3, and the seven plain calls
    // bring it to 10.
    player->add_weapon(G::CRAZY_POT, 0);
    for (int i = 0; i < 7; ++i) player->add_weapon(G::CRAZY_POT);
    player->add_weapon(G::MOAI_TAI, 10);
    play(kFrame);
    ASSERT_EQ(player->get_weapon_level(G::CRAZY_POT), 10);
    // Three weapons are held, all at level 10. No held one can rise and no new one is offered, so
    // only stats are left.
    for (int i = 0; i < 100; ++i)
        for (auto type : globals->roll_upgrades()) EXPECT_TRUE(G::is_stat_type(type));
}

}  // namespace
}  // namespace qm::test
