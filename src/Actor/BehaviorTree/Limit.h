#pragma once
#include <string>

#include "Actor/BehaviorTree/Decorator.h"

namespace qm::bt {

// Lets its sub-task succeed up to `LIMIT` - 1 times in a row; the `LIMIT`-th success in a
// row becomes a failure.
class Limit : public Decorator {
public:
    explicit Limit(std::string name = "Limit");

    void child_success() override;
    void child_fail() override;

    int LIMIT = 4;
    int count = 0;

protected:
    void clear_state() override { count = 0; }
};

}  // namespace qm::bt
