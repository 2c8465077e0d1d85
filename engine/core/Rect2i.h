#pragma once
#include <algorithm>

#include "engine/core/Vector2i.h"

namespace qm {

// An axis-aligned rectangle of whole cells or pixels: top-left position and size. The end
// (position + size) lies just outside it.
struct Rect2i {
    Vector2i position{};
    Vector2i size{};

    constexpr Rect2i() = default;
    constexpr Rect2i(Vector2i p, Vector2i s) : position(p), size(s) {}
    constexpr Rect2i(int x, int y, int w, int h) : position(x, y), size(w, h) {}

    constexpr Vector2i end() const { return position + size; }
    constexpr bool has_area() const { return size.x > 0 && size.y > 0; }
    constexpr long long get_area() const { return static_cast<long long>(size.x) * size.y; }
    constexpr bool has_point(const Vector2i& p) const {
        return p.x >= position.x && p.y >= position.y && p.x < position.x + size.x && p.y < position.y + size.y;
    }
    constexpr bool intersects(const Rect2i& o) const {
        return position.x < o.position.x + o.size.x && o.position.x < position.x + size.x &&
               position.y < o.position.y + o.size.y && o.position.y < position.y + size.y;
    }
    constexpr bool encloses(const Rect2i& o) const {
        return o.position.x >= position.x && o.position.y >= position.y && o.end().x <= end().x &&
               o.end().y <= end().y;
    }
    // The overlap of both; an empty rectangle when they do not meet.
    constexpr Rect2i intersection(const Rect2i& o) const {
        if (!intersects(o)) return {};
        const Vector2i a{std::max(position.x, o.position.x), std::max(position.y, o.position.y)};
        const Vector2i b{std::min(end().x, o.end().x), std::min(end().y, o.end().y)};
        return {a, b - a};
    }
    constexpr Rect2i merge(const Rect2i& o) const {
        const Vector2i a{std::min(position.x, o.position.x), std::min(position.y, o.position.y)};
        const Vector2i b{std::max(end().x, o.end().x), std::max(end().y, o.end().y)};
        return {a, b - a};
    }
    // The smallest rectangle that holds this one and the cell `p`.
    constexpr Rect2i expand(const Vector2i& p) const {
        const Vector2i a{std::min(position.x, p.x), std::min(position.y, p.y)};
        const Vector2i b{std::max(end().x, p.x + 1), std::max(end().y, p.y + 1)};
        return {a, b - a};
    }
    constexpr Rect2i grow(int by) const { return {position - Vector2i{by, by}, size + Vector2i{by * 2, by * 2}}; }
    constexpr bool operator==(const Rect2i& o) const = default;
};

}  // namespace qm
