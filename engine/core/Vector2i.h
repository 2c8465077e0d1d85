#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Vector2.h"

namespace qm {

// A 2D vector of whole numbers: tile cells, sheet frames, screen sizes.
struct Vector2i {
    int x = 0;
    int y = 0;

    constexpr Vector2i() = default;
    constexpr Vector2i(int x_, int y_) : x(x_), y(y_) {}

    constexpr Vector2i operator+(const Vector2i& o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2i operator-(const Vector2i& o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2i operator*(int s) const { return {x * s, y * s}; }
    constexpr Vector2i operator-() const { return {-x, -y}; }
    Vector2i& operator+=(const Vector2i& o) { x += o.x; y += o.y; return *this; }
    Vector2i& operator-=(const Vector2i& o) { x -= o.x; y -= o.y; return *this; }
    constexpr bool operator==(const Vector2i& o) const = default;
    // Row-major order: by row from the top, then left to right.
    constexpr bool operator<(const Vector2i& o) const { return y != o.y ? y < o.y : x < o.x; }

    constexpr Vector2 to_vector2() const { return {static_cast<double>(x), static_cast<double>(y)}; }
    // Cut toward zero, as a fractional cell address is.
    static Vector2i truncated(const Vector2& v);
    // Rounded down, as a pixel position's cell is.
    static Vector2i floored(const Vector2& v);

    std::string to_string() const;
};

struct Vector2iHash {
    size_t operator()(const Vector2i& v) const noexcept {
        const uint64_t k = (static_cast<uint64_t>(static_cast<uint32_t>(v.x)) << 32) | static_cast<uint32_t>(v.y);
        return std::hash<uint64_t>{}(k * 0x9E3779B97F4A7C15ull);
    }
};

}  // namespace qm
