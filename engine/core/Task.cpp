/*
 * Runs the life cycle of a coroutine: creates its shared state, hands out a waker for each wait,
 * resumes the frame through that waker and, at the end, wakes the task that awaited it. The
 * promise holds its state weakly, so handles and wakers decide how long the frame lives, and the
 * last one to go destroys it.
 */
#include "engine/core/Task.h"

#include <exception>

#include "engine/core/Log.h"

namespace qm {

Task::State::~State() { destroy_frame(); }

void Task::State::destroy_frame() {
    if (!handle) return;
    std::coroutine_handle<> frame = handle;
    // Cleared before the frame is destroyed, so a destructor in the frame that leads back here
    // finds no handle and returns.
    handle = nullptr;
    waiting = false;
    frame.destroy();
}

void Task::FinalAwaiter::finish(std::shared_ptr<State> state) noexcept {
    if (!state) return;
    state->done = true;
    state->running = false;
    state->waiting = false;
    if (state->continuation) {
        const std::unique_ptr<TaskWaker> next = std::move(state->continuation);
        next->wake();
    }
}

Task Task::promise_type::get_return_object() {
    auto shared = std::make_shared<State>();
    shared->handle = std::coroutine_handle<promise_type>::from_promise(*this);
    shared->owner = owner_;
    if (owner_) shared->owner_life = node_lifetime(owner_);
    shared->running = true;
    state = shared;
    return Task(std::move(shared));
}

void Task::promise_type::unhandled_exception() noexcept {
    Log::error("Task: an exception left a coroutine");
    std::terminate();
}

TaskWaker Task::promise_type::begin_wait() {
    std::shared_ptr<State> shared = state.lock();
    if (!shared) return TaskWaker(nullptr, 0);
    shared->running = false;
    shared->waiting = true;
    // The first wait gets serial 1 and the second 2, so a leftover waker with serial 1 fails
    // `pending` during the second.
    return TaskWaker(shared, ++shared->wait_serial);
}

void Task::cancel() {
    if (!state_) return;
    state_->cancelled = true;
    // A running frame can't be destroyed from within, so then only the flag is set, which makes
    // `pending` false for every waker.
    if (!state_->running) {
        state_->destroy_frame();
        state_->continuation.reset();  // whoever waited for it is cancelled too
    }
}

void Task::await_suspend(std::coroutine_handle<promise_type> waiting) {
    TaskWaker waker = waiting.promise().begin_wait();
    // The inner task now keeps the waiting one, not the other way round.
    std::shared_ptr<State> inner = std::move(state_);
    // Returning here drops the waker, and with it the waiting task's frame if nothing else holds
    // its state.
    if (inner->cancelled || !inner->handle) return;
    inner->continuation = std::make_unique<TaskWaker>(std::move(waker));
}

bool TaskWaker::pending() const {
    return state_ && state_->handle && state_->waiting && state_->wait_serial == serial_ && !state_->cancelled &&
           state_->owner_alive();
}

void TaskWaker::wake() const {
    if (!pending()) return;
    // The waker may go while the task runs (its signal slot or job is dropped), so the
    // state is held here.
    const std::shared_ptr<Task::State> state = state_;
    state->waiting = false;
    state->running = true;
    state->handle.resume();
}

}  // namespace qm
