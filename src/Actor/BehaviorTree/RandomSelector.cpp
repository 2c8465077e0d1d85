/*
 * Ticks one sub-task per run, in the order held by `sequence`. A failure moves on to the next; a
 * success or the last failure draws a new order before reporting.
 */
#include "Actor/BehaviorTree/RandomSelector.h"

namespace qm::bt {

RandomSelector::RandomSelector(std::string name) : Task(std::move(name)) {}

void RandomSelector::run() {
    if (sequence.idx < sequence.size()) task(sequence.current())->run();
    running();
}

void RandomSelector::child_success() {
    sequence.draw(task_count());
    success();
}

void RandomSelector::child_fail() {
    if (++sequence.idx < sequence.size()) return;
    sequence.draw(task_count());
    fail();
}

}  // namespace qm::bt
