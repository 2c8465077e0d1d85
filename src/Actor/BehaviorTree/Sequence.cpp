#include "Actor/BehaviorTree/Sequence.h"

namespace qm::bt {

Sequence::Sequence(std::string name) : Task(std::move(name)) {}

void Sequence::run() {
    if (current_child < task_count()) {
        pass_runs_ = 1;
        task(current_child)->run();
        pass_runs_ = 0;
    }
    running();
}

void Sequence::child_success() {
    ++current_child;
    if (current_child >= task_count()) {
        current_child = 0;
        if (!autorun) {
            success();
            return;
        }
    }
    if (!autorun) return;
    // A report between ticks opens a pass of its own, the reporting sub-task counted in it.
    const bool opens_pass = pass_runs_ == 0;
    if (opens_pass) pass_runs_ = 1;
    if (pass_runs_ < task_count()) {
        ++pass_runs_;
        task(current_child)->run();
    }
    if (opens_pass) pass_runs_ = 0;
}

void Sequence::child_fail() {
    current_child = 0;
    fail();
}

}  // namespace qm::bt
