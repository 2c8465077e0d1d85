#pragma once
#include "engine/core/Node2D.h"
#include "engine/physics/Shape2D.h"

namespace qm {

class CollisionObject;

// Gives its parent body or area one shape, placed by this node's own transform. Only direct
// children of a collision object count. Disabling takes the shape out of every test from the
// next query on; areas see the change at their next update.
class CollisionShape : public Node2D {
public:
    explicit CollisionShape(std::string name = "CollisionShape", Shape2D shape = {})
        : Node2D(std::move(name)), shape_(shape) {}

    const Shape2D& get_shape() const { return shape_; }
    void set_shape(const Shape2D& shape);
    bool is_disabled() const { return disabled_; }
    void set_disabled(bool disabled);

    // The body or area this shape belongs to while both are in the tree, else null.
    CollisionObject* get_owner_object() const { return owner_; }

private:
    friend class PhysicsWorld;
    void changed();

    Shape2D shape_;
    bool disabled_ = false;
    CollisionObject* owner_ = nullptr;
};

}  // namespace qm
