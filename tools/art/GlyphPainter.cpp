/*
 * Draws the atlas of key caps, mouse pictures and gamepad buttons as one sheet of 32-pixel cells.
 * The helper functions each draw one kind of picture in coordinates local to its cell, mostly a
 * body, then an outline, then the label, and paint() gives each picture a fresh image and copies
 * it to a fixed column and row. The positions are literal numbers, so moving a picture here also
 * means changing whatever looks it up. The pictures share nothing but the palette, so their order
 * would matter only if two landed on the same cell.
 */
#include "tools/art/GlyphPainter.h"

#include <cmath>
#include <string>

#include "tools/art/Painter.h"
#include "tools/art/PixelFont.h"

namespace qm::art {

namespace {

constexpr int CELL = GlyphPainter::CELL;

// A key cap over `cells` cells with its label centred on the face.
void key(Painter& p, int cells, const std::string& label) {
    // Face, outline and label all follow this width, so the image behind the painter must be as
    // wide: 64 pixels for a key of two cells.
    const int w = cells * CELL;
    p.rect(2, 4, w - 4, 25, p("stone"));
    // The face ends at row 24 while the stone under it reaches row 28, which leaves four rows
    // showing as the front edge of the cap.
    p.rect(2, 3, w - 4, 22, p("cream"));
    p.rect(3, 3, w - 6, 1, p("cream"));
    p.rect(2, 24, w - 4, 1, p("stone_light"));
    p.outline(w, CELL);
    PixelFont::draw(p.image(), (w - PixelFont::width(label)) / 2, 10, label, p("shade"));
}

void arrow_key(Painter& p, double angle) {
    key(p, 1, "");
    // (dx, dy) points along the arrow and (px, py) is that direction turned a quarter. Angle 0
    // puts the tip at (22, 13) and the base at (13, 18) and (13, 8), an arrow to the right; y
    // grows downwards, so pi / 2 points down.
    const double dx = std::cos(angle), dy = std::sin(angle), px = -dy, py = dx;
    p.polygon({{16 + dx * 6, 13 + dy * 6}, {16 - dx * 3 + px * 5, 13 - dy * 3 + py * 5}, {16 - dx * 3 - px * 5, 13 - dy * 3 - py * 5}},
              p("shade"));
}

// A round face button: a dark disc with a big letter in the button's colour (or, with no
// letter, ready for a shape on it).
void face_button(Painter& p, Rgba ink, const std::string& letter) {
    p.ball(16, 15, 12, 12, p("shade"));
    p.outline(CELL, CELL);
    // The ink is used only for a letter, so the colour passed along with an empty one has no
    // effect.
    if (letter.empty()) return;
    // The letter is drawn at font size into an image of a single glyph and then enlarged, so there
    // is room for one character only.
    Image big(PixelFont::WIDTH, PixelFont::HEIGHT);
    PixelFont::draw(big, 0, 0, letter, ink);
    p.image().blit_scaled(big, 11, 8, 2);
}

// `lit` picks the marked part: 0 the left button, 1 the right, 2 the wheel, 3 the wheel with an
// arrow above and below. The button shapes keep clear of column 16 and row 15, where the dividing
// lines run.
void mouse(Painter& p, int lit) {
    p.ball(16, 17, 9, 12, p("cream"));
    p.line(16, 5, 16, 15, p("stone"));
    p.line(7, 15, 25, 15, p("stone"));
    if (lit == 0) p.polygon({{8, 14}, {8, 9}, {12, 5.5}, {15, 5}, {15, 14}}, p("red"));
    if (lit == 1) p.polygon({{24, 14}, {24, 9}, {20, 5.5}, {17, 5}, {17, 14}}, p("red"));
    if (lit >= 2) p.rect(15, 7, 3, 6, p("red"));
    p.outline(CELL, CELL);
    // Drawn after the outline call, so the arrows get no outline of their own; their tips use the
    // cell's first and last rows.
    if (lit == 3) {
        p.polygon({{16, 0}, {19, 3}, {13, 3}}, p("yellow"));
        p.polygon({{16, 31}, {19, 28}, {13, 28}}, p("yellow"));
    }
}

// A shoulder button or trigger with its name.
void shoulder(Painter& p, const std::string& name, bool trigger) {
    // A trigger tapers from 20 pixels at the foot to 12 at the top, while a bumper is a flat bar
    // with rounded ends.
    if (trigger) {
        p.polygon({{6, 27}, {6, 10}, {10, 5}, {22, 5}, {26, 10}, {26, 27}}, p("shade"));
    } else {
        p.rect(3, 9, 26, 14, p("shade"));
        p.ball(6, 16, 4, 7, p("shade"));
        p.ball(26, 16, 4, 7, p("shade"));
    }
    p.outline(CELL, CELL);
    PixelFont::draw(p.image(), (CELL - PixelFont::width(name)) / 2, trigger ? 13 : 12, name, p("cream"));
}

// `pressed` changes only the colour of the name, yellow instead of cream; the stick itself looks
// the same.
void stick(Painter& p, const std::string& name, bool pressed) {
    p.ball(16, 16, 13, 13, p("shade"));
    p.ball(16, 15, 9, 9, p("stone_dark"));
    p.outline(CELL, CELL);
    PixelFont::draw(p.image(), (CELL - PixelFont::width(name)) / 2, 12, name, pressed ? p("yellow") : p("cream"));
}

void pill(Painter& p, const std::string& sign) {
    p.rect(6, 11, 20, 10, p("shade"));
    p.ball(6, 16, 5, 5, p("shade"));
    p.ball(26, 16, 5, 5, p("shade"));
    p.outline(CELL, CELL);
    PixelFont::draw(p.image(), (CELL - PixelFont::width(sign)) / 2, 12, sign, p("cream"));
}

}  // namespace

Sheet GlyphPainter::paint() const {
    Sheet s = Sheet::blank("ui/input_glyphs.png", CELL, CELL, COLUMNS, ROWS);
    s.anchored(0, 0);
    // Draws into an image of its own, so an outline can't run into a neighbouring cell, then
    // copies it into place. `draw` runs before this returns, which is why the lambdas may capture
    // loop variables by reference.
    auto at = [&](int col, int row, int cells, auto draw) {
        Image image(cells * CELL, CELL);
        Painter p(image, palette_);
        draw(p);
        s.image.blit(image, col * CELL, row * CELL);
    };
    // One key per character, going right from `col`. Mind the order of arguments: row comes first
    // here, but column comes first in `at`.
    auto keys = [&](int row, int col, const std::string& labels) {
        for (size_t i = 0; i < labels.size(); ++i)
            at(col + static_cast<int>(i), row, 1, [&](Painter& p) { key(p, 1, std::string(1, labels[i])); });
    };
    at(17, 0, 1, [](Painter& p) { key(p, 1, "ESC"); });
    // F1 lands in column 18 and F12 in column 29, right before the "~" key in column 30.
    for (int n = 1; n <= 12; ++n) at(17 + n, 0, 1, [&](Painter& p) { key(p, 1, "F" + std::to_string(n)); });
    keys(0, 30, "~!@");
    keys(1, 27, "-+=_");
    // The escaped backslash is one character, so this row has 15 keys, in columns 17 to 31.
    keys(2, 17, "QWERTYUIOP[]{}\\");
    keys(3, 18, "ASDFGHJKL'\"");
    at(17, 4, 1, [](Painter& p) {
        // The sign on this key is a flat tray with upturned ends, built from three bars instead of
        // a font label.
        key(p, 1, "");
        p.rect(9, 15, 14, 1, p("shade"));
        p.rect(9, 12, 1, 3, p("shade"));
        p.rect(22, 12, 1, 3, p("shade"));
    });
    keys(4, 19, "ZXCVBNM<");
    keys(4, 28, "?/");
    const double pi = 3.14159265;
    // Up, right, down and left fill columns 30 to 33, the last four of the atlas.
    at(30, 4, 1, [&](Painter& p) { arrow_key(p, -pi / 2); });
    at(31, 4, 1, [&](Painter& p) { arrow_key(p, 0); });
    at(32, 4, 1, [&](Painter& p) { arrow_key(p, pi / 2); });
    at(33, 4, 1, [&](Painter& p) { arrow_key(p, pi); });
    keys(5, 27, ".$%");
    keys(5, 31, "c()");
    // A key of two cells also covers the column to its right, here 19 and 20, so nothing else may
    // be placed there.
    at(19, 5, 2, [](Painter& p) { key(p, 2, "TAB"); });
    keys(6, 27, ",");
    at(17, 7, 2, [](Painter& p) { key(p, 2, "SHIFT"); });
    // Mouse: left, right and middle click, the wheel.
    for (int i = 0; i < 3; ++i) at(9 + i, 2, 1, [&](Painter& p) { mouse(p, i); });
    at(14, 2, 1, [](Painter& p) { mouse(p, 3); });
    // Face buttons: the Xbox letters, which the Switch look uses in its own order.
    at(13, 0, 1, [](Painter& p) { face_button(p, p("grass_light"), "A"); });
    at(14, 0, 1, [](Painter& p) { face_button(p, p("red"), "B"); });
    at(15, 0, 1, [](Painter& p) { face_button(p, p("blue_light"), "X"); });
    at(16, 0, 1, [](Painter& p) { face_button(p, p("yellow"), "Y"); });
    // The PlayStation shapes on dark discs: triangle, circle, square, cross.
    at(17, 16, 1, [](Painter& p) {
        face_button(p, p("cream"), "");
        p.line(16, 9, 10, 20, p("foam_teal"), 1.6);
        p.line(16, 9, 22, 20, p("foam_teal"), 1.6);
        p.line(10, 20, 22, 20, p("foam_teal"), 1.6);
    });
    at(19, 16, 1, [](Painter& p) {
        face_button(p, p("cream"), "");
        // The smaller disc in the button's own colour covers the middle of the red one and leaves
        // a ring two pixels wide; the square below is made the same way.
        p.ellipse(16, 15, 6, 6, p("red"));
        p.ellipse(16, 15, 4, 4, p("shade"));
    });
    at(21, 16, 1, [](Painter& p) {
        face_button(p, p("cream"), "");
        p.rect(10, 9, 12, 12, p("pink"));
        p.rect(12, 11, 8, 8, p("shade"));
    });
    at(23, 16, 1, [](Painter& p) {
        face_button(p, p("cream"), "");
        p.line(10, 9, 22, 21, p("blue_light"), 2);
        p.line(22, 9, 10, 21, p("blue_light"), 2);
    });
    // Select and Start: Xbox view and menu, PlayStation share and options, Switch minus and plus.
    at(20, 20, 1, [](Painter& p) { pill(p, "["); });
    at(21, 20, 1, [](Painter& p) { pill(p, "="); });
    at(21, 22, 1, [](Painter& p) { pill(p, "/"); });
    at(20, 22, 1, [](Painter& p) { pill(p, "="); });
    at(13, 20, 1, [](Painter& p) { pill(p, "-"); });
    at(14, 20, 1, [](Painter& p) { pill(p, "+"); });
    at(15, 18, 1, [](Painter& p) { shoulder(p, "LB", false); });
    at(16, 18, 1, [](Painter& p) { shoulder(p, "RB", false); });
    at(16, 15, 1, [](Painter& p) { shoulder(p, "LT", true); });
    at(16, 16, 1, [](Painter& p) { shoulder(p, "RT", true); });
    at(13, 18, 1, [](Painter& p) { shoulder(p, "ZL", true); });
    at(14, 18, 1, [](Painter& p) { shoulder(p, "ZR", true); });
    at(15, 12, 1, [](Painter& p) { stick(p, "L", false); });
    at(15, 14, 1, [](Painter& p) { stick(p, "R", false); });
    at(16, 12, 1, [](Painter& p) { stick(p, "L3", true); });
    at(16, 14, 1, [](Painter& p) { stick(p, "R3", true); });
    // D-pads: a cross, and the Switch's four round buttons.
    at(0, 7, 1, [](Painter& p) {
        p.rect(12, 3, 8, 26, p("shade"));
        p.rect(3, 12, 26, 8, p("shade"));
        p.outline(CELL, CELL);
        // One small arrowhead per arm, a quarter turn apart. For angle 0 the tip is at (27, 16)
        // and the base at (23, 19) and (23, 13).
        for (const double a : {0.0, 1.5708, 3.1416, 4.7124})
            p.polygon({{16 + std::cos(a) * 11, 16 + std::sin(a) * 11},
                       {16 + std::cos(a) * 7 - std::sin(a) * 3, 16 + std::sin(a) * 7 + std::cos(a) * 3},
                       {16 + std::cos(a) * 7 + std::sin(a) * 3, 16 + std::sin(a) * 7 - std::cos(a) * 3}},
                      p("cream"));
    });
    at(0, 11, 1, [](Painter& p) {
        // Centres 9 pixels from the middle lie about 12.7 apart, more than two radii of 5, so the
        // four buttons don't touch.
        for (const double a : {0.0, 1.5708, 3.1416, 4.7124}) p.ball(16 + std::cos(a) * 9, 16 + std::sin(a) * 9, 5, 5, p("shade"));
        p.outline(CELL, CELL);
        for (const double a : {0.0, 1.5708, 3.1416, 4.7124})
            p.ellipse(16 + std::cos(a) * 9, 16 + std::sin(a) * 9, 1.5, 1.5, p("cream"));
    });
    return s;
}

}  // namespace qm::art
