/*
 * Stores pixels row by row and does the clipped copying, blending and resampling that painters
 * draw with. get, set and blend check the bounds, so the loops above them can run over whole areas
 * without clipping first. Copies that replace go through set, copies that layer go through blend.
 */
#include "tools/art/Image.h"

#include <algorithm>
#include <cmath>

namespace qm::art {

// Negative sizes become 0. pixels_ is sized from width_ and height_, so those two must stay
// declared before it.
Image::Image(int width, int height)
    : width_(std::max(0, width)), height_(std::max(0, height)),
      pixels_(static_cast<size_t>(width_) * static_cast<size_t>(height_)) {}

Rgba Image::get(int x, int y) const {
    if (!contains(x, y)) return {};
    return pixels_[static_cast<size_t>(y) * width_ + x];
}

void Image::set(int x, int y, Rgba c) {
    if (!contains(x, y)) return;
    pixels_[static_cast<size_t>(y) * width_ + x] = c;
}

void Image::blend(int x, int y, Rgba c) {
    if (!contains(x, y) || c.a == 0) return;
    if (c.a == 255) {
        set(x, y, c);
        return;
    }
    Rgba& d = pixels_[static_cast<size_t>(y) * width_ + x];
    // The opacities add up: 128 over 128 gives da = 128 * 127 / 255 = 63 and oa = 191, and mix
    // weights the colours by sa and da.
    const int sa = c.a;
    const int da = d.a * (255 - sa) / 255;
    const int oa = sa + da;
    if (oa == 0) return;
    auto mix = [&](int s, int t) { return static_cast<uint8_t>((s * sa + t * da) / oa); };
    d = {mix(c.r, d.r), mix(c.g, d.g), mix(c.b, d.b), static_cast<uint8_t>(oa)};
}

void Image::fill_rect(int x, int y, int w, int h, Rgba c) {
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i) set(i, j, c);
}

void Image::blit(const Image& src, int sx, int sy, int w, int h, int dx, int dy, bool mirror,
                 bool flip) {
    for (int j = 0; j < h; ++j) {
        for (int i = 0; i < w; ++i) {
            const int px = mirror ? sx + w - 1 - i : sx + i;
            const int py = flip ? sy + h - 1 - j : sy + j;
            const Rgba c = src.get(px, py);
            if (c.a == 0) continue;
            blend(dx + i, dy + j, c);
        }
    }
}

void Image::blit_scaled(const Image& src, int dx, int dy, int factor) {
    for (int j = 0; j < src.height_ * factor; ++j)
        for (int i = 0; i < src.width_ * factor; ++i) {
            const Rgba c = src.get(i / factor, j / factor);
            if (c.a != 0) blend(dx + i, dy + j, c);
        }
}

Image Image::crop(int x, int y, int w, int h) const {
    Image out(w, h);
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i) out.set(i, j, get(x + i, y + j));
    return out;
}

// Works backwards, finding the source point for an output pixel, so stretching leaves no holes.
// With py = 16 and sy = 2, row 0 has up = 15.5 and reads row 8.
Image Image::warped(double px, double py, double sx, double sy, double shear) const {
    Image out(width_, height_);
    if (sx == 0 || sy == 0) return out;
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) {
            const double up = py - (y + 0.5);
            const double fx = px + ((x + 0.5) - px - shear * up) / sx;
            const double fy = py - up / sy;
            // floor rather than a bare cast turns -0.4 into -1, which reads as transparent instead
            // of repeating column 0.
            out.set(x, y, get(static_cast<int>(std::floor(fx)), static_cast<int>(std::floor(fy))));
        }
    return out;
}

}  // namespace qm::art
