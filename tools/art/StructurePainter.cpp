#include "tools/art/StructurePainter.h"

#include <cmath>

#include "tools/art/Painter.h"

namespace qm::art {

namespace {

constexpr int WATER_OBJECT_LOOKS = 10;
// The sheet's frames: look v at WATER_OBJECT_FRAMES[v]; frames 4 and 5 stay empty.
constexpr int WATER_OBJECT_SHEET_FRAMES = 12;
constexpr int WATER_OBJECT_FRAMES[WATER_OBJECT_LOOKS] = {0, 1, 2, 3, 6, 7, 8, 9, 10, 11};
constexpr int FIXTURE = 32;
enum Fixture {
    CHEST, CHEST_OPEN, MAILBOX, MAILBOX_FULL, BED, DRESSER, TABLE, ORDER_DESK, CRAFTING_BENCH, ARCADE, CARPET, CARPET_ROLLED,
    FIXTURE_COUNT
};
constexpr int FIXTURE_COLUMNS = 6;

}  // namespace

std::vector<Sheet> StructurePainter::paint_all() const {
    return {paint_well(),     paint_mound(),          paint_boat(),           paint_water_objects(), paint_fixtures(),
            paint_fishing(), paint_merchant_stall(), paint_walkie_talkie(), paint_bridge()};
}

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

Sheet StructurePainter::paint_mound() const {
    // 16 x 16, anchor (8, 5): a ridge of hoed soil heaped across the tilled cell, lit from
    // the top left, with a furrow pressed along its crest.
    Sheet s = Sheet::blank("objects/mound.png", 16, 16, 1, 1);
    s.anchored(8, 5);
    Image frame(16, 16);
    Painter p(frame, palette_);
    p.ellipse(8, 10.5, 6.5, 2.5, p("soil_dark"));
    p.lump(8, 8.5, 6.5, 3.2, 0.12, 7, p("soil_dark"), p("soil"), p("sand"));
    p.line(4, 8, 12, 8, p("soil_dark"));
    for (int x : {5, 8, 11}) p.pixel(x, 7, p("sand_light"));
    p.finish(16, 16);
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
    // Ten floating looks ("variance" 0..9) on twelve frames, 16 x 16, anchor (8, 8).
    Sheet s = Sheet::blank("objects/water_objects.png", 16, 16, WATER_OBJECT_SHEET_FRAMES, 1, Sheet::Kind::Soft);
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
        s.paste(WATER_OBJECT_FRAMES[n], ring);
        s.paste(WATER_OBJECT_FRAMES[n], frame);
    }
    return s;
}

