#pragma once
#include <string>

#include "Actor/BehaviorTree/ShuffledOrder.h"
#include "Actor/BehaviorTree/Task.h"

namespace qm::bt {

// A selector over its sub-tasks in a random order, drawn again at each result of its own,
// at `start()` and at `cancel()`. It has no order before its first start.
class RandomSelector : public Task {
public:
    explicit RandomSelector(std::string name = "RandomSelector");

    void run() override;
    void child_success() override;
    void child_fail() override;

    ShuffledOrder sequence;

protected:
    void clear_state() override { sequence.draw(task_count()); }
};

}  // namespace qm::bt
