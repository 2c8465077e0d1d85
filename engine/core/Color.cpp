/*
 * Converts colours between four reals and the forms used by text and pixels: 8-bit channels, hex
 * strings and names. Both text parsers end in from_rgba8, so a parsed channel is a whole number of
 * 255ths, and r8() and its siblings turn it back into the same byte. Text that cannot be read
 * gives an empty optional, not a default colour.
 */
#include "engine/core/Color.h"

#include <cctype>
#include <string_view>

#include "engine/core/MathUtils.h"
#include "engine/core/NumberText.h"

namespace qm {

namespace {
// A NaN channel (a colour tweened from a broken value) gives 0, not an undefined byte.
uint8_t to8(double v) { return static_cast<uint8_t>(math::clamp(v, 0.0, 1.0) * 255.0 + 0.5); }

// One row of the name table. The value is packed with red in the top byte and alpha in the lowest,
// so 0xFF6347FF is red FF, green 63, blue 47 and full alpha. A name has to be written just as
// normalized_color_name would return it, or no lookup can match it.
struct NamedColor {
    std::string_view name;
    uint32_t rgba;
};

// The named colours of the web (CSS Color Module Level 4, which settles the X11 list's
// clashes the web's way: "gray" is #808080, "green" #008000), "transparent", and the
// game's own "Wheatfield". Names are stored lower case without separators.
constexpr NamedColor kNamedColors[] = {
    {"aliceblue", 0xF0F8FFFFu},
    {"antiquewhite", 0xFAEBD7FFu},
    {"aqua", 0x00FFFFFFu},
    {"aquamarine", 0x7FFFD4FFu},
    {"azure", 0xF0FFFFFFu},
    {"beige", 0xF5F5DCFFu},
    {"bisque", 0xFFE4C4FFu},
    {"black", 0x000000FFu},
    {"blanchedalmond", 0xFFEBCDFFu},
    {"blue", 0x0000FFFFu},
    {"blueviolet", 0x8A2BE2FFu},
    {"brown", 0xA52A2AFFu},
    {"burlywood", 0xDEB887FFu},
    {"cadetblue", 0x5F9EA0FFu},
    {"chartreuse", 0x7FFF00FFu},
    {"chocolate", 0xD2691EFFu},
    {"coral", 0xFF7F50FFu},
    {"cornflowerblue", 0x6495EDFFu},
    {"cornsilk", 0xFFF8DCFFu},
    {"crimson", 0xDC143CFFu},
    {"cyan", 0x00FFFFFFu},
    {"darkblue", 0x00008BFFu},
    {"darkcyan", 0x008B8BFFu},
    {"darkgoldenrod", 0xB8860BFFu},
    {"darkgray", 0xA9A9A9FFu},
    {"darkgreen", 0x006400FFu},
    {"darkgrey", 0xA9A9A9FFu},
    {"darkkhaki", 0xBDB76BFFu},
    {"darkmagenta", 0x8B008BFFu},
    {"darkolivegreen", 0x556B2FFFu},
    {"darkorange", 0xFF8C00FFu},
    {"darkorchid", 0x9932CCFFu},
    {"darkred", 0x8B0000FFu},
    {"darksalmon", 0xE9967AFFu},
    {"darkseagreen", 0x8FBC8FFFu},
    {"darkslateblue", 0x483D8BFFu},
    {"darkslategray", 0x2F4F4FFFu},
    {"darkslategrey", 0x2F4F4FFFu},
    {"darkturquoise", 0x00CED1FFu},
    {"darkviolet", 0x9400D3FFu},
    {"deeppink", 0xFF1493FFu},
    {"deepskyblue", 0x00BFFFFFu},
    {"dimgray", 0x696969FFu},
    {"dimgrey", 0x696969FFu},
    {"dodgerblue", 0x1E90FFFFu},
    {"firebrick", 0xB22222FFu},
    {"floralwhite", 0xFFFAF0FFu},
    {"forestgreen", 0x228B22FFu},
    {"fuchsia", 0xFF00FFFFu},
    {"gainsboro", 0xDCDCDCFFu},
    {"ghostwhite", 0xF8F8FFFFu},
    {"gold", 0xFFD700FFu},
    {"goldenrod", 0xDAA520FFu},
    {"gray", 0x808080FFu},
    {"green", 0x008000FFu},
    {"greenyellow", 0xADFF2FFFu},
    {"grey", 0x808080FFu},
    {"honeydew", 0xF0FFF0FFu},
    {"hotpink", 0xFF69B4FFu},
    {"indianred", 0xCD5C5CFFu},
    {"indigo", 0x4B0082FFu},
    {"ivory", 0xFFFFF0FFu},
    {"khaki", 0xF0E68CFFu},
    {"lavender", 0xE6E6FAFFu},
    {"lavenderblush", 0xFFF0F5FFu},
    {"lawngreen", 0x7CFC00FFu},
    {"lemonchiffon", 0xFFFACDFFu},
    {"lightblue", 0xADD8E6FFu},
    {"lightcoral", 0xF08080FFu},
    {"lightcyan", 0xE0FFFFFFu},
    {"lightgoldenrodyellow", 0xFAFAD2FFu},
    {"lightgray", 0xD3D3D3FFu},
    {"lightgreen", 0x90EE90FFu},
    {"lightgrey", 0xD3D3D3FFu},
    {"lightpink", 0xFFB6C1FFu},
    {"lightsalmon", 0xFFA07AFFu},
    {"lightseagreen", 0x20B2AAFFu},
    {"lightskyblue", 0x87CEFAFFu},
    {"lightslategray", 0x778899FFu},
    {"lightslategrey", 0x778899FFu},
    {"lightsteelblue", 0xB0C4DEFFu},
    {"lightyellow", 0xFFFFE0FFu},
    {"lime", 0x00FF00FFu},
    {"limegreen", 0x32CD32FFu},
    {"linen", 0xFAF0E6FFu},
    {"magenta", 0xFF00FFFFu},
    {"maroon", 0x800000FFu},
    {"mediumaquamarine", 0x66CDAAFFu},
    {"mediumblue", 0x0000CDFFu},
    {"mediumorchid", 0xBA55D3FFu},
    {"mediumpurple", 0x9370DBFFu},
    {"mediumseagreen", 0x3CB371FFu},
    {"mediumslateblue", 0x7B68EEFFu},
    {"mediumspringgreen", 0x00FA9AFFu},
    {"mediumturquoise", 0x48D1CCFFu},
    {"mediumvioletred", 0xC71585FFu},
    {"midnightblue", 0x191970FFu},
    {"mintcream", 0xF5FFFAFFu},
    {"mistyrose", 0xFFE4E1FFu},
    {"moccasin", 0xFFE4B5FFu},
    {"navajowhite", 0xFFDEADFFu},
    {"navy", 0x000080FFu},
    {"oldlace", 0xFDF5E6FFu},
    {"olive", 0x808000FFu},
    {"olivedrab", 0x6B8E23FFu},
    {"orange", 0xFFA500FFu},
    {"orangered", 0xFF4500FFu},
    {"orchid", 0xDA70D6FFu},
    {"palegoldenrod", 0xEEE8AAFFu},
    {"palegreen", 0x98FB98FFu},
    {"paleturquoise", 0xAFEEEEFFu},
    {"palevioletred", 0xDB7093FFu},
    {"papayawhip", 0xFFEFD5FFu},
    {"peachpuff", 0xFFDAB9FFu},
    {"peru", 0xCD853FFFu},
    {"pink", 0xFFC0CBFFu},
    {"plum", 0xDDA0DDFFu},
    {"powderblue", 0xB0E0E6FFu},
    {"purple", 0x800080FFu},
    {"rebeccapurple", 0x663399FFu},
    {"red", 0xFF0000FFu},
    {"rosybrown", 0xBC8F8FFFu},
    {"royalblue", 0x4169E1FFu},
    {"saddlebrown", 0x8B4513FFu},
    {"salmon", 0xFA8072FFu},
    {"sandybrown", 0xF4A460FFu},
    {"seagreen", 0x2E8B57FFu},
    {"seashell", 0xFFF5EEFFu},
    {"sienna", 0xA0522DFFu},
    {"silver", 0xC0C0C0FFu},
    {"skyblue", 0x87CEEBFFu},
    {"slateblue", 0x6A5ACDFFu},
    {"slategray", 0x708090FFu},
    {"slategrey", 0x708090FFu},
    {"snow", 0xFFFAFAFFu},
    {"springgreen", 0x00FF7FFFu},
    {"steelblue", 0x4682B4FFu},
    {"tan", 0xD2B48CFFu},
    {"teal", 0x008080FFu},
    {"thistle", 0xD8BFD8FFu},
    {"tomato", 0xFF6347FFu},
    {"transparent", 0x00000000u},
    {"turquoise", 0x40E0D0FFu},
    {"violet", 0xEE82EEFFu},
    {"wheat", 0xF5DEB3FFu},
    {"wheatfield", 0xF1F0D3FFu},  // the pale cream of the game's screen transitions
    {"white", 0xFFFFFFFFu},
    {"whitesmoke", 0xF5F5F5FFu},
    {"yellow", 0xFFFF00FFu},
    {"yellowgreen", 0x9ACD32FFu},
};

// "Dark Green", "dark_green" and "DARKGREEN" all name the same colour.
std::string normalized_color_name(const std::string& name) {
    std::string out;
    // Enough for the whole result, as characters are dropped or replaced one for one.
    out.reserve(name.size());
    for (char c : name) {
        // Separators go wherever they stand, even at the ends. Other characters, such as a dot or
        // a tab, stay and make the lookup miss.
        if (c == ' ' || c == '_' || c == '-') continue;
        // The cast to unsigned char matters for bytes above 127: where char is signed they are
        // negative, and std::tolower is undefined for such values.
        out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return out;
}
}  // namespace

// Blends the four channels separately, alpha included, and does not clamp t. From 0.2 to 0.6, a t
// of 0.5 gives 0.4 and a t of 1.5 gives 0.8, so an overshooting curve can push a channel outside 0
// to 1; the range is cut when bytes are asked for.
Color Color::lerp(const Color& to, double t) const {
    return {r + (to.r - r) * t, g + (to.g - g) * t, b + (to.b - b) * t, a + (to.a - a) * t};
}

// Dividing by 255 rather than 256 makes a full byte exactly 1.0; 128 becomes about 0.502.
Color Color::from_rgba8(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    return {r / 255.0, g / 255.0, b / 255.0, a / 255.0};
}

std::optional<Color> Color::from_html(const std::string& text) {
    std::string s = text;
    // The hash sign is optional, and one at most is dropped: "##ff0000" keeps seven characters and
    // is refused below.
    if (!s.empty() && s[0] == '#') s.erase(0, 1);
    // Three-digit shorthand such as "#fff" is refused here too. Past this test the length is even,
    // so the loop can read whole pairs.
    if (s.size() != 6 && s.size() != 8) return std::nullopt;
    // Alpha starts at 255, so six digits give an opaque colour; with eight, the fourth pair
    // replaces it.
    uint8_t parts[4] = {0, 0, 0, 255};
    for (size_t i = 0; i < s.size() / 2; ++i) {
        const int hi = hex_digit_value(s[i * 2]);
        const int lo = hex_digit_value(s[i * 2 + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        // The first digit of a pair weighs 16: "8c" is 8 * 16 + 12 = 140.
        parts[i] = static_cast<uint8_t>(hi * 16 + lo);
    }
    return from_rgba8(parts[0], parts[1], parts[2], parts[3]);
}

// Normalizes the name once, then scans the table from the top. A name that is empty or made of
// separators alone becomes an empty key, which no row has.
std::optional<Color> Color::named(const std::string& name) {
    const std::string key = normalized_color_name(name);
    for (const NamedColor& entry : kNamedColors) {
        if (entry.name == key) {
            // Each cast keeps the lowest eight bits of the shifted value: for 0xF5DEB3FF, shifting
            // by 16 leaves 0xF5DE and the cast leaves green, 0xDE.
            return from_rgba8(static_cast<uint8_t>(entry.rgba >> 24), static_cast<uint8_t>(entry.rgba >> 16),
                              static_cast<uint8_t>(entry.rgba >> 8), static_cast<uint8_t>(entry.rgba));
        }
    }
    return std::nullopt;
}

// The byte getters clamp to 0 to 1 first, then round to the nearest step: 0.5 gives 128, 1.2 gives
// 255 and -0.1 gives 0.
uint8_t Color::r8() const { return to8(r); }
uint8_t Color::g8() const { return to8(g); }
uint8_t Color::b8() const { return to8(b); }
uint8_t Color::a8() const { return to8(a); }

}  // namespace qm
