/*
 * Constructs the decorator that drops a sub-task's failures and passes on its success.
 */
#include "Actor/BehaviorTree/UntilSuccess.h"

namespace qm::bt {

UntilSuccess::UntilSuccess(std::string name) : Decorator(std::move(name)) {}

}  // namespace qm::bt
