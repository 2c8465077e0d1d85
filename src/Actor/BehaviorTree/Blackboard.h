#pragma once
#include <limits>
#include <string>

#include "engine/core/Node.h"
#include "engine/core/Vector2.h"

namespace qm {
class Label;
class Node2D;
}  // namespace qm

namespace qm::bt {

// The data a tree's leaves share, a plain node inside the actor's scene. Whoever drives the
// tree refreshes it before each tick; subclasses add the fields their leaves read.
class Blackboard : public Node {
public:
    // A destination of none.
    static constexpr Vector2 kNoDestination{std::numeric_limits<double>::infinity(),
                                            std::numeric_limits<double>::infinity()};

    explicit Blackboard(std::string name = "Blackboard");

    void _enter_tree() override;
    // Reads the actor's position (subclasses: whatever else they keep of it).
    virtual void refresh_from_actor();
    // The label a leaf's debug text goes to; none by default.
    virtual Label* debug_label_group() const { return nullptr; }

    // The character whose scene holds the blackboard.
    Node2D* actor = nullptr;
    // The object that drives the trees, when it says so.
    Node* controller = nullptr;
    Vector2 actor_position;
    Vector2 actor_destination = kNoDestination;
    double delta = 0.0;
};

}  // namespace qm::bt
