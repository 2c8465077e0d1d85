/*
 * Implements the vector operations that need a length, an angle or text. They leave the vector
 * itself unchanged and return the result.
 */
#include "engine/core/Vector2.h"

#include "engine/core/NumberText.h"

namespace qm {

Vector2 Vector2::normalized() const {
    const double len = length();
    // A zero vector has no direction and stays zero instead of dividing by zero.
    if (len == 0.0) return {};
    return {x / len, y / len};
}

Vector2 Vector2::rotated(double radians) const {
    const double c = std::cos(radians);
    const double s = std::sin(radians);
    return {x * c - y * s, x * s + y * c};
}

Vector2 Vector2::move_toward(const Vector2& to, double delta) const {
    const Vector2 d = to - *this;
    const double len = d.length();
    // Landing on `to` prevents overshooting. From (0, 0) towards (3, 4) by 2, the length is 5 and
    // the result (1.2, 1.6).
    if (len <= delta || len == 0.0) return to;
    return *this + d / len * delta;
}

Vector2 Vector2::limit_length(double max_length) const {
    const double len = length();
    if (len > max_length && len > 0.0) return *this / len * max_length;
    return *this;
}

bool Vector2::is_equal_approx(const Vector2& o) const {
    return std::fabs(x - o.x) < 1e-6 && std::fabs(y - o.y) < 1e-6;
}

// `ValueText` compares strings with this exact spacing to recognise stored vectors.
std::string Vector2::to_string() const {
    std::string text = "(";
    append_number_text(text, x);
    text += ", ";
    append_number_text(text, y);
    text += ')';
    return text;
}

}  // namespace qm
