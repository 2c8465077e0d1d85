#pragma once
#include <string>

#include "Actor/BehaviorTree/Decorator.h"

namespace qm::bt {

// Keeps its sub-task going through its failures and succeeds once it succeeds.
class UntilSuccess : public Decorator {
public:
    explicit UntilSuccess(std::string name = "UntilSuccess");

    void child_success() override { success(); }
    void child_fail() override {}
};

}  // namespace qm::bt
