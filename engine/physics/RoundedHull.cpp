/*
 * Builds convex hulls grown by a radius and answers distance, ray and overlap questions about
 * them. The pair test is reduced to a point test: difference folds two hulls into one, and
 * overlaps then asks signed_distance where the origin lies in it. cast_ray also starts with
 * signed_distance, to settle a start inside, before it tries sides and corners. The edge normals
 * point outward only for counter-clockwise points, the order that hull_of produces and that
 * translation and negation keep.
 */
#include "engine/physics/RoundedHull.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>

namespace qm {

namespace {

// Below this gap two surfaces count as touching, not overlapping (pixels).
constexpr double kTouchTolerance = 1e-9;

// Positive when o, a, b turn counter-clockwise, zero when they lie on one line.
double cross3(const Vector2& o, const Vector2& a, const Vector2& b) { return (a - o).cross(b - o); }

// Projects p on the line and clamps to the ends. Equal ends return early, which avoids a division
// by zero and lets signed_distance pass a single point as a segment.
Vector2 closest_on_segment(const Vector2& p, const Vector2& a, const Vector2& b) {
    const Vector2 ab = b - a;
    const double len2 = ab.length_squared();
    if (len2 == 0.0) return a;
    const double t = std::clamp((p - a).dot(ab) / len2, 0.0, 1.0);
    return a + ab * t;
}

// Outward normal of the edge a -> b of a counter-clockwise hull.
Vector2 edge_normal(const Vector2& a, const Vector2& b) { return Vector2{b.y - a.y, a.x - b.x}.normalized(); }

}  // namespace

RoundedHull RoundedHull::hull_of(const Vector2* pts, int n, double radius) {
    constexpr int kMaxInput = MAX_POINTS * MAX_POINTS;
    std::array<Vector2, kMaxInput> sorted;
    n = std::clamp(n, 0, kMaxInput);
    std::copy(pts, pts + n, sorted.begin());
    // The chain below needs points from left to right, and sorting also brings equal points
    // together for unique.
    std::sort(sorted.begin(), sorted.begin() + n,
              [](const Vector2& a, const Vector2& b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
    n = static_cast<int>(std::unique(sorted.begin(), sorted.begin() + n) - sorted.begin());

    RoundedHull out;
    out.radius = radius;
    // One or two distinct points already are their hull; a single one would leave the chain below
    // with a count of 0.
    if (n <= 2) {
        for (int i = 0; i < n; ++i) out.points[static_cast<size_t>(i)] = sorted[static_cast<size_t>(i)];
        out.count = n;
        return out;
    }
    // Monotone chain: the lower hull left to right, then the upper hull back.
    std::array<Vector2, kMaxInput + 1> chain;
    int k = 0;
    // Popping at zero as well as on clockwise turns drops the middle of three collinear points,
    // which keeps edges from being split.
    for (int i = 0; i < n; ++i) {
        while (k >= 2 && cross3(chain[static_cast<size_t>(k - 2)], chain[static_cast<size_t>(k - 1)], sorted[static_cast<size_t>(i)]) <= 0.0) --k;
        chain[static_cast<size_t>(k++)] = sorted[static_cast<size_t>(i)];
    }
    // The rightmost point is already on the chain, so the way back starts at n - 2. The bound
    // lower stops the pops from eating into the finished lower hull. For (0,0), (1,0), (2,0) both
    // passes drop the middle point and a two-point hull remains.
    for (int i = n - 2, lower = k + 1; i >= 0; --i) {
        while (k >= lower && cross3(chain[static_cast<size_t>(k - 2)], chain[static_cast<size_t>(k - 1)], sorted[static_cast<size_t>(i)]) <= 0.0) --k;
        chain[static_cast<size_t>(k++)] = sorted[static_cast<size_t>(i)];
    }
    out.count = std::min(k - 1, MAX_POINTS);  // the last point repeats the first
    std::copy(chain.begin(), chain.begin() + out.count, out.points.begin());
    return out;
}

// The radii add up because each surface reaches out by its own. Circles of radius 3 at (0,0) and 2
// at (4,0) become the point (4,0) with radius 5, and the origin lies 1 inside it. An empty operand
// gives an empty result.
RoundedHull RoundedHull::difference(const RoundedHull& b, const RoundedHull& a) {
    if (a.count == 1) {
        RoundedHull out = b.translated(-a.points[0]);
        out.radius = a.radius + b.radius;
        return out;
    }
    // With one point on either side the differences already form a hull in order, so no sorting is
    // needed.
    if (b.count == 1) {
        RoundedHull out;
        out.count = a.count;
        for (int i = 0; i < a.count; ++i) out.points[static_cast<size_t>(i)] = b.points[0] - a.points[static_cast<size_t>(i)];
        // Negating a counter-clockwise hull keeps its winding.
        out.radius = a.radius + b.radius;
        return out;
    }
    std::array<Vector2, MAX_POINTS * MAX_POINTS> diffs;
    int n = 0;
    for (int i = 0; i < b.count; ++i) {
        for (int j = 0; j < a.count; ++j) diffs[static_cast<size_t>(n++)] = b.points[static_cast<size_t>(i)] - a.points[static_cast<size_t>(j)];
    }
    return hull_of(diffs.data(), n, a.radius + b.radius);
}

Rect2 RoundedHull::bounds() const {
    if (count == 0) return {};
    return Rect2::enclosing(std::span(points.data(), static_cast<size_t>(count))).grow(radius);
}

RoundedHull RoundedHull::translated(const Vector2& by) const {
    RoundedHull out = *this;
    for (int i = 0; i < count; ++i) out.points[static_cast<size_t>(i)] += by;
    return out;
}

Vector2 RoundedHull::support(const Vector2& dir) const {
    Vector2 best = points[0];
    double best_dot = best.dot(dir);
    for (int i = 1; i < count; ++i) {
        const double d = points[static_cast<size_t>(i)].dot(dir);
        if (d > best_dot) {
            best_dot = d;
            best = points[static_cast<size_t>(i)];
        }
    }
    return best + dir * radius;
}

// An empty hull is infinitely far away, with (1,0) as a placeholder normal.
double RoundedHull::signed_distance(const Vector2& p, Vector2* normal) const {
    Vector2 n{1.0, 0.0};
    double core = std::numeric_limits<double>::infinity();
    if (count == 0) {
        if (normal) *normal = n;
        return core;
    }
    if (count >= 3) {
        // Inside when behind every edge; then the nearest edge is the way out.
        double deepest = -std::numeric_limits<double>::infinity();
        Vector2 deepest_n{};
        for (int i = 0; i < count; ++i) {
            const Vector2& a = points[static_cast<size_t>(i)];
            const Vector2& b = points[static_cast<size_t>((i + 1) % count)];
            const Vector2 en = edge_normal(a, b);
            const double s = (p - a).dot(en);
            // The largest signed distance decides. In a square from (0,0) to (10,10), the point
            // (2,5) gets -2 from the left edge and -5, -5 and -8 from the others, so the result is
            // -2 with normal (-1,0).
            if (s > deepest) {
                deepest = s;
                deepest_n = en;
            }
        }
        if (deepest <= 0.0) {
            if (normal) *normal = deepest_n;
            return deepest - radius;
        }
    }
    // A single point runs once with a equal to b, since the index wraps to itself; a two-point
    // hull needs its segment measured only once.
    const int edges = count == 1 ? 1 : (count == 2 ? 1 : count);
    for (int i = 0; i < edges; ++i) {
        const Vector2& a = points[static_cast<size_t>(i)];
        const Vector2& b = points[static_cast<size_t>((i + 1) % count)];
        const Vector2 q = closest_on_segment(p, a, b);
        const double d = (p - q).length();
        if (d < core) {
            core = d;
            // On the core itself p - q has no direction to normalize. A segment then uses its edge
            // normal, while a single point keeps (1,0).
            if (d > 0.0) {
                n = (p - q) / d;
            } else if (count == 2) {
                n = edge_normal(a, b);
            }
        }
    }
    if (normal) *normal = n;
    return core - radius;
}

RoundedHull::RayHit RoundedHull::cast_ray(const Vector2& from, const Vector2& motion) const {
    RayHit out;
    if (count == 0) return out;
    Vector2 n;
    // A start exactly on the surface has distance 0 and goes on to the tests below.
    if (signed_distance(from, &n) < 0.0) {
        out.hit = out.inside = true;
        out.normal = n;
        return out;
    }
    double best = std::numeric_limits<double>::infinity();
    // The flat sides, pushed out by the radius. A two-point hull has both sides of its segment.
    if (count >= 2) {
        // Going from a to b and back again gives two opposite normals, one for each side.
        const int edges = count == 2 ? 2 : count;
        for (int i = 0; i < edges; ++i) {
            const Vector2& a = points[static_cast<size_t>(i)];
            const Vector2& b = points[static_cast<size_t>((i + 1) % count)];
            const Vector2 en = edge_normal(a, b);
            const double approach = motion.dot(en);
            // Moving away from or along this side cannot enter through it, and skipping it keeps
            // the division below from meeting zero.
            if (approach >= 0.0) continue;
            // Solves for the moment the distance to the edge line equals the radius. Starting 5
            // away with radius 1 and moving 8 straight at it gives (1 - 5) / -8 = 0.5.
            const double t = (radius - (from - a).dot(en)) / approach;
            if (t < 0.0 || t > 1.0 || t >= best) continue;
            const Vector2 ab = b - a;
            // Position along the edge, 0 at a and 1 at b. Hits beyond the ends belong to the
            // corners; the small tolerance keeps rounding from opening a gap there.
            const double s = (from + motion * t - a - en * radius).dot(ab) / ab.length_squared();
            if (s < -1e-9 || s > 1.0 + 1e-9) continue;
            best = t;
            out.normal = en;
        }
    }
    // The rounded corners.
    if (radius > 0.0) {
        const double mm = motion.length_squared();
        if (mm > 0.0) {
            for (int i = 0; i < count; ++i) {
                const Vector2 rel = from - points[static_cast<size_t>(i)];
                const double half_b = rel.dot(motion);
                const double c = rel.length_squared() - radius * radius;
                // Discriminant of the quadratic for the distance to the corner equalling the
                // radius, with b halved. From (-5,0) along (10,0) at a corner in the origin with
                // radius 1, half_b is -50, c is 24 and disc is 100, so t is 0.4.
                const double disc = half_b * half_b - mm * c;
                if (half_b >= 0.0 || disc < 0.0) continue;
                const double t = (-half_b - std::sqrt(disc)) / mm;
                if (t < 0.0 || t > 1.0 || t >= best) continue;
                best = t;
                // The hit lies exactly one radius from the corner, so this division yields a unit
                // vector.
                out.normal = (rel + motion * t) / radius;
            }
        }
    }
    // best is still infinite when nothing was hit.
    if (best <= 1.0) {
        out.hit = true;
        out.t = best;
    }
    return out;
}

bool RoundedHull::overlaps(const RoundedHull& a, const RoundedHull& b) {
    if (a.count == 0 || b.count == 0) return false;
    // Cheap rejection on the boxes first.
    if (!a.bounds().intersects(b.bounds())) return false;
    // The tolerance keeps rounding from turning mere contact into an overlap.
    return difference(b, a).signed_distance(Vector2{}) < -kTouchTolerance;
}

}  // namespace qm
