/*
 * Succeeds on the same tick, without waiting for the sub-task to finish.
 */
#include "Actor/BehaviorTree/AlwaysSucceed.h"

namespace qm::bt {

AlwaysSucceed::AlwaysSucceed(std::string name) : Task(std::move(name)) {}

void AlwaysSucceed::run() {
    run_first_task();
    success();
}

}  // namespace qm::bt
