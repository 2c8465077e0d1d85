#pragma once
#include "engine/physics/Area.h"

namespace qm {

// An area carried by each of many movers (a crowd of enemies) that tells its mover which way
// to drift so that overlapping movers spread apart instead of piling up. The mover adds
// push vector x strength x delta to its velocity while it is colliding. Give these areas a
// layer and mask of their own so that they meet only one another.
class SoftCollision : public Area {
public:
    static constexpr int DEFAULT_STRENGTH = 500;  // pixels per second added each second

    explicit SoftCollision(std::string name = "SoftCollision") : Area(std::move(name)) {}

    int get_strength() const { return strength_; }
    void set_strength(int strength) { strength_ = strength; }
    bool is_disabled() const { return disabled_; }
    void set_disabled(bool disabled) { disabled_ = disabled; }

    // False when disabled, else whether any area overlaps this one.
    bool is_colliding() const;
    // Zero when disabled or alone, else the unit vector from the first overlapping area's
    // position to this one's (zero too when both stand on the same point).
    Vector2 get_push_vector() const;

private:
    int strength_ = DEFAULT_STRENGTH;
    bool disabled_ = false;
};

}  // namespace qm
