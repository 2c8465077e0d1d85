#pragma once
#include <coroutine>
#include <optional>
#include <tuple>
#include <type_traits>

#include "engine/core/Signal.h"
#include "engine/core/Task.h"

namespace qm {

class Node;

// The waits of a `Task`. Each is cancelled with the task's node; a wait given a node of
// its own also ends with that node.

// Goes on when the signal is next emitted, with its arguments: nothing for a signal
// without arguments, the value for one, a tuple for more. When the signal goes away first
// the task is cancelled.
template <typename... Args>
class SignalAwaiter {
public:
    using Values = std::tuple<std::decay_t<Args>...>;

    explicit SignalAwaiter(Signal<Args...>& signal) : signal_(signal) {}

    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Task::promise_type> handle) {
        const TaskWaker waker = handle.promise().begin_wait();
        auto on_emit = [this, waker](Args... args) {
            if (!waker.pending()) return;  // the frame that holds this awaiter may be gone
            values_.emplace(args...);
            waker.wake();
        };
        if (const Node* owner = handle.promise().owner()) {
            signal_.connect(owner, std::move(on_emit), CONNECT_ONE_SHOT);
        } else {
            signal_.connect(std::move(on_emit), CONNECT_ONE_SHOT);
        }
    }
    auto await_resume() {
        if constexpr (sizeof...(Args) == 1) {
            return std::get<0>(std::move(*values_));
        } else if constexpr (sizeof...(Args) > 1) {
            return std::move(*values_);
        }
    }

private:
    Signal<Args...>& signal_;
    std::optional<Values> values_;
};

// Goes on after `seconds` of game time in which the node processed (a paused node's wait
// stands still), counted from the next frame; 0 waits for the next frame.
class SecondsAwaiter {
public:
    SecondsAwaiter(const Node* node, double seconds) : node_(node), seconds_(seconds) {}

    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Task::promise_type> handle);
    void await_resume() const noexcept {}

private:
    const Node* node_;
    double seconds_;
};

template <typename... Args>
SignalAwaiter<Args...> wait_signal(Signal<Args...>& signal) {
    return SignalAwaiter<Args...>(signal);
}

// Seconds of the node's processing time; without a node, of the task's own node.
SecondsAwaiter wait_seconds(const Node* node, double seconds);
SecondsAwaiter wait_seconds(double seconds);

// The start of the next frame in which the node processes; without a node, the task's own.
SecondsAwaiter next_frame(const Node* node);
SecondsAwaiter next_frame();

}  // namespace qm
