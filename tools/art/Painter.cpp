/*
 * Turns shapes into single pixels by testing pixel centres, scanlines or points along a line, then
 * shades and rings what was drawn. Coordinates count from the painter's origin with y growing
 * downwards; rect adds the origin itself and the other shapes leave that to pixel(). Both ball
 * overloads end in lump. The finishing passes take see-through pixels as the outside of the
 * figure, so they belong after the last shape, with edge_light before outline: once the ring is
 * drawn, the figure's own rim no longer borders on empty pixels.
 */
#include "tools/art/Painter.h"

#include <algorithm>
#include <cmath>

#include "tools/art/Hash.h"

namespace qm::art {

void Painter::rect(int x, int y, int w, int h, Rgba c) { image_.fill_rect(ox_ + x, oy_ + y, w, h, c); }

void Painter::ellipse(double cx, double cy, double rx, double ry, Rgba c) {
    if (rx <= 0 || ry <= 0) return;
    for (int y = static_cast<int>(std::floor(cy - ry)); y <= static_cast<int>(std::ceil(cy + ry)); ++y)
        for (int x = static_cast<int>(std::floor(cx - rx)); x <= static_cast<int>(std::ceil(cx + rx)); ++x) {
            // The added 0.5 tests the pixel's centre, which keeps shapes symmetrical: with cx 8
            // and rx 3 a row reaches at most from x 5 to 10, three pixels on either side.
            const double dx = (x + 0.5 - cx) / rx, dy = (y + 0.5 - cy) / ry;
            if (dx * dx + dy * dy <= 1.0) pixel(x, y, c);
        }
}

void Painter::ball(double cx, double cy, double rx, double ry, Rgba shade, Rgba base, Rgba light) {
    lump(cx, cy, rx, ry, 0.0, 0, shade, base, light);
}

void Painter::lump(double cx, double cy, double rx, double ry, double wobble, int seed, Rgba shade, Rgba base,
                   Rgba light) {
    if (rx <= 0 || ry <= 0) return;
    const double p1 = hash_unit(seed, 1, 17) * 6.283, p2 = hash_unit(seed, 2, 17) * 6.283;
    // The two sine weights below add up to 1, so the rim reaches at most 1 + wobble and the
    // scanned box is widened by just that much.
    const double grow = 1.0 + wobble;
    for (int y = static_cast<int>(std::floor(cy - ry * grow)); y <= static_cast<int>(std::ceil(cy + ry * grow)); ++y)
        for (int x = static_cast<int>(std::floor(cx - rx * grow)); x <= static_cast<int>(std::ceil(cx + rx * grow));
             ++x) {
            const double dx = (x + 0.5 - cx) / rx, dy = (y + 0.5 - cy) / ry;
            const double angle = std::atan2(dy, dx);
            // Whole multiples of the angle let the rim close smoothly where atan2 jumps from pi to
            // -pi. With wobble 0 the edge is 1, a plain ellipse whatever the seed.
            const double edge = 1.0 + wobble * (0.6 * std::sin(angle * 3 + p1) + 0.4 * std::sin(angle * 5 + p2));
            if (dx * dx + dy * dy > edge * edge) continue;
            // Distance from a light spot up and left, and from a shade spot down and right.
            const double lx = dx + 0.38, ly = dy + 0.42;
            const double sx = dx + 0.25, sy = dy + 0.32;
            // The middle (0, 0) gives sums of about 0.32 and 0.16 and stays base; (0.6, 0.6) gives
            // about 1.57 in the second and turns to shade.
            Rgba c = base;
            if (lx * lx + ly * ly < 0.22) c = light;
            else if (sx * sx + sy * sy > 0.92) c = shade;
            pixel(x, y, c);
        }
}

void Painter::ball(double cx, double cy, double rx, double ry, Rgba base) {
    // A colour in no ramp comes back unchanged from both calls, so its ball is flat.
    ball(cx, cy, rx, ry, palette_.darker(base), base, palette_.lighter(base));
}

void Painter::polygon(const std::vector<Point>& points, Rgba c) {
    if (points.size() < 3) return;
    double top = points[0].y, bottom = points[0].y;
    for (const auto& p : points) {
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    for (int y = static_cast<int>(std::floor(top)); y <= static_cast<int>(std::ceil(bottom)); ++y) {
        const double sy = y + 0.5;
        std::vector<double> xs;
        for (size_t i = 0; i < points.size(); ++i) {
            const Point& a = points[i];
            const Point& b = points[(i + 1) % points.size()];
            // Counting only one end of an edge makes a corner lying on the scanline count once
            // where the outline passes through it, and skips level edges, which would divide by
            // zero.
            if ((a.y <= sy && b.y > sy) || (b.y <= sy && a.y > sy))
                xs.push_back(a.x + (sy - a.y) / (b.y - a.y) * (b.x - a.x));
        }
        std::sort(xs.begin(), xs.end());
        // Crossings pair up as entry and exit. The right end is left out, so 3.4 to 6.6 fills x 3
        // to 6, and shapes sharing an edge don't overlap.
        for (size_t i = 0; i + 1 < xs.size(); i += 2)
            for (int x = static_cast<int>(std::lround(xs[i])); x < static_cast<int>(std::lround(xs[i + 1])); ++x)
                pixel(x, y, c);
    }
}

void Painter::line(double x0, double y0, double x1, double y1, Rgba c, double width) {
    const double length = std::hypot(x1 - x0, y1 - y0);
    // Two samples per pixel of length leave no gaps; at least one step keeps a line of length zero
    // from dividing by zero.
    const int steps = std::max(1, static_cast<int>(std::ceil(length * 2)));
    const double r = width / 2.0;
    for (int i = 0; i <= steps; ++i) {
        const double t = i / double(steps);
        const double x = x0 + (x1 - x0) * t, y = y0 + (y1 - y0) * t;
        if (width <= 1.0) {
            pixel(static_cast<int>(std::floor(x)), static_cast<int>(std::floor(y)), c);
            continue;
        }
        for (int py = static_cast<int>(std::floor(y - r)); py <= static_cast<int>(std::floor(y + r)); ++py)
            for (int px = static_cast<int>(std::floor(x - r)); px <= static_cast<int>(std::floor(x + r)); ++px)
                if (std::hypot(px + 0.5 - x, py + 0.5 - y) <= r + 0.01) pixel(px, py, c);
    }
}

void Painter::edge_light(int w, int h) {
    const Image before = image_.crop(ox_, oy_, w, h);
    auto open = [&](int x, int y) { return before.get(x, y).a == 0; };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const Rgba c = before.get(x, y);
            if (c.a == 0) continue;
            // Lower and right are tested first, so a part one pixel thick turns dark, not light.
            if (open(x, y + 1) || open(x + 1, y)) pixel(x, y, palette_.darker(c));
            else if (open(x, y - 1) || open(x - 1, y)) pixel(x, y, palette_.lighter(c));
        }
}

void Painter::outline(int w, int h) {
    // The copy keeps freshly drawn ring pixels from counting as figure, which would make the
    // outline spread across the frame.
    const Image before = image_.crop(ox_, oy_, w, h);
    const Rgba ink = palette_["outline"];
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (before.get(x, y).a != 0) continue;
            // The names say where this empty pixel lies as seen from the figure: `above` holds the
            // pixel underneath it. Diagonal neighbours are not looked at, which leaves the corners
            // open.
            const Rgba above = before.get(x, y + 1), left = before.get(x + 1, y);
            const Rgba below = before.get(x, y - 1), right = before.get(x - 1, y);
            if (below.a != 0 || right.a != 0) {
                pixel(x, y, ink);
            } else if (above.a != 0 || left.a != 0) {
                const Rgba inside = above.a != 0 ? above : left;
                const Rgba rim = palette_.darker(palette_.darker(inside));
                // A colour with nothing darker in its ramp would give a rim that can't be told
                // from the inside, so ink takes its place.
                pixel(x, y, rim == inside ? ink : rim.with_alpha(255));
            }
        }
}

}  // namespace qm::art
