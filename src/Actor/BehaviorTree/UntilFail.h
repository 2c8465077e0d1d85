#pragma once
#include <string>

#include "Actor/BehaviorTree/Decorator.h"

namespace qm::bt {

// Keeps its sub-task going through its successes and succeeds once it fails.
class UntilFail : public Decorator {
public:
    explicit UntilFail(std::string name = "UntilFail");

    void child_success() override {}
    void child_fail() override { success(); }
};

}  // namespace qm::bt
