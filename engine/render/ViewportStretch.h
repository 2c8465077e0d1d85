#pragma once
#include "engine/core/Transform2D.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector2i.h"

namespace qm {

// How the game's canvas is laid over the output. The canvas shows at least the base area
// (1280 x 720), widened or heightened to the output's aspect so nothing is cut off and no bars
// show, then divided by the shrink factor so a shrink above 1 draws everything larger. Nearest
// filtering keeps the pixel art sharp; a scale that is nearly whole is made whole so every
// texture pixel covers the same number of output pixels.
class ViewportStretch {
public:
    static constexpr Vector2i kBaseSize{1280, 720};
    // A scale this close to a whole number is snapped to it.
    static constexpr double kWholeScaleTolerance = 0.02;

    // The stretch of the running game (the render server keeps it up to date).
    static ViewportStretch& main();

    void set_base_size(Vector2i size);
    Vector2i get_base_size() const { return base_; }
    // 1.0 or more; lower values are raised to 1.
    void set_shrink(double shrink);
    double get_shrink() const { return shrink_; }
    void set_output_size(Vector2i size);
    Vector2i get_output_size() const { return output_; }

    // The canvas area that shows, in canvas units.
    Vector2 get_visible_size() const { return visible_; }
    // Output pixels per canvas unit, the same on both axes.
    double get_scale() const { return scale_; }
    // Canvas units to output pixels.
    Transform2D get_transform() const;
    Vector2 canvas_to_output(const Vector2& p) const { return p * scale_ + offset_; }
    Vector2 output_to_canvas(const Vector2& p) const { return (p - offset_) / scale_; }

private:
    void update();

    Vector2i base_ = kBaseSize;
    Vector2i output_ = kBaseSize;
    double shrink_ = 1.0;
    Vector2 visible_{static_cast<double>(kBaseSize.x), static_cast<double>(kBaseSize.y)};
    double scale_ = 1.0;
    Vector2 offset_{};
};

}  // namespace qm
