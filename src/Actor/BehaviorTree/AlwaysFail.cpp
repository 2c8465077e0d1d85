/*
 * Fails on the same tick, without waiting for the sub-task to finish.
 */
#include "Actor/BehaviorTree/AlwaysFail.h"

namespace qm::bt {

AlwaysFail::AlwaysFail(std::string name) : Task(std::move(name)) {}

void AlwaysFail::run() {
    run_first_task();
    fail();
}

}  // namespace qm::bt
