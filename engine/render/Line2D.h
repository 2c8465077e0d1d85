#pragma once
#include <memory>
#include <vector>

#include "engine/core/Node2D.h"
#include "engine/render/Ramp.h"
#include "engine/render/Texture.h"

namespace qm {

// A polyline of a given width through its points, in one colour or along a colour ramp, its
// width shaped along its length by an optional curve, optionally showing a texture stretched
// from the first point to the last.
class Line2D : public Node2D {
public:
    static constexpr double kDefaultWidth = 10.0;
    // Corners sharper than this keep their joint at most this many half-widths from the point.
    static constexpr double kMiterLimit = 2.0;

    explicit Line2D(std::string name = "Line2D") : Node2D(std::move(name)) {}

    const std::vector<Vector2>& get_points() const { return points_; }
    void set_points(std::vector<Vector2> points) { points_ = std::move(points); }
    void add_point(const Vector2& p) { points_.push_back(p); }
    // At `index`, or at the end when it is out of range.
    void add_point_at(const Vector2& p, size_t index);
    void remove_point(size_t index);
    void clear_points() { points_.clear(); }
    size_t get_point_count() const { return points_.size(); }

    double get_width() const { return width_; }
    void set_width(double width) { width_ = width; }
    const Color& get_default_color() const { return color_; }
    void set_default_color(const Color& c) { color_ = c; }
    const Gradient& get_gradient() const { return gradient_; }
    void set_gradient(Gradient g) { gradient_ = std::move(g); }
    const Curve& get_width_curve() const { return width_curve_; }
    void set_width_curve(Curve c) { width_curve_ = std::move(c); }
    const std::shared_ptr<Texture>& get_texture() const { return texture_; }
    void set_texture(std::shared_ptr<Texture> texture) { texture_ = std::move(texture); }

    void _draw(Canvas& canvas) override;

private:
    std::vector<Vector2> points_;
    double width_ = kDefaultWidth;
    Color color_{};
    Gradient gradient_;
    Curve width_curve_;
    std::shared_ptr<Texture> texture_;
};

}  // namespace qm
