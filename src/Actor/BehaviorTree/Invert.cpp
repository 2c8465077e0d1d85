/*
 * Only passes the name on; the header's two child callbacks swap the results.
 */
#include "Actor/BehaviorTree/Invert.h"

namespace qm::bt {

Invert::Invert(std::string name) : Decorator(std::move(name)) {}

}  // namespace qm::bt
