/*
 * With `LIMIT` 4, three successes pass and the fourth fails; that or a sub-task failure restarts
 * the count.
 */
#include "Actor/BehaviorTree/Limit.h"

namespace qm::bt {

Limit::Limit(std::string name) : Decorator(std::move(name)) {}

void Limit::child_success() {
    if (++count >= LIMIT) {
        count = 0;
        fail();
    } else {
        success();
    }
}

void Limit::child_fail() {
    count = 0;
    fail();
}

}  // namespace qm::bt
