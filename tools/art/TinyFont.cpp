/*
 * Draws text by looking each character up in a small bitmap table and setting the lit pixels in
 * the given colour. Unlit pixels are left alone, so the background shows through.
 */
#include "tools/art/TinyFont.h"

#include <cctype>
#include <cstring>

namespace qm::art {

namespace {

// Five rows of three bits per glyph, top row first (bit 4 is the left column).
struct Glyph {
    char c;
    unsigned char rows[5];
};

// In {'l', {4, 4, 4, 4, 7}}, 4 is binary 100, the left column, and 7 lights the whole bottom row.
constexpr Glyph GLYPHS[] = {
    {'a', {2, 5, 7, 5, 5}}, {'b', {6, 5, 6, 5, 6}}, {'c', {3, 4, 4, 4, 3}}, {'d', {6, 5, 5, 5, 6}},
    {'e', {7, 4, 6, 4, 7}}, {'f', {7, 4, 6, 4, 4}}, {'g', {3, 4, 5, 5, 3}}, {'h', {5, 5, 7, 5, 5}},
    {'i', {7, 2, 2, 2, 7}}, {'j', {1, 1, 1, 5, 2}}, {'k', {5, 5, 6, 5, 5}}, {'l', {4, 4, 4, 4, 7}},
    {'m', {5, 7, 7, 5, 5}}, {'n', {6, 5, 5, 5, 5}}, {'o', {2, 5, 5, 5, 2}}, {'p', {6, 5, 6, 4, 4}},
    {'q', {2, 5, 5, 6, 3}}, {'r', {6, 5, 6, 5, 5}}, {'s', {3, 4, 2, 1, 6}}, {'t', {7, 2, 2, 2, 2}},
    {'u', {5, 5, 5, 5, 7}}, {'v', {5, 5, 5, 5, 2}}, {'w', {5, 5, 7, 7, 5}}, {'x', {5, 5, 2, 5, 5}},
    {'y', {5, 5, 2, 2, 2}}, {'z', {7, 1, 2, 4, 7}}, {'0', {7, 5, 5, 5, 7}}, {'1', {2, 6, 2, 2, 7}},
    {'2', {6, 1, 2, 4, 7}}, {'3', {6, 1, 2, 1, 6}}, {'4', {5, 5, 7, 1, 1}}, {'5', {7, 4, 6, 1, 6}},
    {'6', {3, 4, 7, 5, 7}}, {'7', {7, 1, 2, 2, 2}}, {'8', {7, 5, 7, 5, 7}}, {'9', {7, 5, 7, 1, 6}},
    {'.', {0, 0, 0, 0, 2}}, {'/', {1, 1, 2, 4, 4}}, {'_', {0, 0, 0, 0, 7}}, {'-', {0, 0, 7, 0, 0}},
    {'(', {1, 2, 2, 2, 1}}, {')', {4, 2, 2, 2, 4}}, {':', {0, 2, 0, 2, 0}},
};

}  // namespace

void TinyFont::draw(Image& image, int x, int y, const std::string& text, Rgba color) {
    for (size_t i = 0; i < text.size(); ++i) {
        // The cast to unsigned char is needed because tolower is undefined for negative values
        // other than EOF, which a plain char may hold.
        const char c = static_cast<char>(std::tolower(static_cast<unsigned char>(text[i])));
        for (const auto& g : GLYPHS) {
            if (g.c != c) continue;
            // The position comes from the index in the text, so an unknown character still takes
            // up its 4 pixels, as width() counts.
            for (int r = 0; r < HEIGHT; ++r)
                for (int b = 0; b < 3; ++b)
                    if (g.rows[r] & (4 >> b)) image.set(x + static_cast<int>(i) * ADVANCE + b, y + r, color);
            break;
        }
    }
}

}  // namespace qm::art
