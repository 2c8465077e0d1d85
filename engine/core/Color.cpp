#include "engine/core/Color.h"

#include <algorithm>
#include <cctype>

namespace qm {

namespace {
uint8_t to8(double v) { return static_cast<uint8_t>(std::clamp(v, 0.0, 1.0) * 255.0 + 0.5); }
int hex_digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}
}  // namespace

Color Color::lerp(const Color& to, double t) const {
    return {r + (to.r - r) * t, g + (to.g - g) * t, b + (to.b - b) * t, a + (to.a - a) * t};
}

Color Color::from_rgba8(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    return {r / 255.0, g / 255.0, b / 255.0, a / 255.0};
}

std::optional<Color> Color::from_html(const std::string& text) {
    std::string s = text;
    if (!s.empty() && s[0] == '#') s.erase(0, 1);
    if (s.size() != 6 && s.size() != 8) return std::nullopt;
    uint8_t parts[4] = {0, 0, 0, 255};
    for (size_t i = 0; i < s.size() / 2; ++i) {
        const int hi = hex_digit(s[i * 2]);
        const int lo = hex_digit(s[i * 2 + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        parts[i] = static_cast<uint8_t>(hi * 16 + lo);
    }
    return from_rgba8(parts[0], parts[1], parts[2], parts[3]);
}

uint8_t Color::r8() const { return to8(r); }
uint8_t Color::g8() const { return to8(g); }
uint8_t Color::b8() const { return to8(b); }
uint8_t Color::a8() const { return to8(a); }

}  // namespace qm
