#pragma once
#include "engine/core/Node.h"

namespace qm {

class AnimalDecisions;
class FarmAnimal;

// A leaf of a farm animal's decisions: it is run once a behaviour tick while it is the
// current one, and reports running or failure to the decisions above it, at once or later
// from its own timer. Cancelling clears what it set on the animal.
class AnimalLeaf : public Node {
public:
    enum Status { FRESH, RUNNING, FAILED, SUCCEEDED, CANCELLED };

    explicit AnimalLeaf(std::string name) : Node(std::move(name)) {}

    void start() { status = FRESH; }
    virtual void run() = 0;
    virtual void cancel();

    Status status = FRESH;
    AnimalDecisions* control = nullptr;

protected:
    void running();
    void fail();
    // The animal whose scene holds the leaf.
    FarmAnimal* actor() const;
};

}  // namespace qm
