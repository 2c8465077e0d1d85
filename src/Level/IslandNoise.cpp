/*
 * Turns a cell position into a height-like value by adding weighted noise to a fall-off that grows
 * with squared distance from the middle.
 */
#include "Level/IslandNoise.h"

#include <algorithm>

namespace qm {

IslandNoise::IslandNoise() {
    noise_.set_octaves(kOctaves);
    noise_.set_period(kPeriod);
    noise_.set_persistence(kPersistence);
    noise_.set_lacunarity(kLacunarity);
}

void IslandNoise::set_size(int width, int height) {
    // At least 1, since get_noise_2d divides by both sizes.
    width_ = std::max(width, 1);
    height_ = std::max(height, 1);
}

double IslandNoise::get_noise_2d(double x, double y) const {
    // -1 to 1 across the island, 0 in the middle.
    const double u = (2.0 * x + 1.0) / width_ - 1.0;
    // With a size of 20, index 0 gives -0.95 and index 19 gives 0.95.
    const double v = (2.0 * y + 1.0) / height_ - 1.0;
    const double distance = u * u + v * v;
    const double value = kCentre + kFalloff * distance + kNoiseWeight * noise_.get_noise_2d(x, y);
    return std::clamp(value, -1.0, 1.0);
}

}  // namespace qm
