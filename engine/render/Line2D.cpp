/*
 * Turns a list of points into one textured triangle strip each time the line is drawn.
 * Near-duplicate points are dropped first, and fewer than two remaining points or a width of zero
 * or less draw nothing.
 */
#include "engine/render/Line2D.h"

#include <algorithm>

#include "engine/render/Canvas.h"

namespace qm {

void Line2D::add_point_at(const Vector2& p, size_t index) {
    points_.insert(points_.begin() + static_cast<std::ptrdiff_t>(std::min(index, points_.size())), p);
}

void Line2D::remove_point(size_t index) {
    if (index < points_.size()) points_.erase(points_.begin() + static_cast<std::ptrdiff_t>(index));
}

void Line2D::_draw(Canvas& canvas) {
    // Repeated points add nothing and have no direction.
    std::vector<Vector2> pts;
    for (const Vector2& p : points_) {
        if (pts.empty() || !pts.back().is_equal_approx(p)) pts.push_back(p);
    }
    if (pts.size() < 2 || width_ <= 0.0) return;
    // Distance travelled up to each point; divided by the total it gives t from 0 to 1, which
    // picks width, colour and texture position alike.
    std::vector<double> along(pts.size(), 0.0);
    for (size_t i = 1; i < pts.size(); ++i) along[i] = along[i - 1] + pts[i].distance_to(pts[i - 1]);
    const double total = along.back();

    // A strip with two corners per point, pushed out along the mean of the neighbouring
    // segments' normals, lengthened at corners so the line keeps its width there.
    std::vector<CanvasVertex> verts;
    verts.reserve(pts.size() * 2);
    for (size_t i = 0; i < pts.size(); ++i) {
        const Vector2 d_in = i > 0 ? (pts[i] - pts[i - 1]).normalized() : (pts[1] - pts[0]).normalized();
        const Vector2 d_out = i + 1 < pts.size() ? (pts[i + 1] - pts[i]).normalized() : d_in;
        const Vector2 n_in{-d_in.y, d_in.x};
        Vector2 n = Vector2{-d_out.y, d_out.x} + n_in;
        // Where the line doubles straight back the two normals cancel out, so the incoming one
        // stands in.
        n = n.length_squared() < 1e-12 ? n_in : n.normalized();
        // A right-angle corner has a cosine of 0.707 here, so the half-width grows 1.41 times; the
        // floor of 0.5 caps the growth at twice.
        const double cos_half = std::max(n.dot(n_in), 1.0 / kMiterLimit);
        const double t = total > 0.0 ? along[i] / total : 0.0;
        const double half = width_ * width_curve_.sample(t) * 0.5 / cos_half;
        const Color c = gradient_.is_empty() ? color_ : gradient_.sample(t);
        verts.push_back({pts[i] + n * half, {t, 0.0}, c});
        verts.push_back({pts[i] - n * half, {t, 1.0}, c});
    }
    std::vector<int> idx;
    idx.reserve((pts.size() - 1) * 6);
    for (int i = 0; i + 1 < static_cast<int>(pts.size()); ++i) {
        const int a = i * 2;
        // Point i owns corners 2i and 2i + 1, so the first segment becomes triangles 0, 2, 3 and
        // 0, 3, 1.
        idx.insert(idx.end(), {a, a + 2, a + 3, a, a + 3, a + 1});
    }
    canvas.draw_geometry(texture_.get(), verts, idx);
}

}  // namespace qm
