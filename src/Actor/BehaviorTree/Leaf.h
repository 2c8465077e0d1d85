#pragma once
#include <string>

#include "Actor/BehaviorTree/Task.h"

namespace qm::bt {

// A task without sub-tasks: the end of a branch that does the actual work.
class Leaf : public Task {
public:
    explicit Leaf(std::string name = "Leaf");

    // A leaf has nothing below it to link: it only becomes fresh.
    void start() override;
    // Debug builds show what the leaf does on the blackboard's debug label, when it has one.
    void debug_label(const std::string& text) const;
};

}  // namespace qm::bt
