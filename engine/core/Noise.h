#pragma once
#include <cstdint>

#include "engine/core/Vector2.h"

namespace qm {

// Seeded 2D gradient noise of our own: smooth values from -1 to 1, summed over octaves.
// It is a pure function of the seed, the settings and the coordinates, built from integer
// hashing and plain arithmetic, so a seed gives the same island on every platform.
class Noise {
public:
    static constexpr int kMaxOctaves = 9;
    static constexpr double kMinPeriod = 0.1;

    explicit Noise(uint64_t seed = 0) : seed_(seed) {}

    void set_seed(uint64_t seed) { seed_ = seed; }
    uint64_t get_seed() const { return seed_; }
    // Layers of detail, 1 to kMaxOctaves.
    void set_octaves(int octaves);
    int get_octaves() const { return octaves_; }
    // The size of the coarsest features, in coordinate units.
    void set_period(double period);
    double get_period() const { return period_; }
    // How much each octave counts against the one before it.
    void set_persistence(double persistence) { persistence_ = persistence; }
    double get_persistence() const { return persistence_; }
    // How much finer each octave is than the one before it.
    void set_lacunarity(double lacunarity) { lacunarity_ = lacunarity; }
    double get_lacunarity() const { return lacunarity_; }

    // The noise at a point, from -1 to 1.
    double get_noise_2d(double x, double y) const;
    double get_noise_2dv(const Vector2& point) const { return get_noise_2d(point.x, point.y); }

private:
    uint64_t seed_ = 0;
    int octaves_ = 3;
    double period_ = 64.0;
    double persistence_ = 0.5;
    double lacunarity_ = 2.0;
};

}  // namespace qm
