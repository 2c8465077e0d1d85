/*
 * Runs the day clock against generated levels and checks what a night does to the player, the
 * saves and the gift box. The first two tests place the clock shortly before the forced rest, step
 * the tree through it and on to the wake-up, then read the player, the clock and the save counter.
 * The gift test skips the hours: it sets the day count by hand and calls the wake-up handler
 * directly. The clock outlives the levels here, so a level is freed before the next one is
 * generated.
 */
#include <gtest/gtest.h>

#include "Actor/Player.h"
#include "Actor/Stats.h"
#include "LevelFixture.h"
#include "Level/PlayerHouse.h"
#include "Utils/Expansions.h"
#include "engine/core/Node2D.h"
#include "engine/core/SceneTree.h"

namespace qm::test {
namespace {

class DayCycleLevelTest : public LevelFixture {
protected:
    // The clock speed is read once, before the first frame. If the clock speeds up on the way, as
    // when the player falls asleep, more than the given hours go by. The cast rounds down, so the
    // extra frame makes sure the full span is covered at the starting speed.
    void run_hours(double hours) {
        const int frames = static_cast<int>(hours / (clock->get_speed() * kFrame)) + 1;
        for (int i = 0; i < frames; ++i) tree->step(kFrame);
    }
    // Runs frames until the wake-up, at most `seconds`.
    void run_until_awake(Player* player, double seconds) {
        // Both flags must clear before the loop ends. The time limit turns a night that never ends
        // into a failed expectation instead of a hang.
        for (double t = 0.0; t < seconds && (player->sleeping || clock->advancing_morning); t += kFrame) tree->step(kFrame);
    }
};

struct RestCase {
    const char* what;
    bool forced;
    // Fraction of max_stamina expected after the rest, so 0.6 means sixty percent.
    double stamina;
};

TEST_F(DayCycleLevelTest, AForcedRestWakesWithSixtyPercentAndTheGameSavesOnce) {
    const RestCase cases[] = {{"went to bed", false, 1.0}, {"forced asleep", true, 0.6}};
    for (const RestCase& c : cases) {
        LevelGenerator* level = generate(1039447118, 20, 20);
        clock->startup();
        Player* player = level->player();
        // Starting from zero makes the final value show the rest alone.
        player->get_stats()->restore_stamina(0.0);
        clock->set_day_position(1.9);
        if (!c.forced) {
            player->enter_sleeping();
            clock->advance_until_morning();
        }
        // Reset after the level is generated, so only saves from this night count. The clock now
        // goes from 1.9 past 2.0, where the unforced case is already asleep and the forced one
        // must drop off by itself.
        save_count = 0;
        run_hours(0.2);
        EXPECT_TRUE(player->sleeping) << c.what;
        run_until_awake(player, 60.0);
        EXPECT_FALSE(player->sleeping) << c.what;
        EXPECT_FALSE(clock->advancing_morning) << c.what;
        EXPECT_NEAR(player->get_stats()->get_stamina(), player->get_stats()->max_stamina * c.stamina, 1e-9) << c.what;
        // One more frame lets a save requested at the wake-up run before it is counted.
        tree->step(kFrame);
        EXPECT_EQ(save_count, 1) << c.what;
        EXPECT_DOUBLE_EQ(clock->get_speed(), 24.0 / DayCycle::kDayDurationSec) << c.what;
        level->free();
        tree->step(kFrame);
    }
}

TEST_F(DayCycleLevelTest, AForcedRestOnATripWaitsForTheHomeLevelAndNeverSavesThere) {
    LevelGenerator* trip = generate(884829047, 21, 23, true);
    clock->startup();
    int trips = 0;
    trip->travel_to_new_island.connect([&] { ++trips; });
    clock->set_day_position(1.95);
    save_count = 0;
    run_hours(0.1);
    EXPECT_EQ(trips, 1);
    EXPECT_TRUE(trip->player()->sleeping);
    EXPECT_TRUE(clock->is_holding_for_home());
    // The clock is held through the trip: no day end, no wake-up, no save.
    const int days = clock->days_passed;
    for (int i = 0; i < 600; ++i) tree->step(kFrame);
    EXPECT_EQ(clock->days_passed, days);
    EXPECT_EQ(save_count, 0);
    // The clock stood near 2.05 after run_hours, so the bound leaves only a small drift for the
    // 600 frames.
    EXPECT_LT(clock->get_day_position(), 2.1);
    // Home: once it has ended loading the night runs at the advance speed.
    trip->free();
    LevelGenerator* home = generate(1039447118, 20, 20);
    ASSERT_EQ(finished_count, 1);
    tree->step(kFrame);
    EXPECT_FALSE(clock->is_holding_for_home());
    EXPECT_TRUE(clock->advancing_morning);
    // Taken after the home level has loaded, so that only the save of the night itself is
    // measured.
    const int saves_before_night = save_count;
    run_until_awake(home->player(), 60.0);
    EXPECT_EQ(clock->days_passed, days + 1);
    tree->step(kFrame);
    EXPECT_EQ(save_count, saves_before_night + 1);
}

TEST_F(DayCycleLevelTest, GiftBoxComesAfterTheFourthDayOnAFreeSpot) {
    ProjectSettings::set("custom/expansions/valentines", true);
    Expansions* expansions = add(std::make_unique<Expansions>());
    LevelGenerator* level = generate(1039447118, 20, 20);
    clock->startup();
    const Vector2 spot = level->house()->get_global_position() + Vector2{-8.0, 8.0};
    struct Case {
        const char* what;
        int days;
        bool occupied;
        bool box;
    };
    // The case that yields a box comes last, because that box stays in its group and would spoil
    // the counts of the cases before it.
    const Case cases[] = {{"day three", 3, false, false}, {"occupied spot", 4, true, false}, {"free spot", 4, false, true}};
    for (const Case& c : cases) {
        clock->days_passed = c.days;
        Node* blocker = nullptr;
        if (c.occupied) {
            blocker = level->object_container()->add_child(std::make_unique<Node2D>("Blocker"));
            registry->add_object(GameWorldState::world_to_map(spot), blocker);
        }
        clock->_on_DayCycle_wake_up();
        EXPECT_EQ(tree->group_size("ExpansionGiftbox"), c.box ? 1u : 0u) << c.what;
        // Gifts that found no box stay pending.
        EXPECT_EQ(expansions->is_claimed(Expansions::VALENTINES), c.box) << c.what;
        // The registry has to forget the blocker too, or the spot would still count as occupied in
        // the next case.
        if (blocker) {
            blocker->free();
            registry->collect_objects();
        }
    }
    Node* box = tree->get_first_node_in_group("ExpansionGiftbox");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->get_meta("giftbox"), "pink");
    const Value items = box->get_meta("contained_items");
    ASSERT_TRUE(items.is_array());
    EXPECT_EQ(items[0], "msg:valentines_message");
    // A later gift waits while the box stands on the spot, then joins it once the spot is free.
    expansions->persist_reset();
    clock->_on_DayCycle_wake_up();
    EXPECT_EQ(box->get_meta("contained_items").size(), items.size());
    EXPECT_FALSE(expansions->is_claimed(Expansions::VALENTINES));
    const Vector2i cell = GameWorldState::world_to_map(spot);
    // Registering the box three cells to the right frees the spot, and the next wake-up adds the
    // gift to the same box: n items become 2n.
    registry->move_object(cell, cell + Vector2i{3, 0}, box);
    clock->_on_DayCycle_wake_up();
    EXPECT_EQ(tree->group_size("ExpansionGiftbox"), 1u);
    EXPECT_EQ(box->get_meta("contained_items").size(), 2 * items.size());
}

}  // namespace
}  // namespace qm::test
