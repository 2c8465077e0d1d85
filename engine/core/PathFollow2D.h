#pragma once
#include "engine/core/Node2D.h"

namespace qm {

class Path2D;

// A point that rides its parent `Path2D` by distance, carrying its own children with it: a
// bee on its flight loop, a cricket on its hop. Round a closed path the distance wraps, so
// moving on by any amount keeps it going round.
class PathFollow2D : public Node2D {
public:
    explicit PathFollow2D(std::string name = "PathFollow2D") : Node2D(std::move(name)) {}

    // The distance from the path's first point (wrapped round a closed path, held to an open
    // one's ends), and the follower put there.
    void set_offset(double distance);
    double get_offset() const { return offset_; }
    // Moves on along the path by `distance` pixels (back for a negative one).
    void move_by(double distance) { set_offset(offset_ + distance); }
    // Puts the follower back on its path (after the path changed shape or was shifted).
    void refresh();

    void _enter_tree() override { refresh(); }

private:
    Path2D* path() const;

    double offset_ = 0.0;
};

}  // namespace qm