Sheet StructurePainter::paint_fixtures() const {
    // 32 x 32 frames, anchor (16, 24): the centre of a one-cell object's cell, or the middle of
    // the bottom edge between the cells of a two-cell-wide one.
    Sheet s = Sheet::blank("objects/fixtures.png", FIXTURE, FIXTURE, FIXTURE_COLUMNS,
                           (FIXTURE_COUNT + FIXTURE_COLUMNS - 1) / FIXTURE_COLUMNS);
    s.anchored(16, 24);
    for (int n = 0; n < FIXTURE_COUNT; ++n) {
        Image frame(FIXTURE, FIXTURE);
        Painter p(frame, palette_);
        switch (n) {
            case CHEST:
            case CHEST_OPEN: {
                // A wooden chest with iron bands and a gold lock, 1 cell.
                const bool open = n == CHEST_OPEN;
                p.rect(9, 20, 14, 10, p("wood"));
                p.rect(9, 20, 14, 1, p("wood_light"));
                p.rect(9, 29, 14, 1, p("bark"));
                if (open) {
                    p.rect(10, 12, 12, 8, p("bark"));
                    p.rect(11, 13, 10, 6, p("bark_dark"));
                    p.rect(11, 18, 10, 2, p("yellow"));
                } else {
                    p.polygon({{9, 20}, {9, 16}, {11, 13}, {21, 13}, {23, 16}, {23, 20}}, p("wood_light"));
                    p.rect(9, 19, 14, 1, p("bark"));
                }
                for (int x : {11, 20}) p.rect(x, open ? 12 : 13, 1, open ? 18 : 17, p("stone"));
                p.rect(15, open ? 20 : 18, 2, 3, p("yellow"));
                break;
            }
            case MAILBOX:
            case MAILBOX_FULL:
                // A post with a rounded box; the red flag is up while it holds something to sell.
                p.rect(15, 17, 3, 13, p("wood"));
                p.rect(10, 9, 12, 8, p("blue_light"));
                p.ellipse(16, 9.5, 6, 3, p("blue_light"));
                p.rect(10, 16, 12, 1, p("blue"));
                p.rect(11, 11, 2, 4, p("outline"));
                if (n == MAILBOX_FULL) {
                    p.rect(22, 4, 1, 10, p("stone_dark"));
                    p.rect(23, 4, 4, 3, p("red"));
                } else {
                    p.rect(22, 12, 6, 1, p("stone_dark"));
                    p.rect(26, 11, 2, 3, p("red"));
                }
                break;
            case BED:
                // Seen from above, head at the top, one cell wide and two long.
                p.rect(9, 0, 14, 31, p("wood"));
                p.rect(10, 2, 12, 27, p("cream"));
                p.rect(11, 3, 10, 5, p("stone_light"));
                p.rect(10, 10, 12, 19, p("blue_light"));
                p.rect(10, 10, 12, 2, p("cream"));
                for (int y = 14; y < 29; y += 4) p.rect(10, y, 12, 1, p("blue"));
                break;
            case DRESSER:
                p.rect(2, 8, 28, 22, p("wood"));
                p.rect(2, 8, 28, 2, p("wood_light"));
                for (int y = 12; y < 28; y += 6) {
                    p.rect(4, y, 24, 4, p("bark"));
                    p.rect(14, y + 1, 4, 1, p("yellow"));
                }
                break;
            case TABLE:
                p.rect(2, 12, 28, 10, p("wood_light"));
                p.rect(2, 21, 28, 3, p("wood"));
                p.rect(4, 24, 3, 6, p("bark"));
                p.rect(25, 24, 3, 6, p("bark"));
                p.ball(10, 15, 2.5, 1.8, p("cream"));
                p.ball(21, 15, 2, 2, p("red"));
                break;
            case ORDER_DESK:
                p.rect(1, 12, 30, 18, p("wood"));
                p.rect(1, 12, 30, 3, p("wood_light"));
                p.rect(4, 17, 24, 10, p("bark"));
                p.rect(6, 6, 9, 7, p("cream"));
                for (int y = 8; y < 12; y += 2) p.rect(7, y, 7, 1, p("stone"));
                p.rect(20, 7, 7, 6, p("shade"));
                p.rect(21, 8, 5, 3, p("water_shallow"));
                break;
            case CRAFTING_BENCH:
                p.rect(1, 13, 30, 6, p("wood_light"));
                p.rect(1, 18, 30, 2, p("wood"));
                p.rect(3, 20, 3, 10, p("bark"));
                p.rect(26, 20, 3, 10, p("bark"));
                p.rect(6, 24, 20, 2, p("bark"));
                p.line(6, 12, 13, 9, p("wood"), 1.3);
                p.rect(12, 7, 4, 3, p("stone"));
                p.rect(19, 10, 7, 3, p("stone_light"));
                break;
            case ARCADE:
                // The minigames' cabinet, one cell wide, two tall.
                p.rect(8, 1, 16, 29, p("violet"));
                p.rect(8, 1, 16, 5, p("blue"));
                p.rect(10, 2, 12, 3, p("yellow"));
                p.rect(10, 8, 12, 9, p("outline"));
                p.rect(11, 9, 10, 7, p("water"));
                p.rect(13, 11, 2, 2, p("yellow"));
                p.rect(17, 13, 2, 2, p("red"));
                p.rect(9, 18, 14, 4, p("shade"));
                p.rect(11, 19, 2, 2, p("red"));
                p.rect(16, 19, 2, 2, p("blue_light"));
                p.rect(19, 19, 2, 2, p("grass_light"));
                break;
            default: {
                // The basement entrance: a carpet lying flat, and rolled back off the trapdoor.
                if (n == CARPET_ROLLED) {
                    p.rect(9, 15, 14, 13, p("outline"));
                    for (int y = 17; y < 27; y += 3) p.rect(11, y, 10, 1, p("bark"));
                    p.rect(7, 9, 18, 6, p("red"));
                    p.rect(7, 11, 18, 1, p("apricot"));
                    p.ellipse(7, 12, 2, 3, p("red_dark"));
                    p.ellipse(25, 12, 2, 3, p("red_dark"));
                } else {
                    p.rect(6, 13, 20, 16, p("red"));
                    p.rect(8, 15, 16, 12, p("apricot"));
                    p.rect(10, 17, 12, 8, p("red"));
                    p.rect(14, 19, 4, 4, p("yellow"));
                    for (int x = 6; x < 26; x += 2) {
                        p.pixel(x, 12, p("apricot"));
                        p.pixel(x, 29, p("apricot"));
                    }
                }
                break;
            }
        }
        p.finish(FIXTURE, FIXTURE);
        s.paste(n, frame);
    }
    return s;
}

