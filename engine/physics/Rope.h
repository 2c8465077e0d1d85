#pragma once
#include <vector>

#include "engine/core/Vector2.h"

namespace qm {

// A hanging line of points joined by springy links, moved by verlet steps: a fishing line
// between the rod's tip and the bobber, or the boards of a bridge sagging under a walker.
// The two ends are pinned and follow whatever they are pinned to; the points in between
// fall under gravity and are held by the links. A heavier point (a walker's weight on a
// board) stretches the links around it further, so it sags deeper.
//
// Only the drawn points and how far each has sunk below its resting line are of use; the
// rope is a plain object that a node steps from its physics update.
class Rope {
public:
    // Pixels per second squared, downward on screen.
    static constexpr double DEFAULT_GRAVITY = 98.0;
    // Share of the velocity a point keeps from one step to the next.
    static constexpr double DEFAULT_DAMPING = 0.96;
    // Share of a link's stretch taken out per pass: 1 is a taut chain, less a softer spring.
    static constexpr double DEFAULT_STIFFNESS = 0.9;
    static constexpr int DEFAULT_ITERATIONS = 8;
    // More links than any drawn line needs; asking for more lays this many.
    static constexpr int MAX_LINKS = 1024;

    // Lays `links` equal links in a straight line from `from` to `to` (1 to MAX_LINKS), each
    // `slack` times the distance's share long (above 1 the line hangs loose), both ends pinned.
    void lay(const Vector2& from, const Vector2& to, int links, double slack = 1.0);
    // Lays links of about `link_length` between the two points, as many as fit to the nearest
    // whole number (none when the points are closer than half a link).
    void lay_by_length(const Vector2& from, const Vector2& to, double link_length, double slack = 1.0);

    // Moves the pinned ends; they drag the rope along over the next steps.
    void set_start(const Vector2& position) { pin(0, position); }
    void set_end(const Vector2& position) { pin(point_count() - 1, position); }
    // Holds a point at a position (or lets it go with `pinned` false).
    void pin(int index, const Vector2& position, bool pinned = true);
    bool is_pinned(int index) const;

    // A point's weight against the others' 1.0; zero or less counts as 1.0.
    void set_point_mass(int index, double mass);
    double get_point_mass(int index) const;

    void set_gravity(const Vector2& gravity) { gravity_ = gravity; }
    const Vector2& get_gravity() const { return gravity_; }
    void set_damping(double damping);
    void set_stiffness(double stiffness);
    void set_iterations(int iterations) { iterations_ = iterations < 1 ? 1 : iterations; }

    // Advances the rope by `delta` seconds.
    void step(double delta);

    int point_count() const { return static_cast<int>(points_.size()); }
    // The points from start to end, to draw as a polyline.
    const std::vector<Vector2>& get_points() const { return points_; }
    Vector2 get_point(int index) const;
    // How far a point has left its place on the straight line between the two ends.
    Vector2 get_sag(int index) const;
    // How far a point moved during the last step (a walker riding a board moves with it).
    Vector2 get_point_motion(int index) const;

private:
    bool valid(int index) const { return index >= 0 && index < point_count(); }
    void relax_links(bool backward);

    std::vector<Vector2> points_;
    std::vector<Vector2> previous_;
    std::vector<Vector2> before_step_;
    std::vector<double> inverse_mass_;
    std::vector<bool> pinned_;
    std::vector<double> rest_;  // length of the link from point i to i + 1
    Vector2 gravity_{0.0, DEFAULT_GRAVITY};
    double damping_ = DEFAULT_DAMPING;
    double stiffness_ = DEFAULT_STIFFNESS;
    int iterations_ = DEFAULT_ITERATIONS;
};

}  // namespace qm
