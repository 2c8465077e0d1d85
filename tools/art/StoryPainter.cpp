#include "tools/art/StoryPainter.h"

#include <cmath>

#include "tools/art/Hash.h"
#include "tools/art/Painter.h"

namespace qm::art {

namespace {

constexpr int CRATE = 32;
constexpr int FILL_STEPS = 4;
// The machine and its scaffolding share one 96 x 64 frame, anchor (48, 56).
constexpr int MACHINE_W = 96, MACHINE_H = 64;
constexpr int MACHINE_PARTS = 9;

}  // namespace

std::vector<Sheet> StoryPainter::paint_all() const {
    return {paint_crates(), paint_chalkboard(), paint_machine(), paint_scaffolding()};
}

Sheet StoryPainter::paint_crates() const {
    // Four crates by row (wooden, iron-bound, green, blue), each in four frames from empty to
    // full: frame = row x 4 + fill.
    Sheet s = Sheet::blank("objects/supply_crates.png", CRATE, CRATE, FILL_STEPS, 4);
    s.anchored(16, 26);
    const char* wood[4][3] = {{"bark", "wood", "wood_light"},
                              {"stone_dark", "stone", "stone_light"},
                              {"leaf_dark", "leaf", "grass"},
                              {"blue", "blue_light", "cream"}};
    for (int look = 0; look < 4; ++look)
        for (int fill = 0; fill < FILL_STEPS; ++fill) {
            Image frame(CRATE, CRATE);
            Painter p(frame, palette_);
            const Rgba dark = p(wood[look][0]), mid = p(wood[look][1]), light = p(wood[look][2]);
            // The open box seen from the front and above: back wall, contents, front wall.
            p.rect(4, 8, 24, 6, dark);
            for (int i = 0; i < fill * 4; ++i) {
                const int x = 6 + static_cast<int>(hash3(i, look, 1) % 20);
                const int y = 13 - static_cast<int>(hash3(i, look, 2) % (2 + fill * 2));
                const char* goods[] = {"red", "yellow", "grass_light", "stone_light", "wood_light", "blue_light"};
                p.ball(x, y, 2, 1.6, p(goods[hash3(i, look, 3) % 6]));
            }
            p.rect(3, 13, 26, 14, mid);
            p.rect(3, 13, 26, 1, light);
            p.rect(3, 19, 26, 1, dark);
            p.line(4, 14, 27, 26, dark);
            for (int x : {3, 27}) p.rect(x, 13, 2, 14, light);
            p.finish(CRATE, CRATE);
            s.paste(look * FILL_STEPS + fill, frame);
        }
    return s;
}

Sheet StoryPainter::paint_chalkboard() const {
    // 32 x 32, anchor (16, 28): a chalk board on an easel with the crates' list scribbled on it.
    Sheet s = Sheet::blank("objects/chalkboard.png", 32, 32, 1, 1);
    s.anchored(16, 28);
    Image frame(32, 32);
    Painter p(frame, palette_);
    p.line(7, 29, 11, 4, p("wood"), 1.5);
    p.line(25, 29, 21, 4, p("wood"), 1.5);
    p.rect(5, 4, 22, 18, p("wood_light"));
    p.rect(7, 6, 18, 14, p("leaf_deep"));
    for (int y = 8; y < 19; y += 3) {
        p.rect(9, y, 2, 1, p("cream"));
        p.line(12, y, 12 + 4 + (y * 7) % 7, y, p("stone_light"));
    }
    p.rect(20, 17, 3, 1, p("cream"));
    p.finish(32, 32);
    s.paste(0, frame);
    return s;
}

Sheet StoryPainter::paint_machine() const {
    // The machine builder: frames 0 to 8 are parts 1 to 9, each drawn where it sits on the
    // whole machine (all frames share the anchor, so shown together they build it up); 9 and 10
    // are the lamps and the chimney's puff of the "working" animation, drawn over the rest.
    Sheet s = Sheet::blank("objects/machine_parts.png", MACHINE_W, MACHINE_H, MACHINE_PARTS + 2, 1);
    s.anchored(48, 56);
    for (int n = 0; n < MACHINE_PARTS + 2; ++n) {
        Image frame(MACHINE_W, MACHINE_H);
        Painter p(frame, palette_);
        switch (n) {
            case 0:  // the base plate
                p.rect(14, 48, 68, 9, p("stone_dark"));
                p.rect(14, 48, 68, 2, p("stone"));
                for (int x = 18; x < 80; x += 10) p.rect(x, 52, 2, 2, p("stone_light"));
                break;
            case 1:  // the hopper on the left
                p.polygon({{16, 18}, {36, 18}, {32, 34}, {20, 34}}, p("wood"));
                p.rect(16, 18, 20, 2, p("wood_light"));
                p.rect(23, 34, 6, 14, p("stone"));
                break;
            case 2:  // the body
                p.rect(34, 22, 30, 26, p("blue"));
                p.rect(34, 22, 30, 2, p("blue_light"));
                p.rect(38, 28, 22, 14, p("shade"));
                break;
            case 3:  // the gauge
                p.ball(49, 35, 6, 6, p("cream"));
                p.line(49, 35, 52, 31, p("red"));
                break;
            case 4:  // the big wheel
                p.ball(72, 38, 10, 10, p("stone"));
                p.ball(72, 38, 4, 4, p("stone_dark"));
                for (int i = 0; i < 6; ++i)
                    p.line(72, 38, 72 + std::cos(i * 1.047) * 9, 38 + std::sin(i * 1.047) * 9, p("stone_dark"));
                break;
            case 5:  // the pipes
                p.rect(40, 10, 4, 12, p("stone_light"));
                p.rect(40, 10, 16, 4, p("stone_light"));
                p.rect(54, 10, 4, 12, p("stone_light"));
                break;
            case 6:  // the chimney
                p.rect(60, 4, 8, 18, p("red_dark"));
                p.rect(59, 3, 10, 3, p("red"));
                break;
            case 7:  // the spout and tray where seeds come out
                p.rect(64, 42, 14, 3, p("wood_light"));
                p.rect(76, 45, 8, 3, p("wood"));
                break;
            case 8:  // the crank
                p.line(84, 30, 88, 20, p("wood"), 1.5);
                p.ball(88, 19, 2, 2, p("red"));
                break;
            case 9:  // working: the lamps lit
                for (int x = 37; x < 62; x += 8) p.ball(x + 2, 25, 1.6, 1.2, p("yellow_pale"));
                p.line(49, 35, 46, 31, p("red"));
                break;
            default:  // working: a puff from the chimney
                p.ball(64, 1.5, 4, 2.5, p("stone_light"));
                p.ball(70, 0.5, 3, 2, p("cream"));
                break;
        }
        p.finish(MACHINE_W, MACHINE_H);
        s.paste(n, frame);
    }
    return s;
}

Sheet StoryPainter::paint_scaffolding() const {
    // The wooden frame around the unfinished machine, in the machine's frame.
    Sheet s = Sheet::blank("objects/machine_scaffolding.png", MACHINE_W, MACHINE_H, 1, 1);
    s.anchored(48, 56);
    Image frame(MACHINE_W, MACHINE_H);
    Painter p(frame, palette_);
    for (int x : {8, 86}) p.rect(x, 6, 3, 52, p("wood"));
    for (int x : {30, 64}) p.rect(x, 10, 2, 46, p("bark"));
    p.rect(8, 6, 81, 3, p("wood_light"));
    p.rect(8, 30, 81, 2, p("wood"));
    p.line(11, 9, 30, 30, p("wood"), 1.2);
    p.line(86, 9, 64, 30, p("wood"), 1.2);
    p.line(11, 32, 30, 56, p("bark"), 1.2);
    p.line(86, 32, 64, 56, p("bark"), 1.2);
    p.finish(MACHINE_W, MACHINE_H);
    s.paste(0, frame);
    return s;
}

}  // namespace qm::art
