#pragma once
#include <cstddef>
#include <string>

#include "Actor/BehaviorTree/Task.h"

namespace qm::bt {

// Tries its sub-tasks in order, one a tick: the first success succeeds, all failing fails.
class Selector : public Task {
public:
    explicit Selector(std::string name = "Selector");

    void run() override;
    void child_success() override;
    void child_fail() override;

    size_t current_child = 0;

protected:
    void clear_state() override { current_child = 0; }
};

}  // namespace qm::bt
