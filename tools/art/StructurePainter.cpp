#include "tools/art/StructurePainter.h"

#include <cmath>

#include "tools/art/Painter.h"

namespace qm::art {

namespace {

constexpr int WATER_OBJECT_LOOKS = 10;

}  // namespace

std::vector<Sheet> StructurePainter::paint_all() const { return {paint_well(), paint_boat(), paint_water_objects()}; }

Sheet StructurePainter::paint_well() const {
    // 48 x 48, anchor (24, 36): a stone ring under a little gabled roof, three cells wide.
    Sheet s = Sheet::blank("objects/well.png", 48, 48, 1, 1);
    s.anchored(24, 36);
    Image frame(48, 48);
    Painter p(frame, palette_);
    // The ring's front face, course by course.
    p.rect(13, 30, 22, 10, p("stone"));
    for (int y = 30; y < 40; ++y)
        for (int x = 13; x < 35; ++x) {
            const int course = (y - 30) / 3;
            if ((y - 30) % 3 == 2 || (x + course * 3) % 6 == 0) p.pixel(x, y, p("stone_dark"));
            else if ((y - 30) % 3 == 0) p.pixel(x, y, p("stone_light"));
        }
    p.ellipse(24, 30, 11, 5, p("stone_light"));
    p.ellipse(24, 30, 9, 3.6, p("stone"));
    p.ellipse(24, 30.5, 7, 2.6, p("water_deep"));
    p.pixel(21, 30, p("water_shallow"));
    p.pixel(22, 30, p("water"));
    // Posts, beam, rope and bucket.
    for (int x : {12, 34}) {
        p.rect(x, 13, 3, 20, p("wood"));
        p.rect(x, 13, 1, 20, p("wood_light"));
        p.rect(x + 2, 13, 1, 20, p("bark"));
    }
    p.rect(13, 15, 23, 2, p("bark"));
    p.line(24, 17, 24, 23, p("wood_light"));
    p.rect(22, 23, 5, 4, p("wood"));
    p.rect(22, 23, 5, 1, p("bark"));
    p.rect(22, 26, 5, 1, p("bark_dark"));
    // The roof: red shingles with a wooden ridge.
    p.polygon({{7, 16}, {24, 3}, {41, 16}, {38, 18}, {10, 18}}, p("red"));
    for (int y = 6; y < 18; y += 3)
        for (int x = 8; x < 41; ++x)
            if (p.at(x, y) == p("red")) p.pixel(x, y, p("red_dark"));
    p.line(7, 16, 24, 3, p("wood_light"), 1.5);
    p.line(24, 3, 41, 16, p("wood"), 1.5);
    p.finish(48, 48);
    s.paste(0, frame);
    return s;
}

Sheet StructurePainter::paint_boat() const {
    // 64 x 48, anchor (8, 12) (the landing cell's centre); the hull lies on the three water
    // cells below the landing. Frame 1 is the hull one pixel lower, for the float.
    Sheet s = Sheet::blank("objects/boat.png", 64, 48, 2, 1, Sheet::Kind::Soft);
    s.anchored(8, 12);
    Image frame(64, 48);
    {
        Painter p(frame, palette_);
        const std::vector<Painter::Point> hull = {{3, 27}, {9, 19}, {40, 18}, {50, 21}, {54, 27}, {48, 35}, {9, 35}, {3, 30}};
        p.polygon(hull, p("wood_light"));
        // Inside the gunwale: the floor boards.
        const std::vector<Painter::Point> inner = {{6, 27}, {11, 21}, {40, 20.5}, {48, 23}, {51, 27}, {46, 32}, {10, 32}, {6, 29}};
        p.polygon(inner, p("bark"));
        // The floor boards in the hull's shade, the gunwale's inner lip catching the light.
        for (int y = 23; y < 32; y += 3)
            for (int x = 6; x < 52; ++x)
                if (p.at(x, y) == p("bark")) p.pixel(x, y, p("bark_dark"));
        for (int x = 6; x < 52; ++x)
            for (int y = 19; y < 33; ++y)
                if (p.at(x, y) == p("bark") && p.at(x, y - 1) == p("wood_light")) {
                    p.pixel(x, y, p("bark_dark"));
                    break;
                }
        for (int x = 8; x < 48; ++x)
            if (p.at(x, 19) == p("wood_light")) p.pixel(x, 19, p("sand"));
        for (int x : {17, 33}) {
            p.rect(x, 21, 4, 11, p("wood"));
            p.rect(x, 21, 4, 1, p("wood_light"));
            p.rect(x, 32, 4, 1, p("bark_dark"));
        }
        // The hull's side toward the viewer.
        for (int x = 5; x < 52; ++x) {
            int bottom = 35;
            while (bottom > 18 && p.at(x, bottom).a == 0) --bottom;
            if (bottom <= 18) continue;
            p.pixel(x, bottom + 1, p("bark"));
            p.pixel(x, bottom + 2, p("bark"));
            p.pixel(x, bottom + 3, p("bark_dark"));
        }
        // An oar resting across the benches, and the mooring rope at the bow.
        p.line(12, 26, 30, 24, p("wood_light"), 1.2);
        p.polygon({{28, 22.5}, {33, 22}, {33, 25}, {28, 25.5}}, p("wood_light"));
        p.line(4, 26, 1, 21, p("sand"));
        p.outline(64, 48);
    }
    Image foam(64, 48);
    {
        Painter p(foam, palette_);
        for (int x = 3; x < 54; ++x)
            if ((x * 5) % 7 < 5) p.pixel(x, 40, p("foam").with_alpha(200));
        p.ellipse(28, 39, 26, 3, p("water_deep").with_alpha(110));
    }
    for (int n = 0; n < 2; ++n) {
        s.paste(n, foam);
        s.paste(n, frame, 0, n);
    }
    return s;
}

Sheet StructurePainter::paint_water_objects() const {
    // Ten floating looks ("variance" 0..9), 16 x 16, anchor (8, 8).
    Sheet s = Sheet::blank("objects/water_objects.png", 16, 16, WATER_OBJECT_LOOKS, 1, Sheet::Kind::Soft);
    s.anchored(8, 8);
    for (int n = 0; n < WATER_OBJECT_LOOKS; ++n) {
        Image frame(16, 16);
        Painter p(frame, palette_);
        auto pad = [&](double x, double y, double r) {
            p.ball(x, y, r, r * 0.75, p("leaf"), p("grass"), p("grass_light"));
            p.line(x, y, x + r, y - r * 0.3, p("leaf"));
            p.pixel(static_cast<int>(x + r * 0.6), static_cast<int>(y - r * 0.2), {});
        };
        switch (n) {
            case 0: pad(8, 8, 5); break;
            case 1:
                pad(8, 8.5, 5);
                for (int i = 0; i < 5; ++i) p.ball(7 + std::cos(i * 1.26) * 1.6, 7 + std::sin(i * 1.26) * 1.3, 1.2, 1.2, p("pink"));
                p.pixel(7, 7, p("yellow"));
                break;
            case 2:
                pad(5.5, 6, 3.2);
                pad(10.5, 10, 3.6);
                break;
            case 3:
                p.rect(2, 6, 12, 4, p("wood"));
                p.rect(2, 6, 12, 1, p("wood_light"));
                p.rect(2, 9, 12, 1, p("bark"));
                p.ellipse(13.5, 8, 1.2, 2, p("wood_light"));
                p.pixel(13, 8, p("bark"));
                break;
            case 4: p.lump(8, 8, 4.5, 3.5, 0.15, 4, p("stone_dark"), p("stone"), p("stone_light")); break;
            case 5:
                // Seaweed: three strands swaying up out of the water.
                for (int i = 0; i < 3; ++i)
                    for (int y = 3 + (i % 2) * 2; y < 12; ++y) {
                        const int x = 4 + i * 3 + static_cast<int>(std::lround(std::sin(y * 0.8 + i) * 1.0));
                        p.rect(x, y, 2, 1, i == 1 ? p("grass") : p("leaf"));
                    }
                break;
            case 6:
                p.ball(8, 8, 4, 4, p("red_dark"), p("red"), p("pink"));
                p.rect(4, 7, 8, 2, p("cream"));
                p.rect(7, 2, 2, 3, p("stone_dark"));
                break;
            case 7:
                p.ellipse(8, 9, 2.5, 4, p("foam_teal"));
                p.rect(7, 3, 2, 3, p("foam_teal"));
                p.rect(7, 2, 2, 1, p("wood"));
                p.pixel(7, 8, p("foam"));
                p.rect(7, 9, 2, 2, p("cream"));
                break;
            case 8:
                p.line(2, 10, 13, 6, p("wood"), 2);
                p.line(7, 8, 10, 11, p("wood"), 1.5);
                p.line(2, 10, 13, 6, p("wood_light"));
                break;
            default:
                p.rect(3, 4, 10, 8, p("wood"));
                p.rect(3, 4, 10, 2, p("wood_light"));
                p.line(4, 7, 11, 11, p("bark"));
                p.line(11, 7, 4, 11, p("bark"));
                break;
        }
        p.outline(16, 16);
        Image ring(16, 16);
        Painter r(ring, palette_);
        r.ellipse(8, 10, 7, 3.5, p("foam_teal").with_alpha(120));
        r.ellipse(8, 10, 5.5, 2.5, {});
        s.paste(n, ring);
        s.paste(n, frame);
    }
    return s;
}

}  // namespace qm::art
