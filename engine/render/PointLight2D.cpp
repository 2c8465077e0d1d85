/*
 * Draws a light as one tinted, scaled texture rectangle. The colour is built in two steps, first
 * colour times energy, then the caller's modulate, and goes out with alpha 1.
 */
#include "engine/render/PointLight2D.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Canvas.h"

namespace qm {

const Texture& PointLight2D::default_spot() {
    // Built on the first call and shared by every light without a texture of its own.
    static const std::shared_ptr<Texture> spot = [] {
        auto t = Texture::create(kDefaultSpotSize, kDefaultSpotSize);
        const double r = kDefaultSpotSize * 0.5;
        for (int y = 0; y < kDefaultSpotSize; ++y) {
            for (int x = 0; x < kDefaultSpotSize; ++x) {
                // The added 0.5 measures from pixel centres, which keeps the spot symmetric.
                const double d = std::hypot(x + 0.5 - r, y + 0.5 - r) / r;
                // Bright in the middle, falling smoothly to nothing at the rim.
                const double k = std::clamp(1.0 - d, 0.0, 1.0);
                // Smoothstep: k = 0.25 gives about 0.16, k = 0.5 gives 0.5.
                const double v = k * k * (3.0 - 2.0 * k);
                t->set_pixel(x, y, {v, v, v, 1.0});
            }
        }
        return t;
    }();
    return *spot;
}

const Texture& PointLight2D::get_light_texture() const { return texture_ ? *texture_ : default_spot(); }

Color PointLight2D::get_added_color() const { return {color_.r * energy_, color_.g * energy_, color_.b * energy_, 1.0}; }

void PointLight2D::draw_light(Canvas& canvas, const Color& modulate) const {
    const Texture& t = get_light_texture();
    const Color added = get_added_color();
    const double fade = modulate.a;
    // Alpha is folded into the channels, since the colour's own alpha stays 1.
    const Color c{added.r * modulate.r * fade, added.g * modulate.g * fade, added.b * modulate.b * fade, 1.0};
    const Vector2 size = t.get_size() * texture_scale_;
    canvas.draw_texture_rect_region(t, {offset_ - size * 0.5, size}, {{}, t.get_size()}, c);
}

}  // namespace qm
