#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace qm {

// A colour of four reals from 0 to 1.
struct Color {
    double r = 1.0;
    double g = 1.0;
    double b = 1.0;
    double a = 1.0;

    constexpr Color() = default;
    constexpr Color(double r_, double g_, double b_, double a_ = 1.0) : r(r_), g(g_), b(b_), a(a_) {}

    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr bool operator==(const Color& o) const = default;
    Color lerp(const Color& to, double t) const;
    constexpr Color with_alpha(double alpha) const { return {r, g, b, alpha}; }

    static Color from_rgba8(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255);
    // "#rrggbb" or "#rrggbbaa"; empty when malformed.
    static std::optional<Color> from_html(const std::string& text);
    // A named colour such as "Wheatfield"; empty when unknown.
    static std::optional<Color> named(const std::string& name);
    uint8_t r8() const;
    uint8_t g8() const;
    uint8_t b8() const;
    uint8_t a8() const;
};

}  // namespace qm
