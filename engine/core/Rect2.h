/*
 * Geometry on half-open rectangles: the left and top edges belong to a rectangle and the right and
 * bottom edges do not, so two that only share an edge do not intersect. Sizes are taken as given
 * and never normalised.
 */
#pragma once
#include <algorithm>
#include <span>

#include "engine/core/Vector2.h"

namespace qm {

// An axis-aligned rectangle of reals: top-left position and size.
struct Rect2 {
    Vector2 position{};
    Vector2 size{};

    constexpr Rect2() = default;
    constexpr Rect2(Vector2 p, Vector2 s) : position(p), size(s) {}
    constexpr Rect2(double x, double y, double w, double h) : position(x, y), size(w, h) {}

    constexpr Vector2 end() const { return position + size; }
    constexpr Vector2 center() const { return position + size * 0.5; }
    // With position (0, 0) and size (4, 4), the point (0, 0) is inside and (4, 4) is not.
    constexpr bool has_point(const Vector2& p) const {
        return p.x >= position.x && p.y >= position.y && p.x < position.x + size.x && p.y < position.y + size.y;
    }
    constexpr bool intersects(const Rect2& o) const {
        return position.x < o.position.x + o.size.x && o.position.x < position.x + size.x &&
               position.y < o.position.y + o.size.y && o.position.y < position.y + size.y;
    }
    // An empty rectangle still counts through its position: a default one merged with (5, 5, 2, 2)
    // gives (0, 0, 7, 7).
    Rect2 merge(const Rect2& o) const {
        const Vector2 a{std::min(position.x, o.position.x), std::min(position.y, o.position.y)};
        const Vector2 b{std::max(end().x, o.end().x), std::max(end().y, o.end().y)};
        return {a, b - a};
    }
    // Both sides move, so the size changes by twice `by`: (10, 10, 4, 4) grown by 2 is (8, 8, 8,
    // 8).
    Rect2 grow(double by) const { return {position - Vector2{by, by}, size + Vector2{by * 2, by * 2}}; }
    // The smallest rectangle holding every point; empty for no points.
    static Rect2 enclosing(std::span<const Vector2> points) {
        if (points.empty()) return {};
        Vector2 lo = points.front(), hi = points.front();
        for (const Vector2& p : points.subspan(1)) {
            lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
            hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
        }
        return {lo, hi - lo};
    }
    constexpr bool operator==(const Rect2& o) const = default;
};

}  // namespace qm
