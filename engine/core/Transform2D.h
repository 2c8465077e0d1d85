/*
 * Maps points and directions between 2D spaces with a basis and an offset, and composes, inverts
 * and takes apart such maps.
 */
#pragma once
#include "engine/core/Vector2.h"

namespace qm {

// A 2D affine transform: columns x and y are the basis, origin the translation.
struct Transform2D {
    Vector2 x{1.0, 0.0};
    Vector2 y{0.0, 1.0};
    Vector2 origin{};

    constexpr Transform2D() = default;
    constexpr Transform2D(Vector2 x_, Vector2 y_, Vector2 origin_) : x(x_), y(y_), origin(origin_) {}
    static Transform2D from_parts(const Vector2& position, double rotation, const Vector2& scale);

    constexpr Vector2 xform(const Vector2& v) const { return {x.x * v.x + y.x * v.y + origin.x, x.y * v.x + y.y * v.y + origin.y}; }
    constexpr Vector2 basis_xform(const Vector2& v) const { return {x.x * v.x + y.x * v.y, x.y * v.x + y.y * v.y}; }
    // Inverts anew on each call; a basis with determinant 0 yields the identity, so `v` comes back
    // unchanged.
    Vector2 xform_inv(const Vector2& v) const { return affine_inverse().xform(v); }
    // The product applies `o` first, then this transform.
    Transform2D operator*(const Transform2D& o) const;
    Transform2D affine_inverse() const;
    double get_rotation() const;
    Vector2 get_scale() const;
    bool operator==(const Transform2D& o) const = default;
};

}  // namespace qm
