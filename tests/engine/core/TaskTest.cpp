/*
 * Checks coroutine tasks that wait on a scene tree's clock or on a signal, and what cancels them.
 * Small coroutines write their progress through a pointer, so a test steps the tree a counted
 * number of frames and reads how far each one got. Their bodies make no use of `owner`, yet
 * pausing or freeing that node rules the wait, so the parameter alone ties a task to its node.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Await.h"
#include "engine/core/SceneTree.h"

using namespace qm;

namespace {
constexpr double kFrame = 1.0 / 60.0;

// `guard` lives in the coroutine's frame, so its expiry tells that the frame is gone.
Task wait_seconds_then(Node* owner, double seconds, int* stage, std::shared_ptr<int> guard) {
    (void)owner;
    (void)guard;
    *stage = 1;
    co_await wait_seconds(seconds);
    *stage = 2;
    co_await next_frame();
    *stage = 3;
}

Task wait_signal_then(Node* owner, Signal<int>* signal, int* got, std::shared_ptr<int> guard) {
    (void)owner;
    (void)guard;
    *got = co_await wait_signal(*signal);
}

Task inner_wait(Node* owner, double seconds) {
    (void)owner;
    co_await wait_seconds(seconds);
}

// The two waits hang on different nodes, so a test can free the inner one's node while the outer
// one's lives on.
Task outer_wait(Node* owner, Node* inner_owner, int* stage) {
    (void)owner;
    *stage = 1;
    co_await inner_wait(inner_owner, 0.1);
    *stage = 2;
}

void frames(SceneTree& tree, int n) {
    for (int i = 0; i < n; ++i) tree.step(kFrame);
}
}  // namespace

TEST(Task, WaitsSecondsCountedFromTheNextFrameThenAFrame) {
    SceneTree tree;
    Node* n = tree.get_root()->add_child(std::make_unique<Node>("N"));
    int stage = 0;
    auto guard = std::make_shared<int>(0);
    std::weak_ptr<int> frame_alive = guard;
    // Moving the guard in leaves no strong reference here; a copy kept by the test would stop
    // `frame_alive` from ever expiring.
    Task task = wait_seconds_then(n, 0.5, &stage, std::move(guard));
    EXPECT_EQ(stage, 1);  // runs at once up to its first wait
    // 0.5 s is 30 frames of 1/60 s, so after 29 the wait must still hold.
    frames(tree, 29);
    EXPECT_EQ(stage, 1);
    frames(tree, 1);
    EXPECT_EQ(stage, 2);
    frames(tree, 1);
    EXPECT_EQ(stage, 3);
    EXPECT_TRUE(task.is_done());
    task = Task();
    EXPECT_TRUE(frame_alive.expired());
}

TEST(Task, APausedNodesWaitStandsStill) {
    SceneTree tree;
    Node* n = tree.get_root()->add_child(std::make_unique<Node>("N"));
    int stage = 0;
    Task task = wait_seconds_then(n, 0.25, &stage, nullptr);
    tree.set_paused(true);
    // 60 frames make a full second, four times the 0.25 s wait, so any time counted during the
    // pause would show.
    frames(tree, 60);
    EXPECT_EQ(stage, 1);
    tree.set_paused(false);
    frames(tree, 15);
    EXPECT_EQ(stage, 2);
}

TEST(Task, FreeingTheNodeCancelsATimedWaitAndDropsItsFrame) {
    SceneTree tree;
    Node* n = tree.get_root()->add_child(std::make_unique<Node>("N"));
    int stage = 0;
    auto guard = std::make_shared<int>(0);
    std::weak_ptr<int> frame_alive = guard;
    wait_seconds_then(n, 0.1, &stage, std::move(guard));  // the handle is dropped
    // Two frames, about 0.03 s, leave the 0.1 s wait pending when the node goes.
    frames(tree, 2);
    n->queue_free();
    frames(tree, 30);
    EXPECT_EQ(stage, 1);
    EXPECT_TRUE(frame_alive.expired());
}

TEST(Task, FreeingTheNodeCancelsASignalWait) {
    SceneTree tree;
    Node* n = tree.get_root()->add_child(std::make_unique<Node>("N"));
    Signal<int> signal;
    int got = 0;
    auto guard = std::make_shared<int>(0);
    std::weak_ptr<int> frame_alive = guard;
    Task task = wait_signal_then(n, &signal, &got, std::move(guard));
    EXPECT_TRUE(task.is_waiting());
    n->free();
    // The wait ends within free() itself, with no frame stepped, so the emit below finds nothing
    // to resume.
    EXPECT_FALSE(task.is_waiting());
    signal.emit(7);
    EXPECT_EQ(got, 0);
    task = Task();
    EXPECT_TRUE(frame_alive.expired());

    // Without the free, the value of the signal comes through.
    Node* m = tree.get_root()->add_child(std::make_unique<Node>("M"));
    Task second = wait_signal_then(m, &signal, &got, nullptr);
    // The coroutine resumes inside emit(): `got` is read with no frame in between.
    signal.emit(42);
    EXPECT_EQ(got, 42);
    EXPECT_TRUE(second.is_done());
}

TEST(Task, CancelStopsAWaitAndAFreedInnerTaskCancelsTheOuter) {
    SceneTree tree;
    Node* outer_owner = tree.get_root()->add_child(std::make_unique<Node>("Outer"));
    Node* inner_owner = tree.get_root()->add_child(std::make_unique<Node>("Inner"));
    int stage = 0;
    Task outer = outer_wait(outer_owner, inner_owner, &stage);
    EXPECT_EQ(stage, 1);
    inner_owner->free();
    // The inner wait is 6 frames long, so 30 would bring the outer task to stage 2 if a cancelled
    // inner task counted as a finished one.
    frames(tree, 30);
    EXPECT_EQ(stage, 1);

    int other = 0;
    Task cancelled = wait_seconds_then(outer_owner, 0.05, &other, nullptr);
    cancelled.cancel();
    frames(tree, 30);
    EXPECT_EQ(other, 1);
    // is_done() stays false after a cancel, which tells a run cut short from a complete one.
    EXPECT_FALSE(cancelled.is_done());
}
