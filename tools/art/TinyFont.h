#pragma once
#include <string>

#include "tools/art/Image.h"

namespace qm::art {

// A 3 x 5 pixel font for the labels of the contact sheet (lower-case letters, digits and
// a few signs; other characters draw as blanks).
class TinyFont {
public:
    static constexpr int ADVANCE = 4;
    static constexpr int HEIGHT = 5;
    static void draw(Image& image, int x, int y, const std::string& text, Rgba color);
    static int width(const std::string& text) { return static_cast<int>(text.size()) * ADVANCE; }
};

}  // namespace qm::art
