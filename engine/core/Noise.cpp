#include "engine/core/Noise.h"

#include <cmath>

#include "engine/core/MathUtils.h"

// Only +, -, * and floor on doubles below, in a fixed order (the build uses the strict ISO
// mode, so no multiply-add is fused): IEEE arithmetic makes the results the same everywhere.

namespace qm {

namespace {

// Sixteen unit gradients, one every 22.5 degrees, written out so no sine is computed.
constexpr double kGradients[16][2] = {
    {1.0, 0.0},
    {0.9238795325112867, 0.3826834323650898},
    {0.7071067811865476, 0.7071067811865476},
    {0.3826834323650898, 0.9238795325112867},
    {0.0, 1.0},
    {-0.3826834323650898, 0.9238795325112867},
    {-0.7071067811865476, 0.7071067811865476},
    {-0.9238795325112867, 0.3826834323650898},
    {-1.0, 0.0},
    {-0.9238795325112867, -0.3826834323650898},
    {-0.7071067811865476, -0.7071067811865476},
    {-0.3826834323650898, -0.9238795325112867},
    {0.0, -1.0},
    {0.3826834323650898, -0.9238795325112867},
    {0.7071067811865476, -0.7071067811865476},
    {0.9238795325112867, -0.3826834323650898},
};
// Gradient noise with unit gradients peaks at sqrt(2)/2; this brings it to -1..1.
constexpr double kScale = 1.4142135623730951;
// Each octave is shifted by up to this many units, so the octaves' lattices never line up.
constexpr double kOctaveShift = 256.0;

using math::mix_bits;

uint64_t lattice_hash(uint64_t seed, int64_t ix, int64_t iy) {
    uint64_t h = mix_bits(seed + 0x9E3779B97F4A7C15ull);
    h = mix_bits(h ^ static_cast<uint64_t>(ix));
    h = mix_bits(h ^ (static_cast<uint64_t>(iy) * 0xD6E8FEB86659FD93ull));
    return h;
}

double fade(double t) { return t * t * t * (t * (t * 6.0 - 15.0) + 10.0); }

double corner(uint64_t seed, int64_t ix, int64_t iy, double dx, double dy) {
    const double* g = kGradients[lattice_hash(seed, ix, iy) >> 60];
    return g[0] * dx + g[1] * dy;
}

double gradient_noise(uint64_t seed, double x, double y) {
    const double fx0 = std::floor(x);
    const double fy0 = std::floor(y);
    const std::optional<int64_t> ix = math::to_int64(fx0);
    const std::optional<int64_t> iy = math::to_int64(fy0);
    if (!ix || !iy) return 0.0;
    const double dx = x - fx0;
    const double dy = y - fy0;
    const double n00 = corner(seed, *ix, *iy, dx, dy);
    const double n10 = corner(seed, *ix + 1, *iy, dx - 1.0, dy);
    const double n01 = corner(seed, *ix, *iy + 1, dx, dy - 1.0);
    const double n11 = corner(seed, *ix + 1, *iy + 1, dx - 1.0, dy - 1.0);
    const double u = fade(dx);
    const double v = fade(dy);
    const double bottom = math::lerp(n00, n10, u);
    const double top = math::lerp(n01, n11, u);
    return math::lerp(bottom, top, v) * kScale;
}

// A shift in [0, kOctaveShift) drawn from the hash, exact in binary.
double shift_of(uint64_t h) { return static_cast<double>(h >> 40) / static_cast<double>(1ull << 24) * kOctaveShift; }

}  // namespace

void Noise::set_octaves(int octaves) { octaves_ = static_cast<int>(math::clampi(octaves, 1, kMaxOctaves)); }

void Noise::set_period(double period) { period_ = std::isfinite(period) && period > kMinPeriod ? period : kMinPeriod; }

double Noise::get_noise_2d(double x, double y) const {
    if (!std::isfinite(x) || !std::isfinite(y)) return 0.0;
    double sum = 0.0;
    double amplitude = 1.0;
    double total_amplitude = 0.0;
    double frequency = 1.0 / period_;
    for (int octave = 0; octave < octaves_; ++octave) {
        const uint64_t octave_seed = mix_bits(seed_ ^ mix_bits(static_cast<uint64_t>(octave) + 1));
        const double sx = x * frequency + shift_of(octave_seed);
        const double sy = y * frequency + shift_of(mix_bits(octave_seed));
        sum += gradient_noise(octave_seed, sx, sy) * amplitude;
        total_amplitude += std::fabs(amplitude);
        amplitude *= persistence_;
        frequency *= lacunarity_;
    }
    if (total_amplitude == 0.0) return 0.0;
    return math::clamp(sum / total_amplitude, -1.0, 1.0);
}

}  // namespace qm
