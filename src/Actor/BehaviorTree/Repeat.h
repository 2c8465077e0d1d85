#pragma once
#include <string>

#include "Actor/BehaviorTree/Task.h"

namespace qm::bt {

// Runs its sub-task again at once after each success until it has succeeded `LIMIT` times,
// then succeeds; a failure ends the repetition (the successes still count toward the next
// one). With `LIMIT` at 0 or below it repeats until the sub-task fails, running it at most
// once a pass (a tick, or a report between ticks): the re-run it owes comes at its next run.
class Repeat : public Task {
public:
    explicit Repeat(std::string name = "Repeat");

    void run() override;
    void child_success() override;
    void child_fail() override;

    int LIMIT = 5;
    int count = 0;
    bool repeating = false;

protected:
    void clear_state() override;

private:
    // Runs the sub-task now, or notes the run as owed when this pass already ran it.
    void rerun();

    bool in_pass_ = false;
    bool ran_in_pass_ = false;
    bool rerun_owed_ = false;
};

}  // namespace qm::bt
