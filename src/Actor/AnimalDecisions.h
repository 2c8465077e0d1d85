#pragma once
#include <vector>

#include "engine/core/Node.h"

namespace qm {

class AnimalLeaf;

// What a farm animal does next: its first leaf (`EnsureSleep`) while it fails, then the other
// leaves in a drawn order, one at a time; a failure of one of those draws a new order and
// goes back to the first leaf, so the animal checks the hour between its actions.
class AnimalDecisions : public Node {
public:
    AnimalDecisions() : Node("BehaviorTree") {}

    // Links the leaves and draws the first order.
    void start();
    // One behaviour tick: runs the current leaf.
    void run();
    void cancel();

    void child_running() {}
    void child_fail(AnimalLeaf* leaf);

    // The leaf that runs at the next tick.
    AnimalLeaf* current() const;

private:
    void shuffle();

    std::vector<AnimalLeaf*> leaves_;
    std::vector<size_t> order_;
    size_t idx_ = 0;
    // Whether the sleep check is current (else the ordered actions are).
    bool checking_sleep_ = true;
};

}  // namespace qm
