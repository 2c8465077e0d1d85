#pragma once
#include "engine/core/Signal.h"

namespace qm {

// A one-shot countdown owned by the tree; emits `timeout` once and is dropped.
class SceneTreeTimer {
public:
    SceneTreeTimer(double seconds, bool process_always, bool ignore_time_scale)
        : time_left_(seconds), process_always_(process_always), ignore_time_scale_(ignore_time_scale) {}

    double get_time_left() const { return time_left_; }
    void set_time_left(double seconds) { time_left_ = seconds; }
    bool processes_always() const { return process_always_; }
    bool ignores_time_scale() const { return ignore_time_scale_; }
    bool is_done() const { return done_; }
    // Stops it without emitting.
    void cancel() { done_ = true; }

    Signal<> timeout;

private:
    friend class SceneTree;
    double time_left_;
    bool process_always_;
    bool ignore_time_scale_;
    bool done_ = false;
};

}  // namespace qm
