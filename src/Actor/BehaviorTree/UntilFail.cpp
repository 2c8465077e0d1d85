/*
 * Constructs the decorator that turns a sub-task's failure into its own success.
 */
#include "Actor/BehaviorTree/UntilFail.h"

namespace qm::bt {

UntilFail::UntilFail(std::string name) : Decorator(std::move(name)) {}

}  // namespace qm::bt
