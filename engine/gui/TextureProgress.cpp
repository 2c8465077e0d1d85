/*
 * Shows a range's value as stacked pictures, working everything out from get_ratio() at each draw,
 * so no fill state can go stale. Straight fills cut the same share out of the control's rectangle
 * and out of the picture's region. Radial fills build an outline round the centre and draw it as a
 * fan of triangles textured from the same region.
 */
#include "engine/gui/TextureProgress.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "engine/render/Canvas.h"

namespace qm {

TextureProgress::TextureProgress(std::string name) : Range(std::move(name)) { set_mouse_filter(MouseFilter::Ignore); }

void TextureProgress::set_under_texture(TextureRegion t) {
    under_ = std::move(t);
    update_minimum_size();
}

void TextureProgress::set_progress_texture(TextureRegion t) {
    progress_ = std::move(t);
    update_minimum_size();
}

// The larger of the two pictures on each axis: 40x8 under 36x10 asks for 40x10. The over picture
// does not count, so its setter leaves the minimum size alone.
Vector2 TextureProgress::get_minimum_size() const {
    const Vector2 a = under_.size(), b = progress_.size();
    return {std::max(a.x, b.x), std::max(a.y, b.y)};
}

Rect2 TextureProgress::get_fill_share() const {
    const double r = get_ratio();
    switch (fill_) {
        // At a ratio of 0.25 this is {0, 0, 0.25, 1}, and RightToLeft gives {0.75, 0, 0.25, 1}.
        case Fill::LeftToRight: return {0, 0, r, 1};
        case Fill::RightToLeft: return {1 - r, 0, r, 1};
        case Fill::TopToBottom: return {0, 0, 1, r};
        case Fill::BottomToTop: return {0, 1 - r, 1, r};
        default: return {0, 0, 1, 1};
    }
}

std::vector<Vector2> TextureProgress::get_radial_outline() const {
    const Vector2 size = get_size();
    const Vector2 center = size * 0.5;
    const double sweep = radial_fill_ * get_ratio();
    const double way = fill_ == Fill::CounterClockwise ? -1.0 : 1.0;
    std::vector<Vector2> points{center};
    // The centre alone means nothing to draw; it also keeps a control without area from reaching
    // the divisions by size in draw_radial().
    if (sweep <= 0.0 || center.x <= 0.0 || center.y <= 0.0) return points;
    // Degrees along the sweep: even steps, and the picture's corners as the sweep passes them
    // (0 degrees at the top, clockwise on screen), so the fill reaches into the corners.
    const int steps = std::max(1, static_cast<int>(std::ceil(sweep / 360.0 * kRadialSegments)));
    std::vector<double> along;
    for (int i = 0; i <= steps; ++i) along.push_back(sweep * i / steps);
    // The angle from the top to the upper right corner: 45 degrees in a square, about 63.4 in a
    // 200x100 control. The other three corners mirror it.
    const double corner = std::atan2(center.x, center.y) * 180.0 / std::numbers::pi;
    for (const double c : {corner, 180.0 - corner, 180.0 + corner, 360.0 - corner}) {
        // The double fmod brings negative angles into 0..360: counter-clockwise from the top, the
        // corner at 45 lies 315 along. Adding 360 meets it again on sweeps beyond a full turn.
        for (double at = std::fmod(std::fmod(way * (c - radial_initial_), 360.0) + 360.0, 360.0); at < sweep; at += 360.0) {
            if (at > 0.0) along.push_back(at);
        }
    }
    // The corners were appended after the even steps; out of order, the fan's triangles would fold
    // over each other.
    std::sort(along.begin(), along.end());
    for (const double at : along) {
        const double rad = (radial_initial_ + way * at) * std::numbers::pi / 180.0;
        const Vector2 dir{std::sin(rad), -std::cos(rad)};
        // Out along the ray to the edge of the picture.
        const double to_x = std::abs(dir.x) > 1e-9 ? center.x / std::abs(dir.x) : std::numeric_limits<double>::infinity();
        const double to_y = std::abs(dir.y) > 1e-9 ? center.y / std::abs(dir.y) : std::numeric_limits<double>::infinity();
        // The nearer side wins: in 200x100 at 45 degrees to_y is 70.7 and to_x 141.4, giving (150,
        // 0) on the top edge.
        points.push_back(center + dir * std::min(to_x, to_y));
    }
    return points;
}

// Needs a valid progress picture, which _draw() checks first.
void TextureProgress::draw_radial(Canvas& canvas) const {
    const std::vector<Vector2> outline = get_radial_outline();
    if (outline.size() < 3) return;
    const Vector2 size = get_size();
    const Texture& texture = *progress_.texture;
    const Vector2 tex = texture.get_size();
    const Rect2& region = progress_.region;
    std::vector<CanvasVertex> vertices;
    const Color tint = tint_progress_;
    auto vertex = [&](const Vector2& p) {
        // From control to region to texture: halfway across a 32 wide region at x 32 of a 128 wide
        // texture, u is (32 + 16) / 128 = 0.375.
        const Vector2 uv{(region.position.x + p.x / size.x * region.size.x) / tex.x,
                         (region.position.y + p.y / size.y * region.size.y) / tex.y};
        return CanvasVertex{p, uv, tint};
    };
    // A fan from the centre: clamped to the square, the arc's points run along its edges.
    for (size_t i = 1; i + 1 < outline.size(); ++i) {
        vertices.push_back(vertex(outline[0]));
        vertices.push_back(vertex(outline[i]));
        vertices.push_back(vertex(outline[i + 1]));
    }
    canvas.draw_geometry(&texture, vertices);
}

void TextureProgress::_draw(Canvas& canvas) {
    const Rect2 whole({}, get_size());
    if (under_.is_valid()) canvas.draw_texture_rect_region(*under_.texture, whole, under_.region);
    if (progress_.is_valid() && get_ratio() > 0.0) {
        if (is_radial()) {
            draw_radial(canvas);
        } else {
            const Rect2 share = get_fill_share();
            // Cutting both rectangles by one share uncovers the picture instead of squeezing it.
            const Rect2 dest(whole.size * share.position, whole.size * share.size);
            const Rect2& r = progress_.region;
            const Rect2 src(r.position + r.size * share.position, r.size * share.size);
            canvas.draw_texture_rect_region(*progress_.texture, dest, src, tint_progress_);
        }
    }
    if (over_.is_valid()) canvas.draw_texture_rect_region(*over_.texture, whole, over_.region);
}

}  // namespace qm
