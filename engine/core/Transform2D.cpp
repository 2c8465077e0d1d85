#include "engine/core/Transform2D.h"

#include <cmath>

namespace qm {

Transform2D Transform2D::from_parts(const Vector2& position, double rotation, const Vector2& scale) {
    // Most nodes are not turned: no sine and cosine for them (of a zero, they are 1 and the zero).
    const double c = rotation == 0.0 ? 1.0 : std::cos(rotation);
    const double s = rotation == 0.0 ? rotation : std::sin(rotation);
    return {{c * scale.x, s * scale.x}, {-s * scale.y, c * scale.y}, position};
}

Transform2D Transform2D::operator*(const Transform2D& o) const {
    return {basis_xform(o.x), basis_xform(o.y), xform(o.origin)};
}

Transform2D Transform2D::affine_inverse() const {
    const double det = x.x * y.y - y.x * x.y;
    if (det == 0.0) return {};
    const double inv = 1.0 / det;
    Transform2D t{{y.y * inv, -x.y * inv}, {-y.x * inv, x.x * inv}, {}};
    t.origin = -t.basis_xform(origin);
    return t;
}

double Transform2D::get_rotation() const { return std::atan2(x.y, x.x); }

Vector2 Transform2D::get_scale() const {
    const double det_sign = (x.x * y.y - y.x * x.y) < 0 ? -1.0 : 1.0;
    return {x.length(), det_sign * y.length()};
}

}  // namespace qm
