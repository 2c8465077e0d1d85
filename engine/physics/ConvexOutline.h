#pragma once
#include <algorithm>
#include <array>
#include <span>

#include "engine/core/Rect2.h"
#include "engine/core/Vector2.h"

namespace qm {

// A convex polygon of a few points in world coordinates, in either winding, kept inline so
// that collecting many of them per query allocates nothing. A concave outline is handed over
// as several convex pieces.
struct ConvexOutline {
    static constexpr int MAX_POINTS = 8;

    std::array<Vector2, MAX_POINTS> points{};
    int count = 0;

    // False (and nothing added) when the outline is already full.
    bool add_point(const Vector2& p) {
        if (count >= MAX_POINTS) return false;
        points[static_cast<size_t>(count++)] = p;
        return true;
    }

    static ConvexOutline rectangle(const Rect2& r) {
        ConvexOutline o;
        o.add_point(r.position);
        o.add_point({r.end().x, r.position.y});
        o.add_point(r.end());
        o.add_point({r.position.x, r.end().y});
        return o;
    }

    Rect2 bounds() const { return Rect2::enclosing(std::span(points.data(), static_cast<size_t>(count))); }
};

}  // namespace qm
