#pragma once
#include <string>

#include "tools/art/Image.h"

namespace qm::art {

// A 5 x 7 capital font for key labels and the logo: digits, capitals and the signs of the
// keyboard ('c' stands for the cent sign). Other characters draw as blanks.
class PixelFont {
public:
    static constexpr int WIDTH = 5;
    static constexpr int HEIGHT = 7;
    static constexpr int GAP = 1;
    static int width(const std::string& text) {
        return text.empty() ? 0 : static_cast<int>(text.size()) * (WIDTH + GAP) - GAP;
    }
    static void draw(Image& image, int x, int y, const std::string& text, Rgba color);
};

}  // namespace qm::art
