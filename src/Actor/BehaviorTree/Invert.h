#pragma once
#include <string>

#include "Actor/BehaviorTree/Decorator.h"

namespace qm::bt {

// Turns its sub-task's success into failure and its failure into success.
class Invert : public Decorator {
public:
    explicit Invert(std::string name = "Invert");

    void child_success() override { fail(); }
    void child_fail() override { success(); }
};

}  // namespace qm::bt
