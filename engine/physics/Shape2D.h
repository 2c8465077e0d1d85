#pragma once
#include <vector>

#include "engine/core/Transform2D.h"
#include "engine/physics/ConvexOutline.h"
#include "engine/physics/RoundedHull.h"

namespace qm {

// One collision shape in its own coordinates, centred on the origin:
// - rectangle: `extents` are the half-width and half-height;
// - circle: `radius`;
// - capsule: upright along y; `height` is the distance between the centres of its two round
//   ends, so it is height + 2 x radius long in all;
// - convex polygon: up to ConvexOutline::MAX_POINTS points in either winding;
// - segment: from `a` to `b`, with no inside.
class Shape2D {
public:
    enum class Kind { None, Rectangle, Circle, Capsule, ConvexPolygon, Segment };

    Shape2D() = default;
    static Shape2D rectangle(const Vector2& extents);
    static Shape2D circle(double radius);
    static Shape2D capsule(double radius, double height);
    // More points than an outline holds give no shape at all, with a printed line.
    static Shape2D convex_polygon(const std::vector<Vector2>& points);
    static Shape2D segment(const Vector2& a, const Vector2& b);

    Kind get_kind() const { return kind_; }
    const Vector2& get_extents() const { return extents_; }
    void set_extents(const Vector2& extents) { extents_ = extents.abs(); }
    double get_radius() const { return radius_; }
    void set_radius(double radius) { radius_ = radius < 0.0 ? 0.0 : radius; }
    double get_height() const { return height_; }
    void set_height(double height) { height_ = height < 0.0 ? 0.0 : height; }
    std::vector<Vector2> get_points() const;

    // The shape placed in the world. A scaled circle stays round, with the larger scale.
    RoundedHull to_world(const Transform2D& xform) const;

private:
    Kind kind_ = Kind::None;
    Vector2 extents_{};
    double radius_ = 0.0;
    double height_ = 0.0;
    ConvexOutline points_{};  // polygon points, or the segment's two ends
};

}  // namespace qm
