/*
 * Ticks one sub-task at a time in a shuffled order, moves on at a success and reports its own
 * result at the last success or the first failure.
 */
#include "Actor/BehaviorTree/RandomSequence.h"

namespace qm::bt {

RandomSequence::RandomSequence(std::string name) : Task(std::move(name)) {}

void RandomSequence::_enter_tree() {
    Task::_enter_tree();
    sequence.draw(task_count());
}

void RandomSequence::run() {
    if (sequence.idx < sequence.size()) task(sequence.current())->run();
    running();
}

void RandomSequence::child_success() {
    if (++sequence.idx < sequence.size()) return;
    // Drawn before the report, so a parent that runs this task again from inside success() starts
    // on the new order.
    sequence.draw(task_count());
    success();
}

void RandomSequence::child_fail() {
    sequence.draw(task_count());
    fail();
}

}  // namespace qm::bt
