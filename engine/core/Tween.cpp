/*
 * Builds a list of steps from added tweeners and plays it as a job of a frame runner. Each call to
 * `advance` spends the frame's scaled time on the current step and carries what is left into the
 * following steps and loops, until the time is used up or the tween ends. Callbacks may pause,
 * stop or kill the tween in the middle of a step, so its state is checked again after each
 * tweener.
 */
#include "engine/core/Tween.h"

#include <algorithm>

#include "engine/core/FrameRunner.h"
#include "engine/core/Log.h"
#include "engine/core/SceneTree.h"

namespace qm {

Tween::Tween(Node* bound) : bound_(bound) {
    if (bound) bound_life_ = node_lifetime(bound);
}

Tween::~Tween() = default;

std::shared_ptr<Tween> Tween::create(Node* bound) {
    std::shared_ptr<Tween> tween(new Tween(bound));
    FrameRunner* runner = bound ? FrameRunner::for_node(bound) : nullptr;
    if (!runner) {
        Log::error(bound ? "Tween: there is no scene tree to run it in" : "Tween: made without a node to bind it to");
        // The caller still gets a usable object, but `play` can't start it and `advance` returns
        // false.
        tween->dead_ = true;
        return tween;
    }
    tween->tree_ = runner->tree();
    runner->add(tween);
    return tween;
}

CallbackTweener& Tween::tween_callback(std::function<void()> callback) {
    return add(std::make_unique<CallbackTweener>(this, std::move(callback)));
}

IntervalTweener& Tween::tween_interval(double seconds) { return add(std::make_unique<IntervalTweener>(this, seconds)); }

Tween& Tween::parallel() {
    join_next_ = true;
    return *this;
}

Tween& Tween::chain() {
    chain_next_ = true;
    return *this;
}

Tween& Tween::set_parallel(bool parallel) {
    parallel_mode_ = parallel;
    return *this;
}

Tween& Tween::set_loops(int loops) {
    // A negative count becomes 0 and so repeats forever.
    loops_ = std::max(0, loops);
    return *this;
}

Tween& Tween::set_trans(TransitionType trans) {
    trans_ = trans;
    return *this;
}

Tween& Tween::set_ease(EaseType ease) {
    ease_ = ease;
    return *this;
}

Tween& Tween::set_pause_mode(TweenPauseMode mode) {
    pause_mode_ = mode;
    return *this;
}

Tween& Tween::set_speed_scale(double scale) {
    speed_scale_ = std::max(0.0, scale);
    return *this;
}

void Tween::place(std::unique_ptr<Tweener> tweener) {
    // The first tweener opens a step in any case, and `chain` wins over both `parallel` and
    // parallel mode; the two one-time flags are then used up.
    const bool join = !steps_.empty() && !chain_next_ && (join_next_ || parallel_mode_);
    if (!join) steps_.emplace_back();
    steps_.back().push_back(std::move(tweener));
    join_next_ = false;
    chain_next_ = false;
}

void Tween::play() {
    if (!dead_) running_ = true;
}

void Tween::pause() { running_ = false; }

void Tween::stop() {
    running_ = false;
    // After a callback calls `stop` and then `play`, `running_` is true again; only this count
    // tells `advance` that its position was reset.
    ++restarts_;
    for (size_t i = 0; i < steps_.size(); ++i) reset_step(i);
    current_step_ = 0;
    loops_done_ = 0;
    total_time_ = 0.0;
    loop_time_ = 0.0;
}

void Tween::kill() {
    stop();
    dead_ = true;
}

void Tween::reset_step(size_t step) {
    for (auto& tweener : steps_[step]) tweener->reset();
}

bool Tween::can_run() const {
    switch (pause_mode_) {
        case TweenPauseMode::Bound: return bound_->can_process();
        case TweenPauseMode::Stop: return !tree_ || !tree_->is_paused();
        case TweenPauseMode::Process: return true;
    }
    return true;
}

bool Tween::advance(double delta) {
    if (dead_) return false;
    // Must come before `can_run`, which dereferences the bound node.
    if (bound_life_.expired()) {
        kill();
        return false;
    }
    if (!running_ || !can_run()) return true;
    if (steps_.empty()) {
        Log::error("Tween: started with nothing to animate");
        kill();
        return false;
    }
    double left = delta * speed_scale_;
    total_time_ += left;
    const uint64_t restarts = restarts_;
    while (true) {
        // Each tweener of the step gets the whole time; what the step leaves over is what
        // its last tweener to finish did not use.
        bool active = false;
        double unused = left;
        for (size_t i = 0; i < steps_[current_step_].size(); ++i) {
            double remaining = left;
            // `step` stands on the left of the `||` so that it runs even when an earlier tweener
            // is already active.
            active = steps_[current_step_][i]->step(remaining) || active;
            // With 0.5 to spend and tweeners leaving 0.2 and 0.3, the step used 0.3 and passes 0.2
            // on.
            unused = std::min(unused, remaining);
            if (!running_ || dead_ || restarts_ != restarts) return !dead_;  // a callback stopped it
        }
        loop_time_ += active ? left : left - unused;
        if (active) return true;
        left = unused;
        if (++current_step_ < steps_.size()) {
            reset_step(current_step_);
            continue;
        }
        ++loops_done_;
        if (loops_ > 0 && loops_done_ >= loops_) {
            running_ = false;
            // Set before emitting, so handlers of `finished` already see the tween as no longer
            // valid.
            dead_ = true;
            finished.emit();
            return false;
        }
        // Without this, a loop that uses no time would never reduce `left` and this call would not
        // return.
        if (loops_ == 0 && loop_time_ <= 0.0) {
            Log::error("Tween: an endless loop that takes no time was stopped");
            kill();
            return false;
        }
        current_step_ = 0;
        loop_time_ = 0.0;
        reset_step(0);
    }
}

}  // namespace qm
