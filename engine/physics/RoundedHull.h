#pragma once
#include <array>

#include "engine/core/Rect2.h"
#include "engine/core/Vector2.h"
#include "engine/physics/ConvexOutline.h"

namespace qm {

// The one shape the collision tests know: a convex hull of a few points grown by a radius.
// A rectangle or polygon is a hull with radius 0, a circle one point with a radius, a capsule
// two points with a radius, a segment two points. Points run counter-clockwise (in the
// mathematical sense of the coordinates) and no three are collinear.
struct RoundedHull {
    // Enough for the difference of two outlines of ConvexOutline::MAX_POINTS each.
    static constexpr int MAX_POINTS = 2 * ConvexOutline::MAX_POINTS;

    std::array<Vector2, MAX_POINTS> points{};
    int count = 0;
    double radius = 0.0;

    // The convex hull of up to MAX_POINTS * MAX_POINTS points; extra points are ignored.
    static RoundedHull hull_of(const Vector2* pts, int n, double radius);
    static RoundedHull from_outline(const ConvexOutline& outline) {
        return hull_of(outline.points.data(), outline.count, 0.0);
    }
    // Every b - a: the origin lies inside it exactly when `a` and `b` overlap, and moving
    // `a` by m collides with `b` where the ray from the origin along m enters it.
    static RoundedHull difference(const RoundedHull& b, const RoundedHull& a);

    bool empty() const { return count == 0; }
    Rect2 bounds() const;
    RoundedHull translated(const Vector2& by) const;
    // The point of the grown surface farthest along `dir` (a unit vector).
    Vector2 support(const Vector2& dir) const;

    // Distance from `p` to the grown surface, negative inside. `normal`, when given, gets the
    // outward direction of the surface at the nearest point.
    double signed_distance(const Vector2& p, Vector2* normal = nullptr) const;

    struct RayHit {
        bool hit = false;
        bool inside = false;  // the start lies inside: t is 0, normal points the shortest way out
        double t = 0.0;       // fraction of `motion` travelled at the entry
        Vector2 normal{};
    };
    // Where the segment from `from` along `motion` first enters the grown hull.
    RayHit cast_ray(const Vector2& from, const Vector2& motion) const;

    // Whether the insides of the two overlap (touching does not count).
    static bool overlaps(const RoundedHull& a, const RoundedHull& b);
};

}  // namespace qm
