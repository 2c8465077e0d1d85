/*
 * Ticks the current sub-task; a failure before the last just moves the index on, so the next one
 * waits for the next run().
 */
#include "Actor/BehaviorTree/Selector.h"

namespace qm::bt {

Selector::Selector(std::string name) : Task(std::move(name)) {}

void Selector::run() {
    if (current_child < task_count()) task(current_child)->run();
    running();
}

void Selector::child_success() {
    current_child = 0;
    success();
}

void Selector::child_fail() {
    if (++current_child < task_count()) return;
    current_child = 0;
    fail();
}

}  // namespace qm::bt
