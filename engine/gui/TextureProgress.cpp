#include "engine/gui/TextureProgress.h"

#include <algorithm>
#include <cmath>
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

Vector2 TextureProgress::get_minimum_size() const {
    const Vector2 a = under_.size(), b = progress_.size();
    return {std::max(a.x, b.x), std::max(a.y, b.y)};
}

Rect2 TextureProgress::get_fill_share() const {
    const double r = get_ratio();
    switch (fill_) {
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
    const double sweep = radial_fill_ * get_ratio() * (fill_ == Fill::CounterClockwise ? -1.0 : 1.0);
    std::vector<Vector2> points{center};
    if (std::abs(sweep) <= 0.0) return points;
    const int steps = std::max(1, static_cast<int>(std::ceil(std::abs(sweep) / 360.0 * kRadialSegments)));
    // A radius that reaches the corners, so the fill covers the whole square picture.
    const double radius = center.length();
    for (int i = 0; i <= steps; ++i) {
        const double deg = radial_initial_ + sweep * i / steps;
        const double rad = deg * std::numbers::pi / 180.0;
        // 0 degrees at the top, clockwise on screen (y grows downward).
        Vector2 p = center + Vector2{std::sin(rad), -std::cos(rad)} * radius;
        p.x = std::clamp(p.x, 0.0, size.x);
        p.y = std::clamp(p.y, 0.0, size.y);
        points.push_back(p);
    }
    return points;
}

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
            const Rect2 dest(whole.size * share.position, whole.size * share.size);
            const Rect2& r = progress_.region;
            const Rect2 src(r.position + r.size * share.position, r.size * share.size);
            canvas.draw_texture_rect_region(*progress_.texture, dest, src, tint_progress_);
        }
    }
    if (over_.is_valid()) canvas.draw_texture_rect_region(*over_.texture, whole, over_.region);
}

}  // namespace qm
