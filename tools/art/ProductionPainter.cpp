#include "tools/art/ProductionPainter.h"

#include "tools/art/Painter.h"

namespace qm::art {

namespace {

constexpr int FRAME = 16;
constexpr int COLUMNS = 12;
constexpr int METER_STEPS = 4;

}  // namespace

std::vector<Sheet> ProductionPainter::paint_all() const {
    Sheet s = Sheet::blank("objects/production.png", FRAME, FRAME, COLUMNS, 1);
    const auto frame = [&](int n, auto draw) {
        Image f(FRAME, FRAME);
        Painter p(f, palette_);
        draw(p);
        p.finish(FRAME, FRAME);
        s.paste(n, f);
    };
    // 0 to 3: the oven's meter, a flask filling from empty to full; 4 the full flask lit.
    for (int step = 0; step <= METER_STEPS; ++step) {
        frame(step, [&](Painter& p) {
            const bool ready = step == METER_STEPS;
            p.rect(2, 5, 12, 6, p("stone_dark"));
            p.rect(3, 6, 10, 4, p("cream"));
            const int filled = ready ? 10 : step * 10 / (METER_STEPS - 1);
            if (filled > 0) p.rect(3, 6, filled, 4, p(ready ? "yellow" : "orange"));
            if (filled > 0) p.rect(3, 6, filled, 1, p(ready ? "yellow_pale" : "apricot"));
            for (int x : {6, 9}) p.rect(x, 10, 1, 1, p("stone"));
            if (ready) {
                p.rect(7, 1, 2, 3, p("yellow_pale"));
                p.rect(7, 12, 2, 3, p("yellow_pale"));
            }
        });
    }
    // 5 and 6: the oven's fire behind its door, two flickers.
    for (int flicker = 0; flicker < 2; ++flicker) {
        frame(5 + flicker, [&](Painter& p) {
            const double lean = flicker == 0 ? -0.8 : 0.8;
            p.ellipse(8.0, 11.0, 5.0, 3.5, p("red"));
            p.polygon({{3.0, 12.0}, {8.0 + lean, 3.0}, {13.0, 12.0}}, p("orange"));
            p.polygon({{5.5, 12.0}, {8.0 - lean, 6.0}, {10.5, 12.0}}, p("yellow"));
            p.ellipse(8.0, 11.5, 1.5, 1.0, p("yellow_pale"));
        });
    }
    // 7: the bubble over a bee house or trap, its tail at the bottom; the item sits inside.
    frame(7, [&](Painter& p) {
        p.ellipse(8.0, 7.0, 7.0, 6.0, p("cream"));
        p.polygon({{6.0, 11.0}, {8.0, 15.0}, {10.0, 11.0}}, p("cream"));
    });
    // 8: a fish hanging head down from the rack's pole.
    frame(8, [&](Painter& p) {
        p.rect(7, 0, 2, 3, p("bark"));
        p.polygon({{5.0, 3.0}, {8.0, 5.0}, {11.0, 3.0}}, p("stone"));
        p.ellipse(8.0, 9.0, 2.5, 5.0, p("stone_light"));
        p.rect(7, 7, 2, 4, p("stone"));
        p.rect(7, 13, 1, 1, p("outline"));
    });
    // 9 and 10: steam puffing out of a working machine.
    for (int puff = 0; puff < 2; ++puff) {
        frame(9 + puff, [&](Painter& p) {
            const double rise = puff * 2.0;
            p.ball(6.0, 11.0 - rise, 3.0, 2.5, p("stone_light"));
            p.ball(10.0, 8.0 - rise, 2.5, 2.0, p("cream"));
            if (puff == 1) p.ball(7.0, 3.0, 1.5, 1.5, p("cream"));
        });
    }
    // 11: the display case's glass: two bright streaks over the shown item.
    frame(11, [&](Painter& p) {
        p.line(2.0, 13.0, 7.0, 3.0, p("foam"));
        p.line(9.0, 13.0, 11.0, 9.0, p("foam"));
    });
    return {s};
}

}  // namespace qm::art
