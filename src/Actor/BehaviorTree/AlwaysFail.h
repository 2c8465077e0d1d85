#pragma once
#include <string>

#include "Actor/BehaviorTree/Task.h"

namespace qm::bt {

// Runs its sub-task, if any, and fails whatever that one says.
class AlwaysFail : public Task {
public:
    explicit AlwaysFail(std::string name = "AlwaysFail");

    void run() override;
    void child_success() override {}
    void child_fail() override {}
};

}  // namespace qm::bt
