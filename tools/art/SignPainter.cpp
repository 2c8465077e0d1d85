/*
 * Paints both signs in one pass over a grid of two rows, one per material, where the face number
 * alone picks the symbol. Each frame is built on its own small image in layers, board first, then
 * symbol, then outline, and pasted into its cell.
 */
#include "tools/art/SignPainter.h"

#include <cmath>
#include <string>

#include "tools/art/Painter.h"
#include "tools/art/PixelFont.h"

namespace qm::art {

namespace {
constexpr int FRAME = 16;
constexpr int ARROWS = 8;
// One blank, 8 arrows, 26 letters and 3 pictures must add up to FACES, 38. A face number past the
// last branch would come out as a blank board.
constexpr int LETTERS = 26;
constexpr double PI = 3.14159265358979323846;
}  // namespace

Sheet SignPainter::paint() const {
    Sheet s = Sheet::blank("objects/signs.png", FRAME, FRAME, FACES, 2, Sheet::Kind::Soft);
    s.anchored(8, 8);
    for (int row = 0; row < 2; ++row) {
        const bool metal = row == 1;
        for (int face = 0; face < FACES; ++face) {
            Image frame(FRAME, FRAME);
            Painter p(frame, palette_);
            // The post and the board.
            p.rect(7, 11, 2, 5, metal ? p("stone_dark") : p("bark"));
            p.rect(1, 1, 14, 11, metal ? p("stone_dark") : p("bark"));
            p.rect(2, 2, 12, 9, metal ? p("stone_light") : p("wood_light"));
            const Rgba ink = metal ? p("blue") : p("bark_dark");
            if (face >= 1 && face <= ARROWS) {
                // y grows downwards, so -90 degrees points up: face 1 is north, face 3 is 0
                // degrees, east, and each face turns 45 degrees clockwise.
                const double a = (face - 1) * PI / 4.0 - PI / 2.0;
                const double cx = 8.0, cy = 6.5;
                // The shaft reaches 3.5 pixels either side of the board's middle; north runs from
                // (8, 10) to (8, 3).
                const double tx = cx + std::cos(a) * 3.5, ty = cy + std::sin(a) * 3.5;
                p.line(cx - std::cos(a) * 3.5, cy - std::sin(a) * 3.5, tx, ty, ink);
                // The barbs run back from the tip, 0.6 radians (about 34 degrees) to either side
                // of the shaft.
                p.line(tx, ty, tx - std::cos(a - 0.6) * 2.5, ty - std::sin(a - 0.6) * 2.5, ink);
                p.line(tx, ty, tx - std::cos(a + 0.6) * 2.5, ty - std::sin(a + 0.6) * 2.5, ink);
            } else if (face > ARROWS && face <= ARROWS + LETTERS) {
                // Face 9 gives 'A' + 0 and face 34 gives 'A' + 25, 'Z'.
                const std::string letter(1, static_cast<char>('A' + face - ARROWS - 1));
                PixelFont::draw(frame, 6, 3, letter, ink);
            } else if (face == ARROWS + LETTERS + 1) {
                p.ball(6.5, 5.5, 1.6, 1.6, p("red"));
                p.ball(9.5, 5.5, 1.6, 1.6, p("red"));
                p.polygon({{4.8, 6.0}, {11.2, 6.0}, {8.0, 9.5}}, p("red"));
            } else if (face == ARROWS + LETTERS + 2) {
                std::vector<Painter::Point> star;
                // Ten corners 36 degrees apart, alternating between radius 4.0 and 1.7 and
                // starting with a point at the top.
                for (int i = 0; i < 10; ++i) {
                    const double a = i * PI / 5.0 - PI / 2.0;
                    const double r = i % 2 == 0 ? 4.0 : 1.7;
                    star.push_back({8.0 + std::cos(a) * r, 6.5 + std::sin(a) * r});
                }
                p.polygon(star, p("yellow"));
            } else if (face == ARROWS + LETTERS + 3) {
                p.ellipse(7.0, 6.5, 3.2, 2.0, p("water_shallow"));
                p.polygon({{9.5, 6.5}, {12.5, 4.0}, {12.5, 9.0}}, p("water_shallow"));
                p.pixel(5, 6, ink);
            }
            p.outline(FRAME, FRAME);
            // Cells count along the row first, so the metal sign's face 1 is frame 39.
            s.paste(row * FACES + face, frame);
        }
    }
    return s;
}

}  // namespace qm::art
