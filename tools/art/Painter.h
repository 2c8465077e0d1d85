#pragma once
#include <string>
#include <vector>

#include "tools/art/Image.h"
#include "tools/art/Palette.h"

namespace qm::art {

// Draws pixel-art shapes in palette colours onto a picture (or a frame of it: every call is
// offset by the origin), and finishes what was drawn with the house style: light from the top
// left and soft outlines. Colours are asked for by palette name.
class Painter {
public:
    struct Point {
        double x, y;
    };

    Painter(Image& image, const Palette& palette, int origin_x = 0, int origin_y = 0)
        : image_(image), palette_(palette), ox_(origin_x), oy_(origin_y) {}

    Rgba operator()(const std::string& name) const { return palette_[name]; }
    const Palette& palette() const { return palette_; }
    Image& image() { return image_; }

    void pixel(int x, int y, Rgba c) { image_.set(ox_ + x, oy_ + y, c); }
    Rgba at(int x, int y) const { return image_.get(ox_ + x, oy_ + y); }
    void rect(int x, int y, int w, int h, Rgba c);
    void ellipse(double cx, double cy, double rx, double ry, Rgba c);
    // An ellipse lit from the top left, in three bands: shade (lower right), base and light.
    void ball(double cx, double cy, double rx, double ry, Rgba shade, Rgba base, Rgba light);
    // The same with the bands taken from the base colour's ramp.
    void ball(double cx, double cy, double rx, double ry, Rgba base);
    // A lumpy ball: the rim wobbles by up to `wobble` of the radius, the same for the same seed.
    void lump(double cx, double cy, double rx, double ry, double wobble, int seed, Rgba shade, Rgba base,
              Rgba light);
    void polygon(const std::vector<Point>& points, Rgba c);
    void line(double x0, double y0, double x1, double y1, Rgba c, double width = 1.0);

    // Finishing passes over the frame (w x h from the origin). `edge_light` lightens the
    // pixels whose upper or left neighbour is see-through and darkens those whose lower or right
    // one is; `outline` rings the silhouette: the darkest plum below and to the right, two
    // steps darker than the colour inside above and to the left (so light things get a
    // lighter rim), corners left open so the outline reads soft.
    void edge_light(int w, int h);
    void outline(int w, int h);
    void finish(int w, int h) {
        edge_light(w, h);
        outline(w, h);
    }

private:
    Image& image_;
    const Palette& palette_;
    int ox_, oy_;
};

}  // namespace qm::art
