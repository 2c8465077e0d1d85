#pragma once
#include <cstdint>
#include <optional>

namespace qm {

// Scalar helpers shared by the whole game: interpolation, clamping, wrapping, snapping and
// checked conversion of reals (everything read from JSON is a real) to whole numbers.
namespace math {

inline constexpr double kPi = 3.14159265358979323846;
inline constexpr double kTau = 2.0 * kPi;
// Reals closer than this count as equal.
inline constexpr double kEpsilon = 1e-6;

constexpr double lerp(double from, double to, double weight) { return from + (to - from) * weight; }
// Where `value` lies between `from` and `to` (0 at `from`, 1 at `to`, unclamped); 0 when
// both ends are the same.
double inverse_lerp(double from, double to, double value);
// `value` held within `low` and `high`; NaN gives `low`.
double clamp(double value, double low, double high);
int64_t clampi(int64_t value, int64_t low, int64_t high);
// `value` wrapped into [low, high): wrapi(-1, 0, 3) is 2. An empty range gives `low`.
int64_t wrapi(int64_t value, int64_t low, int64_t high);
double wrapf(double value, double low, double high);
// `from` moved toward `to` by at most `delta`, never past it.
double move_toward(double from, double to, double delta);
// How many decimal digits the fractional part of `step` has (0.25 has 2, 5 has 0), at most 10.
int step_decimals(double step);
// `value` rounded to the nearest multiple of `step`; a step of 0 leaves it as it is.
double snapped(double value, double step);
constexpr double deg_to_rad(double degrees) { return degrees * (kPi / 180.0); }
constexpr double rad_to_deg(double radians) { return radians * (180.0 / kPi); }
bool is_equal_approx(double a, double b);
bool is_zero_approx(double value);

// SplitMix64's finaliser: every input bit reaches every output bit. Noise and the looks of
// tile cells are hashed with it, so what it gives must never change.
constexpr uint64_t mix_bits(uint64_t h) {
    h ^= h >> 30;
    h *= 0xBF58476D1CE4E5B9ull;
    h ^= h >> 27;
    h *= 0x94D049BB133111EBull;
    h ^= h >> 31;
    return h;
}

// A real cut toward zero to a whole number; empty when it is NaN, infinite or outside
// the target's range, so a damaged save can never turn into an undefined conversion.
std::optional<int64_t> to_int64(double value);
std::optional<int> to_int(double value);
// The same with a fallback for the empty case.
int to_int_or(double value, int fallback);

}  // namespace math
}  // namespace qm
