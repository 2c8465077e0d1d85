#pragma once
#include <coroutine>
#include <cstdint>
#include <memory>
#include <type_traits>

#include "engine/core/Node.h"

namespace qm {

class TaskWaker;

// A coroutine of game code that waits for signals, seconds and frames, written as one
// readable sequence:
//
//     Task Bed::sleep_sequence() {
//         fader->fade_out();
//         co_await wait_signal(fader->animation_finished);
//         player->set_position(spot);
//         co_await wait_seconds(0.5);
//         fader->fade_in();
//     }
//
// It runs at once up to its first wait. A task belongs to a node: the node it is a member
// function of, or else the first node pointer among its parameters. When that node is
// freed the task is cancelled: it is never resumed, and its frame is destroyed with
// whatever was waking it. A task can wait for another task with `co_await`; a cancelled
// inner task cancels the one waiting for it. The returned handle may be kept to cancel the
// task or ask whether it is done, or dropped.
class Task {
public:
    // Shared between the handle, the wakers and the coroutine; owns the coroutine's frame.
    struct State {
        std::coroutine_handle<> handle;
        const Node* owner = nullptr;
        std::weak_ptr<void> owner_life;
        // Wakes a task that waits for this one when it ends.
        std::unique_ptr<TaskWaker> continuation;
        // Counts the waits, so a waker from an earlier wait cannot resume a later one.
        uint64_t wait_serial = 0;
        bool waiting = false;
        bool running = false;
        bool done = false;
        bool cancelled = false;

        State() = default;
        State(const State&) = delete;
        State& operator=(const State&) = delete;
        ~State();

        bool owner_alive() const { return !owner || !owner_life.expired(); }
        void destroy_frame();
    };

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        template <typename Promise>
        void await_suspend(std::coroutine_handle<Promise> handle) noexcept {
            finish(handle.promise().state.lock());
        }
        void await_resume() const noexcept {}
        static void finish(std::shared_ptr<State> state) noexcept;
    };

    struct promise_type {
        promise_type() = default;
        // The coroutine's parameters (for a member function, the object first): the first
        // node among them owns the task.
        template <typename First, typename... Rest>
        explicit promise_type(First& first, Rest&... rest) {
            bind_owner(first);
            (bind_owner(rest), ...);
        }

        Task get_return_object();
        std::suspend_never initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept;

        // Marks the task as waiting and hands out the waker for this wait.
        TaskWaker begin_wait();
        const Node* owner() const { return owner_; }

        std::weak_ptr<State> state;

    private:
        template <typename T>
        void bind_owner(T& candidate) {
            using U = std::remove_cvref_t<T>;
            if (owner_) return;
            if constexpr (std::is_pointer_v<U>) {
                if constexpr (std::is_base_of_v<Node, std::remove_cv_t<std::remove_pointer_t<U>>>) owner_ = candidate;
            } else if constexpr (std::is_base_of_v<Node, U>) {
                owner_ = &candidate;
            }
        }

        const Node* owner_ = nullptr;
    };

    Task() = default;
    Task(Task&&) noexcept = default;
    Task& operator=(Task&&) noexcept = default;

    // True once the coroutine has run to its end.
    bool is_done() const { return state_ && state_->done; }
    // True while it waits and can still be resumed.
    bool is_waiting() const { return state_ && state_->waiting && !state_->cancelled && state_->owner_alive(); }
    // Stops it for good: it is never resumed, and its frame goes at once unless it is
    // running now (then when it next waits).
    void cancel();

    // Waiting for another task.
    bool await_ready() const noexcept { return !state_ || state_->done || state_->cancelled; }
    void await_suspend(std::coroutine_handle<promise_type> waiting);
    void await_resume() const noexcept {}

private:
    explicit Task(std::shared_ptr<State> state) : state_(std::move(state)) {}

    std::shared_ptr<State> state_;
};

// Resumes a waiting task once. Dropping every waker of a wait without waking cancels the
// task: nothing else keeps its frame.
class TaskWaker {
public:
    TaskWaker(std::shared_ptr<Task::State> state, uint64_t serial) : state_(std::move(state)), serial_(serial) {}

    // Whether waking would resume the task now: the wait is still on, the task was not
    // cancelled and its node is alive.
    bool pending() const;
    // Resumes the task when `pending`; otherwise does nothing.
    void wake() const;
    const Node* owner() const { return state_ ? state_->owner : nullptr; }

private:
    std::shared_ptr<Task::State> state_;
    uint64_t serial_;
};

}  // namespace qm
