#pragma once
#include <cstddef>
#include <string>

#include "Actor/BehaviorTree/Task.h"

namespace qm::bt {

// Runs its sub-tasks in order, one a tick: the first failure fails, all succeeding succeeds.
// With `autorun` it goes on to the next sub-task at once and loops without reporting
// success; one pass (a tick, or a report between ticks) runs each sub-task at most once, so
// a loop of sub-tasks that all succeed at once ends the tick instead of spinning.
class Sequence : public Task {
public:
    explicit Sequence(std::string name = "Sequence");

    void run() override;
    void child_success() override;
    void child_fail() override;

    size_t current_child = 0;
    bool autorun = false;

protected:
    void clear_state() override { current_child = 0; }

private:
    // Sub-tasks run (or reported) in the pass under way; 0 outside a pass.
    size_t pass_runs_ = 0;
};

}  // namespace qm::bt