Sheet StructurePainter::paint_fishing() const {
    // 16 x 16 frames, anchor (8, 8): 0 the bobber floating, 1 the bobber pulled under; then
    // the fish shadows by "fish_shadow" 1 to 3 (small, medium, large), two swimming frames each
    // at 2 + (shadow - 1) x 2.
    Sheet s = Sheet::blank("objects/fishing.png", 16, 16, 8, 1, Sheet::Kind::Soft);
    s.anchored(8, 8);
    for (int n = 0; n < 2; ++n) {
        Image frame(16, 16);
        Painter p(frame, palette_);
        p.ellipse(8, 11, 5, 2, p("foam_teal").with_alpha(140));
        p.ellipse(8, 11, 3.5, 1.2, {});
        const int dip = n * 3;
        p.ball(8, 8 + dip, 2.6, 2.6, p("red_dark"), p("red"), p("pink"));
        if (n == 0) p.rect(6, 8, 5, 2, p("cream"));
        p.rect(8, 3 + dip, 1, 3, p("stone_dark"));
        p.outline(16, 16);
        s.paste(n, frame);
    }
    for (int size = 1; size <= 3; ++size)
        for (int f = 0; f < 2; ++f) {
            Image frame(16, 16);
            Painter p(frame, palette_);
            // A dark silhouette under the surface, darker than the waves' own deep stripes.
            const Rgba shade = p("outline").with_alpha(150);
            const double len = 2.5 + size * 1.5, girth = 1.2 + size * 0.5, tail = f ? 1.0 : -1.0;
            p.ellipse(8, 8, len, girth, shade);
            p.polygon({{8 + len - 0.5, 8}, {8 + len + 3, 8 - 2 + tail}, {8 + len + 3, 8 + 2 + tail}}, shade);
            // The side fins, swept back, swinging with the tail.
            p.polygon({{8 - len * 0.2, 8 - girth}, {8 + len * 0.3, 8 - girth - 1.5 - tail * 0.5}, {8 + len * 0.3, 8 - girth + 0.5}}, shade);
            p.polygon({{8 - len * 0.2, 8 + girth}, {8 + len * 0.3, 8 + girth + 1.5 - tail * 0.5}, {8 + len * 0.3, 8 + girth - 0.5}}, shade);
            s.paste(2 + (size - 1) * 2 + f, frame);
        }
    return s;
}

Sheet StructurePainter::paint_merchant_stall() const {
    // 48 x 48, anchor (24, 40): a market stall under a striped awning, three cells wide.
    Sheet s = Sheet::blank("objects/merchant_stall.png", 48, 48, 1, 1);
    s.anchored(24, 40);
    Image frame(48, 48);
    Painter p(frame, palette_);
    for (int x : {5, 41}) p.rect(x, 12, 2, 30, p("wood"));
    p.rect(3, 26, 42, 15, p("wood"));
    p.rect(3, 26, 42, 2, p("wood_light"));
    for (int x = 6; x < 44; x += 6) p.rect(x, 29, 1, 12, p("bark"));
    // Goods on the counter: fruit, a bottle, a fish, a sack.
    p.ball(10, 23, 2.5, 2.5, p("red"));
    p.ball(14, 24, 2.3, 2.3, p("orange"));
    p.rect(19, 17, 3, 9, p("foam_teal"));
    p.rect(19, 16, 3, 1, p("wood"));
    p.ball(28, 24, 4, 2, p("water_shallow"));
    p.polygon({{31, 24}, {34, 22}, {34, 26}}, p("water"));
    p.ball(39, 22, 3.5, 4, p("sand"));
    // The awning, red and cream stripes with a scalloped edge.
    p.polygon({{1, 14}, {6, 4}, {42, 4}, {47, 14}}, p("cream"));
    for (int i = 0; i < 8; ++i) {
        const double x0 = 1 + i * 5.75;
        if (i % 2 == 0) p.polygon({{x0, 14}, {x0 + 5.75, 14}, {6 + (i + 1) * 4.5, 4}, {6 + i * 4.5, 4}}, p("red"));
        p.ball(x0 + 2.9, 14.5, 2.9, 2, i % 2 ? p("cream") : p("red"));
    }
    p.finish(48, 48);
    s.paste(0, frame);
    return s;
}

