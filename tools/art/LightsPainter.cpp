#include "tools/art/LightsPainter.h"

#include "tools/art/Painter.h"

namespace qm::art {

namespace {
constexpr int LAMP = 16;
constexpr int CORE = 8;
}  // namespace

std::vector<Sheet> LightsPainter::paint_all() const { return {paint_table_lamp(), paint_lantern_core()}; }

Sheet LightsPainter::paint_table_lamp() const {
    // A small bedside table with a lamp on it; the lit shade glows yellow.
    Sheet s = Sheet::blank("objects/table_lamp.png", LAMP, LAMP, LAMP_FRAME_COUNT, 1);
    s.anchored(8, 12);
    for (int n = 0; n < LAMP_FRAME_COUNT; ++n) {
        const bool lit = n == LAMP_LIT;
        Image frame(LAMP, LAMP);
        Painter p(frame, palette_);
        p.rect(3, 10, 10, 5, p("wood"));
        p.rect(3, 10, 10, 1, p("wood_light"));
        p.rect(4, 14, 1, 2, p("bark"));
        p.rect(11, 14, 1, 2, p("bark"));
        p.rect(7, 6, 2, 4, p("stone_dark"));
        p.polygon({{4, 7}, {5, 2}, {11, 2}, {12, 7}}, p(lit ? "yellow" : "cream"));
        p.rect(5, 3, 6, 1, p(lit ? "yellow_pale" : "stone_light"));
        p.finish(LAMP, LAMP);
        s.paste(n, frame);
    }
    return s;
}

Sheet LightsPainter::paint_lantern_core() const {
    // A flame-coloured dot with a pale middle; soft at its rim.
    Sheet s = Sheet::blank("objects/lantern_core.png", CORE, CORE, 1, 1);
    s.anchored(4, 4);
    Image frame(CORE, CORE);
    Painter p(frame, palette_);
    p.ball(3.5, 3.5, 3.0, 3.0, p("orange"), p("yellow"), p("yellow_pale"));
    s.paste(0, frame);
    return s;
}

}  // namespace qm::art
