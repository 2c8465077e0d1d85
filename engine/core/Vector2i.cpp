/*
 * Turns real vectors into whole-number ones, cutting or flooring each axis before clamping it to
 * the range of int.
 */
#include "engine/core/Vector2i.h"

#include <cmath>
#include <limits>

namespace qm {

namespace {
// Casting NaN or an out-of-range double to int is undefined, so those cases return before the
// cast.
int clamp_to_int(double v) {
    if (std::isnan(v)) return 0;
    if (v >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (v <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}
}  // namespace

Vector2i Vector2i::truncated(const Vector2& v) { return {clamp_to_int(std::trunc(v.x)), clamp_to_int(std::trunc(v.y))}; }

// -0.5 becomes -1 here, but 0 in truncated.
Vector2i Vector2i::floored(const Vector2& v) { return {clamp_to_int(std::floor(v.x)), clamp_to_int(std::floor(v.y))}; }

std::string Vector2i::to_string() const { return "(" + std::to_string(x) + ", " + std::to_string(y) + ")"; }

}  // namespace qm