Sheet StructurePainter::paint_walkie_talkie() const {
    // 16 x 16, anchor (8, 8): 0 at rest, 1 and 2 shaking while it rings (with a signal flash).
    Sheet s = Sheet::blank("player/walkie_talkie.png", 16, 16, 3, 1);
    s.anchored(8, 8);
    for (int f = 0; f < 3; ++f) {
        Image frame(16, 16);
        Painter p(frame, palette_);
        const int dx = f == 1 ? -1 : (f == 2 ? 1 : 0);
        p.rect(5 + dx, 5, 6, 9, p("yellow"));
        p.rect(9 + dx, 1, 1, 4, p("shade"));
        p.rect(6 + dx, 6, 4, 3, p("water_shallow"));
        p.rect(6 + dx, 10, 1, 1, p("red"));
        p.rect(8 + dx, 10, 2, 1, p("shade"));
        p.rect(6 + dx, 12, 4, 1, p("shade"));
        if (f > 0) {
            p.pixel(12 + dx, 2, p("cream"));
            p.pixel(13 + dx, 3, p("cream"));
            p.pixel(12 + dx, 4, p("cream"));
        }
        p.finish(16, 16);
        s.paste(f, frame);
    }
    return s;
}

Sheet StructurePainter::paint_bridge() const {
    // 16 x 16 pieces, 4 x 3, anchor (8, 8). Across the water east to west: 7 the start (posts on
    // its west side; mirrored for a bridge built to the left), 8 the middle, 9 the end (posts on
    // its east side). North to south: 1 the piece at the north end (posts on top), 6 the
    // middle, 11 the piece at the south end (posts below). The other frames stay empty.
    Sheet s = Sheet::blank("bridges/wood_bridge.png", 16, 16, 4, 3, Sheet::Kind::Soft);
    s.anchored(8, 8);
    struct Piece {
        int frame;
        bool across;    // boards run north-south, rails along the top and bottom
        int posts;      // -1 at the start side (west or north), 1 at the end side, 0 none
    };
    const Piece pieces[] = {{7, true, -1}, {8, true, 0}, {9, true, 1}, {1, false, -1}, {6, false, 0}, {11, false, 1}};
    for (const auto& piece : pieces) {
        Image frame(16, 16);
        Painter p(frame, palette_);
        // The shadow on the water, then the deck.
        if (piece.across) p.rect(0, 13, 16, 3, p("water_deep").with_alpha(140));
        else p.rect(13, 0, 3, 16, p("water_deep").with_alpha(140));
        for (int i = 0; i < 16; ++i) {
            const bool seam = i % 4 == 3;
            if (piece.across) p.rect(i, 3, 1, 10, seam ? p("bark") : (i % 4 == 0 ? p("wood_light") : p("wood")));
            else p.rect(3, i, 10, 1, seam ? p("bark") : (i % 4 == 0 ? p("wood_light") : p("wood")));
        }
        // Rails, and the posts at the bridge's ends.
        if (piece.across) {
            p.rect(0, 2, 16, 1, p("bark_dark"));
            p.rect(0, 13, 16, 1, p("bark_dark"));
        } else {
            p.rect(2, 0, 1, 16, p("bark_dark"));
            p.rect(13, 0, 1, 16, p("bark_dark"));
        }
        if (piece.posts != 0) {
            const int at = piece.posts < 0 ? 0 : 13;
            if (piece.across) {
                p.rect(at, 0, 3, 4, p("bark"));
                p.rect(at, 12, 3, 4, p("bark"));
                p.rect(at, 0, 3, 1, p("wood_light"));
                p.rect(at, 12, 3, 1, p("wood_light"));
            } else {
                p.rect(0, at, 4, 3, p("bark"));
                p.rect(12, at, 4, 3, p("bark"));
                p.rect(0, at, 4, 1, p("wood_light"));
                p.rect(12, at, 4, 1, p("wood_light"));
            }
        }
        s.paste(piece.frame, frame);
    }
    return s;
}

}  // namespace qm::art
