#pragma once
#include <string>

#include "Actor/BehaviorTree/Task.h"

namespace qm::bt {

// A task over one sub-task (its first): a tick runs that one and reports running; the
// subclass decides what the sub-task's results become.
class Decorator : public Task {
public:
    explicit Decorator(std::string name) : Task(std::move(name)) {}

    void run() override;
};

}  // namespace qm::bt
