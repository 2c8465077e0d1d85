#pragma once
#include <vector>

#include "engine/core/Node2D.h"
#include "engine/core/Vector2.h"

namespace qm {

// A path of straight pieces through points in this node's coordinates, open or closed (the
// last point joined back to the first). `PathFollow2D` children ride along it by distance.
class Path2D : public Node2D {
public:
    explicit Path2D(std::string name = "Path2D") : Node2D(std::move(name)) {}

    void set_points(std::vector<Vector2> points, bool closed);
    const std::vector<Vector2>& get_points() const { return points_; }
    bool is_closed() const { return closed_; }
    // Moves every point by `by`, keeping the shape (a path laid a little higher or lower).
    void shift(const Vector2& by);

    // The length of the whole way, the closing piece included.
    double get_length() const { return length_; }
    // The point `distance` pixels along the way from the first point, held to its ends (a
    // closed path wraps round instead). A path without points answers (0, 0).
    Vector2 sample(double distance) const;
    // The same distance taken round a closed path (or held to an open one's ends).
    double wrap(double distance) const;

private:
    void measure();

    std::vector<Vector2> points_;
    // The distance along the way at which each point is reached.
    std::vector<double> reached_;
    double length_ = 0.0;
    bool closed_ = false;
};

}  // namespace qm
