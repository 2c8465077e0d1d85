/*
 * Runs the leaves of a farm animal's behaviour tree by hand: sleeping by the hour, timed actions
 * and walking to a point. The fixture stops the animal's tick timer and hangs a new leaf in its
 * tree, so the test decides when run happens. It then reads the leaf's status and timer, and the
 * animation the animal was sent to. A leaf hands on by failing, and the last test runs the whole
 * tree to show the selector going from the sleep check to the actions and back.
 */
#include <gtest/gtest.h>

#include <set>

#include "../Objects/AnimalsFixture.h"
#include "Actor/BehaviorTree/Selector.h"
#include "Actor/DoAction.h"
#include "Actor/EnsureSleep.h"
#include "Actor/WalkTo.h"
#include "engine/core/AnimationTree.h"
#include "engine/core/Timer.h"

namespace qm::test {

// A hen standing alone in a yard round (200, 100), its own tree stopped so the test runs the
// leaves it makes.
class AnimalLeavesFixture : public AnimalsFixture {
protected:
    static constexpr Vector2 kHenAt{200.0, 100.0};

    // Builds an animal whose yard is 40 x 20 pixels centred on it, so the default hen may walk
    // from x 180 to 220 and y 90 to 110. The tick timer is stopped before the first frame, so its
    // tree does not act between the test's own runs.
    template <typename Animal = Chicken>
    Animal* animal(const Vector2& at = kHenAt) {
        auto made = std::make_unique<Animal>();
        made->set_position(at);
        made->walk_area = Rect2{at - Vector2{20.0, 10.0}, {40.0, 20.0}};
        made->tween_appear = false;
        Animal* a = items->add_child(std::move(made));
        a->get_tick_timer()->stop();
        a->get_tick_timer()->set_autostart(false);
        frame();
        return a;
    }
    // Adds the leaf under the animal's own tree, which owns it, so the returned pointer goes stale
    // when the animal is freed. The extra arguments go to the leaf's constructor.
    template <typename Leaf, typename... Args>
    Leaf* leaf(FarmAnimal* a, Args&&... args) {
        a->get_tick_timer()->set_paused(true);
        return a->get_behavior_tree()->add_child(std::make_unique<Leaf>(std::forward<Args>(args)...));
    }
};

class EnsureSleepTest : public AnimalLeavesFixture {};

TEST_F(EnsureSleepTest, RestsFromTwentyThroughFiveAndWakesJustAfter) {
    struct Case {
        double hour;
        bool rests;
    };
    // Both limits belong to the rest: 20.0 and 5.0 sleep, while 19.99 and 5.01 are awake. The span
    // crosses midnight, so 23.5 and 4.99 test its two halves.
    const Case cases[] = {{4.99, true}, {5.0, true}, {5.01, false}, {12.0, false}, {19.99, false}, {20.0, true}, {23.5, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hour);
        Chicken* hen = animal();
        auto* sleep = leaf<EnsureSleep>(hen);
        // From the other side, so each row sees the change.
        hen->resting = !c.rests;
        day->set_day_position(c.hour);
        sleep->run();
        EXPECT_EQ(hen->resting, c.rests);
        // Running keeps the selector on this leaf for the night; failing lets it go on to the
        // actions.
        EXPECT_EQ(sleep->status, c.rests ? bt::Task::RUNNING : bt::Task::FAILED);
        EXPECT_EQ(hen->get_animation_tree()->get_travel_target(), c.rests ? "Sleep" : "Idle");
        // Frees the hen, and with her the leaf, so the next row starts with a single new animal.
        hen->free();
    }
}

TEST_F(EnsureSleepTest, CancellingWakesTheAnimal) {
    Chicken* hen = animal();
    auto* sleep = leaf<EnsureSleep>(hen);
    day->set_day_position(22.0);
    sleep->run();
    ASSERT_TRUE(hen->resting);
    sleep->cancel();
    // Still night here, so it is the cancel and not the hour that ends the rest.
    EXPECT_FALSE(hen->resting);
    EXPECT_EQ(sleep->status, bt::Task::CANCELLED);
}

class DoActionTest : public AnimalLeavesFixture {};

TEST_F(DoActionTest, HoldTimesAreDrawnWithinTheirSpreadAtEachStart) {
    DoAction exact("wait", 3.0, 0.0);
    for (int i = 0; i < 20; ++i) EXPECT_DOUBLE_EQ(exact.draw_hold_time(), 3.0);
    // The spread reaches both ways from the middle: 8 - 3 = 5 and 8 + 3 = 11.
    DoAction spread("lay", 8.0, 3.0);
    std::set<double> seen;
    for (int i = 0; i < 200; ++i) {
        const double t = spread.draw_hold_time();
        EXPECT_GE(t, 5.0);
        EXPECT_LE(t, 11.0);
        seen.insert(t);
    }
    // Two hundred draws from a continuous range hardly ever repeat, so this catches a time that is
    // drawn once and reused.
    EXPECT_GT(seen.size(), 100u);

    Chicken* hen = animal();
    auto* peek = leaf<DoAction>(hen, "peek", 1.5, 0.5);
    peek->run();
    const double first = peek->get_timer()->get_time_left();
    EXPECT_GE(first, 1.0);
    EXPECT_LE(first, 2.0);
    EXPECT_EQ(hen->get_animation_tree()->get_travel_target(), "Peek");
    // Busy: a run meanwhile draws nothing new.
    peek->run();
    EXPECT_DOUBLE_EQ(peek->get_timer()->get_time_left(), first);
    // The longest draw is 1.5 + 0.5 = 2 seconds, so the timer has run out by now.
    seconds(2.1);
    EXPECT_EQ(peek->status, bt::Task::FAILED) << "only its timer ends it, failing";
}

TEST_F(DoActionTest, PettingNeedsThePlayerWithinTwelvePixelsForTheWholeHold) {
    struct Case {
        const char* what;
        double distance;
        bool holds;
    };
    const Case cases[] = {{"at 12.0", 12.0, true}, {"at 12.01", 12.01, false}, {"close", 4.0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Chicken* hen = animal();
        auto* pet = leaf<DoAction>(hen, "pet", 3.0, 0.0);
        player->set_global_position(hen->get_global_position() + Vector2{c.distance, 0.0});
        pet->run();
        // Starting the hold reports nothing yet: the leaf stays fresh until its timer or a later
        // run ends it. A refusal fails within the same run.
        EXPECT_EQ(pet->status, c.holds ? bt::Task::FRESH : bt::Task::FAILED);
        EXPECT_EQ(!pet->get_timer()->is_stopped(), c.holds);
        EXPECT_EQ(hen->get_animation_tree()->get_travel_target(), c.holds ? "Pet" : "Idle");
        hen->free();
    }

    // The player walking off mid-pet ends it at the next run, its timer stopped.
    Chicken* hen = animal();
    auto* pet = leaf<DoAction>(hen, "pet", 3.0, 0.0);
    player->set_global_position(hen->get_global_position() + Vector2{6.0, 0.0});
    pet->run();
    ASSERT_FALSE(pet->get_timer()->is_stopped());
    player->set_global_position(hen->get_global_position() + Vector2{30.0, 0.0});
    // The distance is checked again on each run of the hold: 30 pixels is beyond 12, so the leaf
    // fails long before its three seconds are up.
    pet->run();
    EXPECT_EQ(pet->status, bt::Task::FAILED);
    EXPECT_TRUE(pet->get_timer()->is_stopped());

    // Without a player the action fails at once.
    registry->player = WeakRef<Node>();
    // A new leaf, because the status of the earlier one is already failed and would prove nothing.
    auto* alone = leaf<DoAction>(hen, "pet", 3.0, 0.0);
    alone->run();
    EXPECT_EQ(alone->status, bt::Task::FAILED);
    EXPECT_TRUE(alone->get_timer()->is_stopped());
}

TEST_F(DoActionTest, AChickOnlyWaitsWhereAHenIsPetted) {
    ChickenBaby* chick = animal<ChickenBaby>();
    chick->born = true;
    auto* pet = leaf<DoAction>(chick, "pet", 3.0, 0.0);
    player->set_global_position(chick->get_global_position() + Vector2{4.0, 0.0});
    // Kept as a copy, so it can be compared after the run to show that petting sent the chick to
    // no new animation.
    const std::string before = chick->get_animation_tree()->get_travel_target();
    pet->run();
    EXPECT_FALSE(pet->get_timer()->is_stopped());
    EXPECT_EQ(chick->get_animation_tree()->get_travel_target(), before);
}

class WalkToTest : public AnimalLeavesFixture {};

TEST_F(WalkToTest, WalksToAPointOfTheYardAndFailsOnArrival) {
    Chicken* hen = animal();
    auto* walk = leaf<WalkTo>(hen);
    walk->run();
    ASSERT_TRUE(hen->has_destination());
    EXPECT_TRUE(walk->navigating);
    EXPECT_TRUE(hen->walk_area.has_point(hen->destination));
    // Copied now because arriving clears the destination, and the distance check below still needs
    // it.
    const Vector2 target = hen->destination;
    // Up to ten seconds at sixty frames each; the limit keeps a hen that cannot arrive from
    // hanging the test.
    for (int i = 0; i < 60 * 10 && hen->has_destination(); ++i) frame();
    EXPECT_FALSE(hen->has_destination());
    EXPECT_LE(hen->get_global_position().distance_to(target), 1.0);
    // Arriving clears the hen's destination, but the leaf notices at its next run, where it fails
    // and drops its own flag.
    walk->run();
    EXPECT_EQ(walk->status, bt::Task::FAILED);
    EXPECT_FALSE(walk->navigating);
}

TEST_F(WalkToTest, FailsOnADestinationSomeoneElseSetAndCancelClearsBoth) {
    Chicken* hen = animal();
    auto* walk = leaf<WalkTo>(hen);
    hen->set_destination(hen->get_global_position() + Vector2{5.0, 0.0});
    walk->run();
    EXPECT_EQ(walk->status, bt::Task::FAILED);
    EXPECT_FALSE(walk->navigating);
    EXPECT_TRUE(hen->has_destination()) << "not its walk to end";

    // With the other walk gone the leaf may choose a point itself, so the cancel that follows has
    // a walk of its own to clear.
    hen->unset_destination();
    walk->run();
    ASSERT_TRUE(walk->navigating);
    walk->cancel();
    EXPECT_FALSE(walk->navigating);
    EXPECT_FALSE(hen->has_destination());
}

TEST_F(WalkToTest, TheTreeChecksTheHourBetweenActions) {
    Chicken* hen = animal();
    bt::Selector* root = hen->get_behavior_tree();
    ASSERT_NE(dynamic_cast<EnsureSleep*>(root->get_child(0)), nullptr);
    root->start();
    EXPECT_EQ(root->current_child, 0u);
    root->run();  // awake at noon: on to the actions
    EXPECT_EQ(root->current_child, 1u);
    // No action succeeds: the one it does ends in a failure that brings the sleep check back.
    for (int i = 0; i < 60 * 20 && root->current_child != 0; ++i) {
        // The tick timer is stopped, so each frame is followed by a run made here. Frames move the
        // hen and her timers on, and the run lets the tree see what has ended.
        frame();
        root->run();
    }
    EXPECT_EQ(root->current_child, 0u);
    day->set_day_position(21.0);
    root->run();
    EXPECT_TRUE(hen->resting);
    // A second run at the same hour shows that the sleeping leaf holds the selector in place and
    // does not let it move on.
    root->run();
    EXPECT_EQ(root->current_child, 0u) << "asleep until the morning";
    EXPECT_EQ(root->status, bt::Task::RUNNING);
}

}  // namespace qm::test
