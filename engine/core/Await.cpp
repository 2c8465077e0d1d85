/*
 * Suspends a task until a node has been processing for a given time. await_suspend hands the
 * task's waker to a WaitJob on the node's FrameRunner, and the job wakes the task once the time is
 * used up.
 */
#include "engine/core/Await.h"

#include <memory>
#include <string>

#include "engine/core/FrameJob.h"
#include "engine/core/FrameRunner.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/TimeSlack.h"

namespace qm {

namespace {
// Counts a wait down in the frames in which its node processes, then wakes the task.
class WaitJob : public FrameJob {
public:
    WaitJob(TaskWaker waker, const Node* node, double seconds)
        : waker_(std::move(waker)), node_(node), node_life_(node_lifetime(node)), time_left_(seconds) {}

    bool advance(double delta) override {
        // The lifetime is tested before node_ is read, since node_ is a bare pointer that does not
        // keep the node alive.
        if (node_life_.expired() || !waker_.pending()) return false;
        if (!node_->can_process()) return true;
        time_left_ -= delta;
        // Ten steps of 0.1 taken from 1.0 leave a tiny remainder above 0; the slack keeps that
        // from costing one more frame.
        if (time_left_ > kTimeSlack) return true;
        waker_.wake();
        return false;
    }

private:
    TaskWaker waker_;
    const Node* node_;
    std::weak_ptr<void> node_life_;
    double time_left_;
};
}  // namespace

void SecondsAwaiter::await_suspend(std::coroutine_handle<Task::promise_type> handle) {
    TaskWaker waker = handle.promise().begin_wait();
    // A node given to the wait comes before the task's owner, so its pausing and its end govern
    // the wait.
    const Node* node = node_ ? node_ : handle.promise().owner();
    // Without a node or a tree nothing could ever wake it: dropping the waker cancels it.
    if (!node) {
        Log::error("wait_seconds: the task belongs to no node, so give the wait one");
        return;
    }
    FrameRunner* runner = FrameRunner::for_node(node);
    if (!runner) {
        Log::error("wait_seconds: there is no scene tree to count the time in");
        return;
    }
    runner->add(std::make_shared<WaitJob>(std::move(waker), node, seconds_));
}

SecondsAwaiter wait_seconds(const Node* node, double seconds) { return SecondsAwaiter(node, seconds); }

SecondsAwaiter wait_seconds(double seconds) { return SecondsAwaiter(nullptr, seconds); }

// With 0 seconds the job wakes the task the first time it advances while the node can process.
SecondsAwaiter next_frame(const Node* node) { return SecondsAwaiter(node, 0.0); }

SecondsAwaiter next_frame() { return SecondsAwaiter(nullptr, 0.0); }

}  // namespace qm
