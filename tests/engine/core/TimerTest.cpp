/*
 * Checks when a timer node fires, how it restarts, and which pauses and which kind of step drive
 * it. A rig owns a tree with one timer in it and counts the timeouts while a test steps the tree
 * by hand.
 */
#include <gtest/gtest.h>

#include "engine/core/SceneTree.h"
#include "engine/core/Timer.h"

using namespace qm;

namespace {
constexpr double kFrame = 1.0 / 60.0;

struct TimerRig {
    SceneTree tree;
    Timer* timer;
    int timeouts = 0;

    TimerRig(double wait, bool one_shot) {
        timer = tree.get_root()->add_child(std::make_unique<Timer>("T", wait, one_shot));
        // The handler captures `this`, so a rig must stay where it was built.
        timer->timeout.connect([this] { ++timeouts; });
    }
    void frames(int n, double delta = kFrame) {
        for (int i = 0; i < n; ++i) tree.step(delta);
    }
};
}  // namespace

TEST(Timer, OneShotFiresOnceOnTheFrameItsTimeRunsOut) {
    TimerRig s(0.5, true);
    EXPECT_TRUE(s.timer->is_stopped());
    s.timer->start();
    EXPECT_DOUBLE_EQ(s.timer->get_time_left(), 0.5);
    s.frames(29);
    EXPECT_EQ(s.timeouts, 0);
    // 29 of the 30 frames have passed, which leaves one frame's worth of time.
    EXPECT_NEAR(s.timer->get_time_left(), 1.0 / 60.0, 1e-9);
    s.frames(1);
    EXPECT_EQ(s.timeouts, 1);
    EXPECT_TRUE(s.timer->is_stopped());
    s.frames(60);
    EXPECT_EQ(s.timeouts, 1);
}

TEST(Timer, RepeatingKeepsItsRhythmAndALongFrameFiresOnce) {
    TimerRig s(0.25, false);
    s.timer->start();
    s.frames(60);
    // One second holds four periods of 0.25 s.
    EXPECT_EQ(s.timeouts, 4);
    EXPECT_FALSE(s.timer->is_stopped());
    s.frames(1, 1.1);  // a stalled frame of four and a bit periods
    EXPECT_EQ(s.timeouts, 5);
    // The stall covers four periods and 0.1 s of a fifth: one timeout is sent, but the rhythm is
    // kept, so 0.25 - 0.1 = 0.15 s remain.
    EXPECT_NEAR(s.timer->get_time_left(), 0.15, 1e-9);
    s.timer->stop();
    EXPECT_TRUE(s.timer->is_stopped());
    s.frames(60);
    EXPECT_EQ(s.timeouts, 5);
}

TEST(Timer, StartWithSecondsAutostartAndBadWaitTimes) {
    TimerRig s(1.0, true);
    s.timer->start(0.1);
    EXPECT_DOUBLE_EQ(s.timer->get_wait_time(), 0.1);
    s.frames(6);
    EXPECT_EQ(s.timeouts, 1);
    s.timer->set_wait_time(-1.0);  // refused
    EXPECT_DOUBLE_EQ(s.timer->get_wait_time(), 0.1);

    auto made = std::make_unique<Timer>("Auto", 0.05, true);
    // Set before the timer joins the tree, since entering the tree is what starts it.
    made->set_autostart(true);
    Timer* autostarted = s.tree.get_root()->add_child(std::move(made));
    EXPECT_FALSE(autostarted->is_stopped());
}

TEST(Timer, FollowsTheTreePauseAndItsOwnPause) {
    TimerRig s(0.5, true);
    s.timer->start();
    s.tree.set_paused(true);
    s.frames(60);
    EXPECT_DOUBLE_EQ(s.timer->get_time_left(), 0.5);
    // From here the timer counts although the tree is still paused; its 0.5 s pass in 30 frames.
    s.timer->set_process_mode(ProcessMode::Always);
    s.frames(30);
    EXPECT_EQ(s.timeouts, 1);

    s.tree.set_paused(false);
    s.timer->start();
    // The timer's own pause holds even in the Always mode set above.
    s.timer->set_paused(true);
    s.frames(60);
    EXPECT_DOUBLE_EQ(s.timer->get_time_left(), 0.5);
}

TEST(Timer, PhysicsCallbackCountsInThePhysicsStep) {
    TimerRig s(0.5, true);
    s.timer->set_process_callback(Timer::ProcessCallback::Physics);
    s.timer->start();
    // Only physics steps run here, so the timeout cannot come from tree.step().
    for (int i = 0; i < 30; ++i) s.tree.physics_frame(kFrame);
    EXPECT_EQ(s.timeouts, 1);
}
