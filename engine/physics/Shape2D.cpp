/*
 * Describes collision shapes in local coordinates and turns them into the world-space hulls that
 * the tests use. The factories set the kind and fill only the fields that kind needs, and to_world
 * picks the fields to read by that kind.
 */
#include "engine/physics/Shape2D.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"

namespace qm {

// Goes through the setter so that negative extents are made positive; circle and capsule likewise
// rely on their setters to raise negative sizes to 0.
Shape2D Shape2D::rectangle(const Vector2& extents) {
    Shape2D s;
    s.kind_ = Kind::Rectangle;
    s.set_extents(extents);
    return s;
}

Shape2D Shape2D::circle(double radius) {
    Shape2D s;
    s.kind_ = Kind::Circle;
    s.set_radius(radius);
    return s;
}

Shape2D Shape2D::capsule(double radius, double height) {
    Shape2D s;
    s.kind_ = Kind::Capsule;
    s.set_radius(radius);
    s.set_height(height);
    return s;
}

Shape2D Shape2D::convex_polygon(const std::vector<Vector2>& points) {
    Shape2D s;
    if (points.size() > static_cast<size_t>(ConvexOutline::MAX_POINTS)) {
        Log::error("convex polygon shape: " + std::to_string(points.size()) + " points, at most " +
                   std::to_string(ConvexOutline::MAX_POINTS) + " are kept apart; the shape is left empty");
        // The kind is still None here, so to_world yields an empty hull, which overlaps nothing.
        return s;
    }
    s.kind_ = Kind::ConvexPolygon;
    for (const Vector2& p : points) s.points_.add_point(p);
    return s;
}

Shape2D Shape2D::segment(const Vector2& a, const Vector2& b) {
    Shape2D s;
    s.kind_ = Kind::Segment;
    s.points_.add_point(a);
    s.points_.add_point(b);
    return s;
}

std::vector<Vector2> Shape2D::get_points() const {
    return {points_.points.begin(), points_.points.begin() + points_.count};
}

// Points are transformed first and then passed to hull_of, which restores counter-clockwise order
// even when the transform mirrors them.
RoundedHull Shape2D::to_world(const Transform2D& xform) const {
    // A radius has no direction, so it takes the longer axis: with scales 2 and 3, a radius of 4
    // becomes 12.
    const double scale = std::max(xform.x.length(), xform.y.length());
    std::array<Vector2, ConvexOutline::MAX_POINTS> pts;
    int n = 0;
    double radius = 0.0;
    switch (kind_) {
        case Kind::None: return {};
        case Kind::Rectangle:
            pts[0] = xform.xform({-extents_.x, -extents_.y});
            pts[1] = xform.xform({extents_.x, -extents_.y});
            pts[2] = xform.xform({extents_.x, extents_.y});
            pts[3] = xform.xform({-extents_.x, extents_.y});
            n = 4;
            break;
        case Kind::Circle:
            pts[0] = xform.origin;
            n = 1;
            radius = radius_ * scale;
            break;
        case Kind::Capsule:
            // The centres sit half the height from the origin: height 10 and radius 3 reach from
            // -8 to 8 unscaled. The centres follow the transform's y axis, while the radius uses
            // the larger scale.
            pts[0] = xform.xform({0.0, -height_ * 0.5});
            pts[1] = xform.xform({0.0, height_ * 0.5});
            n = 2;
            radius = radius_ * scale;
            break;
        case Kind::ConvexPolygon:
        case Kind::Segment:
            for (int i = 0; i < points_.count; ++i) pts[static_cast<size_t>(i)] = xform.xform(points_.points[static_cast<size_t>(i)]);
            n = points_.count;
            break;
    }
    return RoundedHull::hull_of(pts.data(), n, radius);
}

}  // namespace qm
