/*
 * Computes scalar results from the arguments alone, with no shared state. The conversions to whole
 * numbers form a chain: to_int_or asks to_int, which asks to_int64, so NaN and infinities are
 * turned away in one place. wrapf leans on is_equal_approx to settle results at its upper end.
 */
#include "engine/core/MathUtils.h"

#include <cmath>
#include <limits>

namespace qm::math {

namespace {
constexpr int kMaxStepDecimals = 10;
// 2^63 as a real: the first value past the top of int64.
constexpr double kInt64Limit = 9223372036854775808.0;
}  // namespace

double inverse_lerp(double from, double to, double value) {
    if (to == from) return 0.0;
    return (value - from) / (to - from);
}

double clamp(double value, double low, double high) {
    // NaN fails both comparisons below and would otherwise be returned.
    if (std::isnan(value)) return low;
    if (value < low) return low;
    if (value > high) return high;
    return value;
}

int64_t clampi(int64_t value, int64_t low, int64_t high) {
    if (value < low) return low;
    if (value > high) return high;
    return value;
}

int64_t wrapi(int64_t value, int64_t low, int64_t high) {
    if (high <= low) return low;
    // Distances are taken in unsigned arithmetic, so even the widest ranges cannot overflow.
    const uint64_t range = static_cast<uint64_t>(high) - static_cast<uint64_t>(low);
    uint64_t offset = 0;
    if (value >= low) {
        offset = (static_cast<uint64_t>(value) - static_cast<uint64_t>(low)) % range;
    } else {
        const uint64_t below = (static_cast<uint64_t>(low) - static_cast<uint64_t>(value)) % range;
        // A whole number of ranges below must give low, not high: wrapi(-3, 0, 3) has below 0 and
        // gives 0, while wrapi(-4, 0, 3) has below 1 and gives 2.
        offset = below == 0 ? 0 : range - below;
    }
    return static_cast<int64_t>(static_cast<uint64_t>(low) + offset);
}

double wrapf(double value, double low, double high) {
    const double range = high - low;
    if (!(range > 0.0) || !std::isfinite(value)) return low;
    double result = value - range * std::floor((value - low) / range);
    // A value a hair under low lands next to high, which counts as low: wrapf(-1e-9, 0, 360) gives
    // 0.
    if (result >= high || is_equal_approx(result, high)) result = low;
    if (result < low) result = low;
    return result;
}

double move_toward(double from, double to, double delta) {
    // Returning the target itself lets repeated steps end exactly on it.
    if (std::fabs(to - from) <= delta) return to;
    return from + (to > from ? delta : -delta);
}

int step_decimals(double step) {
    if (!std::isfinite(step)) return 0;
    const double magnitude = std::fabs(step);
    const double fraction = magnitude - std::floor(magnitude);
    double scaled = fraction;
    for (int digits = 0; digits < kMaxStepDecimals; ++digits) {
        // A small fixed tolerance, so 0.1 (not exact in binary) still has one digit while a third has them all.
        if (std::fabs(scaled - std::round(scaled)) < 1e-6) return digits;
        scaled *= 10.0;
    }
    return kMaxStepDecimals;
}

double snapped(double value, double step) {
    if (step == 0.0 || !std::isfinite(step)) return value;
    // Halves go up, also below zero: with step 1, 2.5 gives 3 and -2.5 gives -2.
    return std::floor(value / step + 0.5) * step;
}

bool is_equal_approx(double a, double b) {
    // Equal infinities need this test, since their difference is NaN.
    if (a == b) return true;
    // The tolerance grows with a but stays at least kEpsilon: for 1000 it is 0.001.
    double tolerance = kEpsilon * std::fabs(a);
    if (tolerance < kEpsilon) tolerance = kEpsilon;
    return std::fabs(a - b) < tolerance;
}

bool is_zero_approx(double value) { return std::fabs(value) < kEpsilon; }

std::optional<int64_t> to_int64(double value) {
    if (!std::isfinite(value)) return std::nullopt;
    const double cut = std::trunc(value);
    // The bounds differ because -2^63 fits in int64 and 2^63 does not.
    if (cut >= kInt64Limit || cut < -kInt64Limit) return std::nullopt;
    return static_cast<int64_t>(cut);
}

std::optional<int> to_int(double value) {
    const std::optional<int64_t> wide = to_int64(value);
    if (!wide || *wide > std::numeric_limits<int>::max() || *wide < std::numeric_limits<int>::min()) {
        return std::nullopt;
    }
    return static_cast<int>(*wide);
}

int to_int_or(double value, int fallback) { return to_int(value).value_or(fallback); }

}  // namespace qm::math
