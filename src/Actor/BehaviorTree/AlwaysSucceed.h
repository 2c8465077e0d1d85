#pragma once
#include <string>

#include "Actor/BehaviorTree/Task.h"

namespace qm::bt {

// Runs its sub-task, if any, and succeeds whatever that one says.
class AlwaysSucceed : public Task {
public:
    explicit AlwaysSucceed(std::string name = "AlwaysSucceed");

    void run() override;
    void child_success() override {}
    void child_fail() override {}
};

}  // namespace qm::bt
