/*
 * Arithmetic on pairs of doubles, used as plain values: the binary operators return a new vector,
 * while the compound ones change the left side and return it. The measures build on each other, so
 * a distance is the length of a difference and the angle to a point is the angle of one. The
 * inline operators check neither divisors nor ranges.
 */
#pragma once
#include <cmath>
#include <string>

namespace qm {

// A 2D vector of reals: positions, velocities, sizes.
struct Vector2 {
    double x = 0.0;
    double y = 0.0;

    constexpr Vector2() = default;
    constexpr Vector2(double x_, double y_) : x(x_), y(y_) {}

    constexpr Vector2 operator+(const Vector2& o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(const Vector2& o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator*(double s) const { return {x * s, y * s}; }
    constexpr Vector2 operator*(const Vector2& o) const { return {x * o.x, y * o.y}; }
    // A zero divisor is not caught: the part becomes infinite, or NaN for 0 / 0.
    constexpr Vector2 operator/(double s) const { return {x / s, y / s}; }
    constexpr Vector2 operator/(const Vector2& o) const { return {x / o.x, y / o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    Vector2& operator+=(const Vector2& o) { x += o.x; y += o.y; return *this; }
    Vector2& operator-=(const Vector2& o) { x -= o.x; y -= o.y; return *this; }
    Vector2& operator*=(double s) { x *= s; y *= s; return *this; }
    Vector2& operator/=(double s) { x /= s; y /= s; return *this; }
    // Exact comparison of both parts, so a sum of 0.1 and 0.2 does not equal 0.3.
    constexpr bool operator==(const Vector2& o) const = default;

    double length() const { return std::sqrt(x * x + y * y); }
    // Saves the square root where lengths are only compared; the other side must then be squared
    // too. (3, 4) gives 25, its length 5.
    constexpr double length_squared() const { return x * x + y * y; }
    double distance_to(const Vector2& o) const { return (o - *this).length(); }
    constexpr double distance_squared_to(const Vector2& o) const { return (o - *this).length_squared(); }
    Vector2 normalized() const;
    constexpr double dot(const Vector2& o) const { return x * o.x + y * o.y; }
    // Signed: (1, 0) with (0, 1) gives 1, swapped it gives -1, and parallel vectors give 0.
    constexpr double cross(const Vector2& o) const { return x * o.y - y * o.x; }
    double angle() const { return std::atan2(y, x); }
    double angle_to_point(const Vector2& to) const { return (to - *this).angle(); }
    Vector2 rotated(double radians) const;
    Vector2 floor() const { return {std::floor(x), std::floor(y)}; }
    // Halves go away from zero: 2.5 becomes 3 and -2.5 becomes -3.
    Vector2 round() const { return {std::round(x), std::round(y)}; }
    Vector2 abs() const { return {std::fabs(x), std::fabs(y)}; }
    // t is not clamped: from 10 to 20, 0.25 gives 12.5 and 1.5 overshoots to 25.
    Vector2 lerp(const Vector2& to, double t) const { return *this + (to - *this) * t; }
    Vector2 move_toward(const Vector2& to, double delta) const;
    Vector2 limit_length(double max_length) const;
    bool is_equal_approx(const Vector2& o) const;
    static Vector2 from_angle(double radians) { return {std::cos(radians), std::sin(radians)}; }

    // The text form saves use: "(x, y)".
    std::string to_string() const;
};

constexpr Vector2 operator*(double s, const Vector2& v) { return v * s; }

}  // namespace qm
