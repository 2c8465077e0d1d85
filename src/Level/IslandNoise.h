#pragma once
#include <cstdint>

#include "engine/core/Noise.h"

namespace qm {

// The noise an island is cut from: land where it is below 0. Seeded gradient noise gives the
// coastline its bays and spits; a fall-off toward the island's border keeps the land inside
// the rectangle, so every seed gives an island ringed by ocean rather than land cut off at
// the edges. Sampled at the generator's loop indices (0 to width - 1, 0 to height - 1).
class IslandNoise {
public:
    // The shape of the coast.
    static constexpr int kOctaves = 3;
    static constexpr double kPeriod = 9.0;
    static constexpr double kPersistence = 0.5;
    static constexpr double kLacunarity = 2.0;
    // How strongly the noise bends the coast, and the fall-off from the middle (kCentre) to
    // the middle of a side (kCentre + kFalloff).
    static constexpr double kNoiseWeight = 0.8;
    static constexpr double kCentre = -0.7;
    static constexpr double kFalloff = 1.0;

    IslandNoise();

    void set_seed(uint64_t seed) { noise_.set_seed(seed); }
    uint64_t get_seed() const { return noise_.get_seed(); }
    void set_size(int width, int height);

    // From -1 to 1 at the loop indices (x, y).
    double get_noise_2d(double x, double y) const;

private:
    Noise noise_;
    int width_ = 20;
    int height_ = 20;
};

}  // namespace qm
