/*
 * Ticks the sub-tasks in order, then reports running; their reports meet in `num_results`, which
 * is cleared before a final result goes up.
 */
#include "Actor/BehaviorTree/Parallel.h"

namespace qm::bt {

Parallel::Parallel(std::string name) : Task(std::move(name)) {}

void Parallel::run() {
    for (size_t i = 0; i < task_count(); ++i) task(i)->run();
    running();
}

// With three sub-tasks the third report returns true. SEQUENCE failures never get here, so its
// full count is all successes.
bool Parallel::count_report() {
    if (++num_results < task_count()) return false;
    num_results = 0;
    return true;
}

void Parallel::child_success() {
    if (policy == SELECTOR) {
        num_results = 0;
        success();
    } else if (count_report()) {
        success();
    }
}

void Parallel::child_fail() {
    if (policy == SEQUENCE) {
        num_results = 0;
        fail();
    } else if (count_report()) {
        fail();
    }
}

}  // namespace qm::bt
