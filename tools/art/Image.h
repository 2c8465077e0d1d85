#pragma once
#include <cstdint>
#include <vector>

namespace qm::art {

// One pixel of a sheet: 8-bit red, green, blue and opacity.
struct Rgba {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;
    constexpr bool operator==(const Rgba&) const = default;
    constexpr Rgba with_alpha(uint8_t alpha) const { return {r, g, b, alpha}; }
};

// A picture of RGBA pixels that the art tool paints into. Writes outside it are ignored and
// reads outside it answer a transparent pixel, so painters can clip freely.
class Image {
public:
    Image() = default;
    Image(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return width_ == 0 || height_ == 0; }
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

    Rgba get(int x, int y) const;
    void set(int x, int y, Rgba c);
    // Paints c over the pixel by its opacity.
    void blend(int x, int y, Rgba c);
    void fill_rect(int x, int y, int w, int h, Rgba c);

    // Paints the region (sx, sy, w, h) of src over this picture at (dx, dy), transparent
    // pixels skipped, mirrored left to right or top to bottom when asked.
    void blit(const Image& src, int sx, int sy, int w, int h, int dx, int dy, bool mirror = false,
              bool flip = false);
    void blit(const Image& src, int dx, int dy) { blit(src, 0, 0, src.width_, src.height_, dx, dy); }
    // The whole of src enlarged by a whole factor (nearest pixel) at (dx, dy).
    void blit_scaled(const Image& src, int dx, int dy, int factor);
    Image crop(int x, int y, int w, int h) const;
    // The picture scaled by (sx, sy) and sheared by `shear` (pixels across per pixel up) about
    // the pivot (px, py), nearest pixel; for squash, stretch and toppling frames.
    Image warped(double px, double py, double sx, double sy, double shear = 0.0) const;

    const std::vector<Rgba>& pixels() const { return pixels_; }

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<Rgba> pixels_;
};

}  // namespace qm::art
