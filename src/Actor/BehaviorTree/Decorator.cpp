/*
 * Ticks the first sub-task, then reports running whatever that one did.
 */
#include "Actor/BehaviorTree/Decorator.h"

namespace qm::bt {

void Decorator::run() {
    run_first_task();
    running();
}

}  // namespace qm::bt
