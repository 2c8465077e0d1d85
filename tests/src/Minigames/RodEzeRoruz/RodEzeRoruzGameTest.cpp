/*
 * Checks the rules of the egg game by setting its score, lives and difficulty and calling its
 * timer and egg handlers directly, then reading labels, poses, timers and eggs. Chance is scripted
 * through the fixture's dice: queued wholes choose the side and rail of an egg, queued shares set
 * the speed jitter and the reward draws. Handlers act at once, while rolling, catching and
 * breaking need frames from run() or frame(). The reward and tier tables are checked through
 * static functions that need no round.
 */
#include <gtest/gtest.h>

#include "EggGameFixture.h"
#include "Minigames/RodEzeRoruz/RodEzeRoruzStage.h"
#include "engine/core/AnimationPlayer.h"
#include "engine/core/Timer.h"
#include "engine/gui/LabelControl.h"
#include "engine/physics/Area.h"
#include "engine/render/Sprite.h"

namespace qm::test {
namespace {

using RodEzeRoruzGameTest = EggGameFixture;

// The eggs in flight, oldest first.
std::vector<RodEzeRoruzEgg*> eggs_of(const RodEzeRoruzGame& game) {
    std::vector<RodEzeRoruzEgg*> out;
    for (Node* child : game.get_eggs()->get_children()) {
        // An egg that was caught or broken stays a child until it is freed, so queued ones are
        // left out. The pointers are borrowed and go stale once frames run and the egg is freed.
        if (auto* egg = dynamic_cast<RodEzeRoruzEgg*>(child); egg && !egg->is_queued_for_deletion()) out.push_back(egg);
    }
    return out;
}

// Relies on a new egg being added behind the others; null when none is in flight.
RodEzeRoruzEgg* newest(const RodEzeRoruzGame& game) {
    const std::vector<RodEzeRoruzEgg*> eggs = eggs_of(game);
    return eggs.empty() ? nullptr : eggs.back();
}

TEST_F(RodEzeRoruzGameTest, ItStartsWithFiveLivesNoPointsAndTheBasketBottomRight) {
    frame();
    EXPECT_FALSE(game->get_broken(false)->is_visible());
    EXPECT_FALSE(game->get_broken(true)->is_visible());
    EXPECT_FALSE(game->get_game_over_label()->is_visible());
    EXPECT_EQ(game->get_lives_label()->get_text(), "\u2665 5");
    EXPECT_EQ(game->get_score_label()->get_text(), "\u2605 0");
    EXPECT_TRUE(game->get_pose("bottom_right")->is_visible());
    EXPECT_TRUE(game->get_catch_area("bottom_right")->is_monitoring());
    for (const char* corner : {"top_left", "top_right", "bottom_left"}) {
        EXPECT_FALSE(game->get_pose(corner)->is_visible()) << corner;
        EXPECT_FALSE(game->get_catch_area(corner)->is_monitoring()) << corner;
    }
    EXPECT_TRUE(utils->pause_disabled);
    EXPECT_FALSE(game->autoplay);
    // The timer may already have run for a frame or so, hence the tolerance of two frames.
    EXPECT_NEAR(game->get_next_egg_timer()->get_time_left(), RodEzeRoruzGame::kFirstEggSeconds, 2 * kFrame)
        << "the first egg waits for the screen to uncover";
}

// Launching at a score: the egg's speed without jitter and the wait for the next one.
TEST_F(RodEzeRoruzGameTest, EachLaunchTakesItsSpeedAndIntervalFromTheScoreAndItsTier) {
    struct Case {
        int score;
        double speed;
        double interval;
    };
    // Up to a score of 60 the speed grows by 0.05 a point, 1 + 17 * 0.05 = 1.85, and then stays at
    // 4.0. The wait shrinks by 0.25 a point, 5 - 17 * 0.25 = 0.75; 18 points would give 0.5 but
    // are held at 0.6. The later pairs stand on both sides of the steps at 300, 500, 800, 1000 and
    // 1200.
    const Case cases[] = {
        {1, 1.05, 4.75},   {17, 1.85, 0.75},  {18, 1.9, 0.6},   {60, 4.0, 0.6},     {300, 4.0, 0.6},
        {301, 4.0, 0.5},   {500, 4.0, 0.5},   {501, 4.5, 0.3},  {800, 4.5, 0.3},    {801, 5.5, 0.2},
        {1000, 5.5, 0.2},  {1001, 6.5, 0.1},  {1200, 6.5, 0.1}, {1201, 8.0, 0.05},
    };
    for (const Case& c : cases) {
        game->score = c.score;
        // A catch would bring the difficulty up to date; with the score set by hand it has to be
        // worked out here as well.
        game->difficulty = c.score / RodEzeRoruzGame::kScorePerDifficulty;
        game->_on_NextEggTimer_timeout();
        // No frame runs between the cases, so the eggs of earlier ones are still there and the
        // last must be picked.
        RodEzeRoruzEgg* egg = newest(*game);
        ASSERT_NE(egg, nullptr) << c.score;
        EXPECT_NEAR(egg->speed_scale, c.speed, 1e-9) << c.score;
        EXPECT_NEAR(game->get_next_egg_timer()->get_time_left(), c.interval, 1e-9) << c.score;
    }
    // Counted from the start of the fixture, so the equality also shows that nothing but the
    // launches reseeded the dice.
    EXPECT_EQ(dice->reseeds, static_cast<int>(std::size(cases))) << "a reseed before every egg";
}

TEST_F(RodEzeRoruzGameTest, TheSpeedVariesByAtMostFiveHundredthsEitherWayOutsideAutoplay) {
    game->score = 1;
    // One point at four points to a difficulty step, which puts the middle speed at 1.05.
    game->difficulty = 0.25;
    for (const double share : {0.0, 1.0}) {
        // The share places the speed within its range: 0.0 gives 1.05 - 0.05 = 1.0 and 1.0 gives
        // 1.05 + 0.05 = 1.1.
        dice->shares = {share};
        game->_on_NextEggTimer_timeout();
        EXPECT_NEAR(newest(*game)->speed_scale, share == 0.0 ? 1.0 : 1.1, 1e-9);
    }
}

TEST_F(RodEzeRoruzGameTest, DrawsAboveFiftySendTheEggRightAndTheSecondDrawPicksTheRail) {
    struct Case {
        int64_t side;
        int64_t rail;
        const char* corner;
    };
    // 50 and 51 are the two sides of the limit: 50 still goes left. A second draw of 0 means the
    // top rail, 1 the bottom one.
    const Case cases[] = {{50, 0, "TopLeft"}, {51, 0, "TopRight"}, {0, 1, "BottomLeft"}, {99, 1, "BottomRight"}};
    for (const Case& c : cases) {
        // A launch takes its whole numbers in this order, the side first and then the rail.
        dice->wholes = {c.side, c.rail};
        game->_on_NextEggTimer_timeout();
        RodEzeRoruzEgg* egg = newest(*game);
        ASSERT_NE(egg, nullptr);
        const bool right = c.side > 50;
        EXPECT_EQ(egg->get_scene_file(), right ? RodEzeRoruzEgg::kRightScene : RodEzeRoruzEgg::kLeftScene) << c.side;
        EXPECT_EQ(egg->get_side(), right ? "right" : "left");
        // The corner completes the name of the marker node, as in EggTopLeftPosition, and the egg
        // has to start exactly on it.
        const auto* start = game->get_node_as<Node2D>(std::string("Egg") + c.corner + "Position");
        ASSERT_NE(start, nullptr);
        EXPECT_EQ(egg->get_position(), start->get_position()) << c.corner;
    }
}

TEST_F(RodEzeRoruzGameTest, CatchesScoreEveryHundredthGivesALifeAndMissesCostOne) {
    // One point short of a hundred, so a single catch crosses it. The handlers accept null for the
    // egg, which lets score and lives be tested without one.
    game->score = 99;
    game->lives = 1;
    game->_on_egg_got(nullptr);
    EXPECT_EQ(game->score, 100);
    EXPECT_EQ(game->lives, 2) << "the hundredth catch";
    // 100 points at 4 to a step; the catch itself updates the difficulty.
    EXPECT_DOUBLE_EQ(game->difficulty, 25.0);
    game->score = 199;
    game->_on_egg_got(nullptr);
    EXPECT_EQ(game->lives, 3) << "and the two hundredth";
    EXPECT_EQ(game->get_score_label()->get_text(), "\u2605 200");
    // The side given with the miss decides which of the two broken eggs shows; get_broken(true) is
    // the right one.
    game->_on_egg_missed(nullptr, "right");
    EXPECT_EQ(game->lives, 2);
    EXPECT_EQ(game->get_lives_label()->get_text(), "\u2665 2");
    EXPECT_TRUE(game->get_broken(true)->is_visible());
    EXPECT_FALSE(game->get_broken(false)->is_visible());
    run(RodEzeRoruzGame::kBrokenSeconds + 0.1);
    EXPECT_FALSE(game->get_broken(true)->is_visible()) << "the broken egg goes with its timer";
}

TEST_F(RodEzeRoruzGameTest, TheLastMissEndsTheGameAndLaterEggsScoreAndCostNothing) {
    int overs = 0;
    // Counts the signals, so that a miss after the end that announced it a second time would show
    // as 2.
    game->game_overed.connect([&overs] { ++overs; });
    game->score = 42;
    game->lives = 1;
    // Puts a real egg on its way before the end, for the check at the bottom that eggs in flight
    // still finish.
    game->_on_NextEggTimer_timeout();
    ASSERT_FALSE(eggs_of(*game).empty());
    game->_on_egg_missed(nullptr, "left");
    EXPECT_TRUE(game->game_over);
    EXPECT_EQ(game->lives, 0);
    EXPECT_EQ(overs, 1);
    EXPECT_TRUE(game->get_next_egg_timer()->is_stopped());
    EXPECT_TRUE(game->get_game_over_label()->is_visible());
    // 42 / 10 = 4 energy and 42 / 5 = 8 money, both rounded down.
    EXPECT_EQ(switcher->rewards, Value::parse(R"([["energy", 4], ["money", 8]])"));
    // An egg still rolling: caught for nothing, missed for nothing, its broken egg still shows.
    game->_on_egg_got(nullptr);
    game->_on_egg_missed(nullptr, "right");
    EXPECT_EQ(game->score, 42);
    EXPECT_EQ(game->lives, 0);
    EXPECT_TRUE(game->get_broken(true)->is_visible());
    EXPECT_EQ(overs, 1);
    // The eggs in flight finish their way and no new one comes.
    run(RodEzeRoruzEgg::kMoveSeconds + 1.0);
    EXPECT_TRUE(eggs_of(*game).empty());
}

TEST_F(RodEzeRoruzGameTest, RewardsTurnTheScoreIntoStaminaCoinsAndAboveAHundredMaybeASurpriseEgg) {
    struct Case {
        int score;
        std::deque<double> shares;
        const char* rewards;
    };
    // The first share is a place in a bag where "nothing" comes first with 1,000: at 101, 0.79 *
    // 1250 = 987.5 wins nothing and 0.81 * 1250 = 1012.5 wins the first egg. The second share
    // gives the amount, 1 at 0.0 and 2 from 0.5 at the latest. The eggs' weights grow with the
    // whole hundreds: 1000 makes 10 * 250 + 1000 = 3500, and 0.28 * 3500 = 980 still misses. At
    // exactly 100 there is no egg even with 0.999.
    const Case cases[] = {
        {0, {}, R"([["energy", 0], ["money", 0]])"},
        {9, {}, R"([["energy", 0], ["money", 1]])"},
        {100, {0.999}, R"([["energy", 10], ["money", 20]])"},
        // 101: 1,250 in the bag, nothing weighing 1,000 of it.
        {101, {0.79}, R"([["energy", 10], ["money", 20]])"},
        {101, {0.81, 0.0}, R"([["energy", 10], ["money", 20], ["EkMKC", 1]])"},
        {101, {0.81, 0.999}, R"([["energy", 10], ["money", 20], ["EkMKC", 2]])"},
        // 250: every egg weighs twice as much, 1,500 in all; the last 60 are "Fhh5h".
        {250, {0.99, 0.5}, R"([["energy", 25], ["money", 50], ["Fhh5h", 2]])"},
        {250, {0.77, 0.5}, R"([["energy", 25], ["money", 50], ["PaUMo", 2]])"},
        // 1000: ten times, 3,500 in all.
        {1000, {0.30, 0.0}, R"([["energy", 100], ["money", 200], ["EkMKC", 1]])"},
        {1000, {0.28}, R"([["energy", 100], ["money", 200]])"},
    };
    for (const Case& c : cases) {
        dice->shares = c.shares;
        // The comparison covers the order of the rewards too: energy, money, then the egg if there
        // is one.
        EXPECT_EQ(RodEzeRoruzGame::rewards_for(c.score, *dice), Value::parse(c.rewards)) << c.score;
    }
}

// Presses the actions one after another, as a player's fingers would; `let_go` lifts them.
class HeldKeysTest : public EggGameFixture {
protected:
    void press(std::initializer_list<const char*> actions) {
        for (const char* a : actions) action(a, true);
    }
    // Resets the whole input state, not just the actions pressed here.
    void let_go() { Input::get().reset(); }
};

TEST_F(HeldKeysTest, SideAndHeightAreChosenApartRightAndBottomWinning) {
    struct Case {
        std::initializer_list<const char*> held;
        const char* from;
        const char* corner;
    };
    // An axis without a held key keeps its value from the starting corner: "ui_left" at the top
    // right changes the side and stays at the top. With both keys of an axis held, the order of
    // pressing makes no difference. The "ui_d" actions work like the plain ones.
    const Case cases[] = {
        {{"ui_left"}, "top_right", "top_left"},
        {{"ui_up"}, "bottom_left", "top_left"},
        {{"ui_dright"}, "bottom_left", "bottom_right"},
        {{"ui_ddown"}, "top_left", "bottom_left"},
        {{"ui_left", "ui_right"}, "top_left", "top_right"},
        {{"ui_right", "ui_left"}, "top_left", "top_right"},
        {{"ui_up", "ui_down"}, "top_left", "bottom_left"},
        {{"ui_down", "ui_up"}, "top_left", "bottom_left"},
        {{"ui_dleft", "ui_dup"}, "bottom_right", "top_left"},
    };
    for (const Case& c : cases) {
        // Sets both axes first, so that no case depends on where the one before it ended.
        game->move.emit(c.from);
        press(c.held);
        EXPECT_EQ(game->chosen_corner(), c.corner) << "from " << c.from;
        let_go();
    }
    game->move.emit("top_right");
    EXPECT_EQ(game->chosen_corner(), "top_right") << "a touch corner sets both";
}

TEST_F(RodEzeRoruzGameTest, APoseShownAgainKeepsItsAreaWatchingAndCatchesAnEggWaitingThere) {
    // An egg rolled all the way down the top left rail while the basket is bottom right.
    dice->wholes = {0, 0};
    game->_on_NextEggTimer_timeout();
    RodEzeRoruzEgg* egg = newest(*game);
    ASSERT_NE(egg, nullptr);
    // The time to the end of the rail, shortened by the egg's own speed. The egg does not break
    // there at once, which leaves a moment in which the basket can still come.
    const double to_end = RodEzeRoruzEgg::kSteps * RodEzeRoruzEgg::kStepSeconds / egg->speed_scale;
    run(to_end + 2 * kFrame);
    ASSERT_FALSE(egg->caught);
    EXPECT_EQ(game->score, 0);
    // Only the corner changes here; the catch needs the frames that follow, in which the area
    // begins to watch and meets the egg.
    game->move.emit("top_left");
    frame();
    frame();
    EXPECT_TRUE(game->get_pose("top_left")->is_visible());
    EXPECT_EQ(game->score, 1) << "the basket came to the waiting egg";
    // The corner stays chosen in these frames, so its pose is wanted again and again; the area
    // must not be left switched off by that.
    for (int i = 0; i < 10; ++i) frame();
    EXPECT_TRUE(game->get_pose("top_left")->is_visible());
    EXPECT_TRUE(game->get_catch_area("top_left")->is_monitoring());
    EXPECT_EQ(game->get_poses()->get_assigned_animation(), "top_left");
}

TEST_F(RodEzeRoruzGameTest, AnEggThatReachesItsEndUncaughtBreaks) {
    // Top right, away from the basket at the bottom right where it starts, so nothing catches the
    // egg.
    dice->wholes = {99, 0};
    game->_on_NextEggTimer_timeout();
    // The whole way down to the breaking, at double speed in half the time. It is read before
    // running, since the egg is gone afterwards.
    const double whole_way = RodEzeRoruzEgg::kMoveSeconds / newest(*game)->speed_scale;
    run(whole_way + 0.1);
    EXPECT_EQ(game->lives, RodEzeRoruzGame::kStartLives - 1);
    EXPECT_TRUE(game->get_broken(true)->is_visible());
    EXPECT_TRUE(eggs_of(*game).empty());
}

TEST_F(RodEzeRoruzGameTest, AutoplayStandsAtTheOldestEggsCornerAndForgetsEachEggThatGoes) {
    game->autoplay = true;
    // Two launches: 0 and 1 send the first egg to the bottom left, 99 and 0 the second to the top
    // right.
    dice->wholes = {0, 1, 99, 0};
    // Queued so as to stay unused: a jitter draw would take one away and, with 0.0, slow the egg
    // to 0.95.
    dice->shares = {0.0, 0.0};
    game->_on_NextEggTimer_timeout();
    game->_on_NextEggTimer_timeout();
    ASSERT_EQ(game->autocatch_queue.size(), 2u);
    // In a queued corner x is -1 for left and 1 for right, y is -1 for top and 1 for bottom.
    EXPECT_EQ(game->autocatch_queue[0].corner, Vector2(-1.0, 1.0));
    EXPECT_EQ(game->autocatch_queue[1].corner, Vector2(1.0, -1.0));
    const std::vector<RodEzeRoruzEgg*> eggs = eggs_of(*game);
    ASSERT_EQ(eggs.size(), 2u);
    EXPECT_DOUBLE_EQ(eggs[0]->speed_scale, 1.0) << "no jitter in autoplay";
    EXPECT_EQ(dice->shares.size(), 2u) << "no jitter drawn";
    frame();
    EXPECT_EQ(game->chosen_corner(), "bottom_left");
    // The oldest egg is missed (say it rolled off while the figure stood elsewhere): its corner
    // goes with it, and the figure moves on to the next egg's.
    game->_on_egg_missed(eggs[0], "left");
    ASSERT_EQ(game->autocatch_queue.size(), 1u);
    frame();
    EXPECT_EQ(game->chosen_corner(), "top_right");
    game->_on_egg_got(eggs[1]);
    EXPECT_TRUE(game->autocatch_queue.empty());
}

TEST_F(RodEzeRoruzGameTest, AutoplayCatchesEveryEggUntilTheAcceptKeyTakesOver) {
    game->autoplay = true;
    // Three launches: top left, bottom right and, since 60 is above 50, top right.
    dice->wholes = {0, 0, 99, 1, 60, 0};
    for (int i = 0; i < 3; ++i) {
        game->_on_NextEggTimer_timeout();
        run(1.5);
    }
    run(RodEzeRoruzEgg::kMoveSeconds + 0.5);
    EXPECT_EQ(game->score, 3);
    EXPECT_EQ(game->lives, RodEzeRoruzGame::kStartLives);
    // A further egg puts an entry into the queue, so that the accept key has something to clear.
    game->_on_NextEggTimer_timeout();
    ASSERT_FALSE(game->autocatch_queue.empty());
    action("ui_accept", true);
    action("ui_accept", false);
    EXPECT_FALSE(game->autoplay);
    EXPECT_TRUE(game->autocatch_queue.empty());
}

TEST_F(RodEzeRoruzGameTest, TheChickenSquashesAsItsEggLeaves) {
    dice->wholes = {0, 0};
    game->_on_NextEggTimer_timeout();
    Node2D* chicken = game->get_chicken("top_left");
    const double at_rest = rod_ezeroruz_stage::kPixelScale;
    // Stops a frame short of kSquashSeconds, while the chicken is still clearly wider than at
    // rest.
    run(RodEzeRoruzGame::kSquashSeconds - kFrame);
    EXPECT_GT(chicken->get_scale().x, at_rest * 1.05);
    run(RodEzeRoruzGame::kSquashSeconds * 2);
    EXPECT_NEAR(chicken->get_scale().x, at_rest, 1e-6);
    // The other chicken laid nothing and must not have moved along.
    EXPECT_NEAR(game->get_chicken("top_right")->get_scale().x, at_rest, 1e-6);
}

// The rows begin strictly above their bound: 300 still belongs to the first row, and 301 is the
// first score of the next.
TEST(RodEzeRoruzTiers, EachBoundBelongsToTheRowBelowIt) {
    EXPECT_EQ(RodEzeRoruzGame::tier_of(0).above, 0);
    EXPECT_EQ(RodEzeRoruzGame::tier_of(300).above, 0);
    EXPECT_EQ(RodEzeRoruzGame::tier_of(301).above, 300);
    EXPECT_EQ(RodEzeRoruzGame::tier_of(500).above, 300);
    EXPECT_EQ(RodEzeRoruzGame::tier_of(501).above, 500);
    EXPECT_EQ(RodEzeRoruzGame::tier_of(1200).above, 1000);
    EXPECT_EQ(RodEzeRoruzGame::tier_of(1201).above, 1200);
}

}  // namespace
}  // namespace qm::test
