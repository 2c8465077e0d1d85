#pragma once
#include <string>

#include "Actor/BehaviorTree/ShuffledOrder.h"
#include "Actor/BehaviorTree/Task.h"

namespace qm::bt {

// A sequence over its sub-tasks in a random order, drawn on entering the tree and at each
// result of its own. `start()` and `cancel()` go back to the start of the same order.
class RandomSequence : public Task {
public:
    explicit RandomSequence(std::string name = "RandomSequence");

    void _enter_tree() override;
    void run() override;
    void child_success() override;
    void child_fail() override;

    ShuffledOrder sequence;

protected:
    void clear_state() override { sequence.idx = 0; }
};

}  // namespace qm::bt
