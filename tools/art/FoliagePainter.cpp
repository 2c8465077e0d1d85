/*
 * Paints the sheets of trees, bushes, stones and small plants. The animated ones start from a
 * resting picture that is painted and finished once; their frames are that picture pasted with a
 * shift, warped, or copied with fruit on top. Ground shadows are kept on separate images and
 * pasted beneath, and the sheets that hold them are of the Soft kind. Irregular details come from
 * hashes and fixed seeds, so a repeated run gives the same pictures.
 */
#include "tools/art/FoliagePainter.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "tools/art/Hash.h"
#include "tools/art/Painter.h"

namespace qm::art {

namespace {

// Trees: the leaves and the trunk share a 48 x 64 frame whose anchor (the tree's cell centre)
// is at (24, 56).
constexpr int TREE_W = 48, TREE_H = 64;
// Kept as doubles because warps and shadows take the point too; it is cast to whole pixels for the
// sheet's anchor.
constexpr double TREE_AX = 24, TREE_AY = 56;
constexpr int TREE_COLUMNS = 4, TREE_ROWS = 4;
// The sheet runs 0 to 3 impact, 4 to 7 fruit falling, 8 to 11 destroy, 12 at rest and 13 to 15
// grown. The trunk sheet relies on the same numbers.
constexpr int TREE_RIPE_FRAME = 12;
// Bushes: 32 x 32 frames, anchor (16, 26); the ripe (resting) frame is 20.
constexpr int BUSH_W = 32, BUSH_H = 32;
constexpr double BUSH_AX = 16, BUSH_AY = 26;
constexpr int BUSH_COLUMNS = 3, BUSH_ROWS = 7;
// Here 0 to 3 are impact, 4 to 7 berries falling, 8 to 15 destroy and 16 to 19 grown, so the
// resting frame is the last of the 21.
constexpr int BUSH_RIPE_FRAME = 20;
// Shadows under standing things: outline colour at this opacity.
constexpr uint8_t SHADOW_ALPHA = 90;

// One look of a tree: the sheet's path, three palette names for the shaded ball, and its radii. A
// null base marks the plain tree, whose other colours and radii are then never read.
struct Fruit {
    const char* path;
    const char* shade;
    const char* base;
    const char* light;
    double rx, ry;
};

// The shake of the "impact" frames, in pixels.
constexpr int SHAKE[4] = {-1, 1, -1, 1};

// Translucent, so it belongs on sheets of the Soft kind and is pasted before the thing that stands
// on it.
void shadow(Painter& p, double cx, double cy, double rx, double ry) {
    p.ellipse(cx, cy, rx, ry, p("outline").with_alpha(SHADOW_ALPHA));
}

// Light dabs and dark flecks over a leafy mass, so it reads as leaves and not as a ball.
void leaf_texture(Painter& p, int w, int h, int seed) {
    // Pixels are told apart by exact colour, so this has to run on leaves painted in these same
    // palette entries. Both callers do it right after the clumps and before finish.
    const Rgba base = p("leaf"), light = p("grass"), shade = p("leaf_dark"), deep = p("leaf_deep");
    // The outermost pixels are skipped, which keeps the reads and writes at y - 1 and x + 1 inside
    // the picture.
    for (int y = 1; y < h - 1; ++y)
        for (int x = 1; x < w - 1; ++x) {
            // Reads the picture while it is being changed. A dab set at x + 1 is met again in the
            // next step as light and may turn into grass_light; the one at y - 1 is already behind
            // the scan.
            const Rgba c = p.at(x, y);
            const double r = hash_unit(x, y, seed);
            if (c == base && r < 0.10 && p.at(x, y - 1) == base) {
                p.pixel(x, y - 1, light);
                p.pixel(x + 1, y, light);
            } else if (c == shade && r < 0.12) {
                p.pixel(x, y, deep);
            } else if (c == light && r < 0.08) {
                p.pixel(x, y, p("grass_light"));
            }
        }
}

// Draws its own dark rim, since the canopy is already finished when fruit is added. The rim is
// larger than the fruit and shifted down and right: for an apple of radius 2.7 it shows 0.3 pixels
// on the left and 1.5 on the right.
void fruit(Painter& p, double x, double y, const Fruit& f) {
    p.ellipse(x + 0.6, y + 0.8, f.rx + 0.9, f.ry + 0.9, p("outline"));
    p.ball(x, y, f.rx, f.ry, p(f.shade), p(f.base), p(f.light));
    // A glint on the upper left, then a stalk just above the top.
    p.pixel(static_cast<int>(x - f.rx * 0.4), static_cast<int>(y - f.ry * 0.5), p("cream"));
    p.pixel(static_cast<int>(x), static_cast<int>(y - f.ry - 0.8), p("bark"));
}

}  // namespace

std::vector<Sheet> FoliagePainter::paint_all() const {
    std::vector<Sheet> out = paint_trees();
    // The returned vector lives until the loop ends, so its sheets can be moved out instead of
    // copied.
    for (auto& s : paint_bushes()) out.push_back(std::move(s));
    out.push_back(paint_stones());
    out.push_back(paint_grass());
    out.push_back(paint_flowers());
    out.push_back(paint_mushrooms());
    out.push_back(paint_bamboo());
    out.push_back(paint_cactus());
    return out;
}

// Returns one leaf sheet for each fruit look and then the trunk sheet. Leaves and trunk use the
// same frame size, grid and anchor, so equal frame numbers belong together.
std::vector<Sheet> FoliagePainter::paint_trees() const {
    // The canopy at rest, from overlapping leaf clumps drawn from the back row to the front.
    Image canopy(TREE_W, TREE_H);
    {
        Painter p(canopy, palette_);
        struct Clump {
            double x, y, rx, ry;
        };
        const Clump clumps[] = {{24, 13, 9, 7},  {15, 18, 8, 7},  {33, 18, 8, 7},  {24, 21, 12, 9},
                                {10, 27, 7, 7},  {38, 27, 7, 7},  {18, 29, 9, 8},  {30, 29, 9, 8},
                                {24, 34, 10, 6}};
        // A dark mass behind the clumps, so gaps between them show deep shade and not holes.
        p.ellipse(24, 25, 17, 13, p("leaf_dark"));
        int seed = 3;
        // Every clump gets the next seed and with it an edge of its own. Inserting one in the
        // middle changes the seeds of those after it.
        for (const auto& c : clumps) p.lump(c.x, c.y, c.rx, c.ry, 0.08, seed++, p("leaf_dark"), p("leaf"), p("grass"));
        leaf_texture(p, TREE_W, TREE_H, 11);
        p.finish(TREE_W, TREE_H);
    }
    const Fruit fruits[] = {
        {"trees/leaves_plain.png", nullptr, nullptr, nullptr, 0, 0},
        {"trees/leaves_pear.png", "grass_light", "grass_pale", "yellow_pale", 2.2, 2.9},
        {"trees/leaves_peach.png", "orange", "apricot", "pink", 2.6, 2.5},
        {"trees/leaves_orange.png", "red", "orange", "apricot", 2.6, 2.6},
        {"trees/leaves_apple.png", "red_dark", "red", "pink", 2.7, 2.6},
    };
    struct Spot {
        double x, y;
    };
    // All lie within the canopy, because the same spots serve every kind of fruit.
    const Spot spots[] = {{13, 26}, {33, 21}, {21, 32}, {32, 32}, {19, 17}};
    std::vector<Sheet> out;
    for (const auto& f : fruits) {
        Sheet s = Sheet::blank(f.path, TREE_W, TREE_H, TREE_COLUMNS, TREE_ROWS);
        s.anchored(static_cast<int>(TREE_AX), static_cast<int>(TREE_AY));
        // Works on a copy, so the shared canopy stays bare for the next drop and the next fruit.
        auto with_fruit = [&](double drop) {
            Image frame = canopy;
            // Has to come before the painting, which would look up palette colours by null names.
            if (!f.base) return frame;
            Painter p(frame, palette_);
            for (const auto& spot : spots) fruit(p, spot.x, spot.y + drop, f);
            return frame;
        };
        const Image rest = with_fruit(0);
        s.paste(TREE_RIPE_FRAME, rest);
        // The resting picture is moved one pixel left and right in turn, with nothing repainted.
        for (int i = 0; i < 4; ++i) s.paste(i, rest, SHAKE[i]);
        // "fruits_fall": the fruit drops out of the leaves and is gone on the last frame.
        const double drops[3] = {4, 9, 15};
        // The fruit at height 32 is drawn at 36, 41 and 47. The crown still trembles: the middle
        // frame sits one pixel to the right, the other two are not shifted.
        for (int i = 0; i < 3; ++i) s.paste(4 + i, with_fruit(drops[i]), SHAKE[i] > 0 ? 1 : 0);
        s.paste(7, canopy);
        // "destroy": the crown leans and crashes down onto the trunk's foot.
        const double shear[4] = {0.08, 0.2, 0.3, 0.35}, squash[4] = {0.95, 0.8, 0.6, 0.4};
        // Made from the bare canopy, so a falling crown carries no fruit. From frame to frame it
        // gets wider, from 1.0 to 1.3, and flatter, down to 0.4 of its height, while it leans
        // further.
        for (int i = 0; i < 4; ++i) s.paste(8 + i, canopy.warped(TREE_AX, TREE_AY, 1.0 + 0.1 * i, squash[i], shear[i]));
        // "grown": a springy bounce.
        const double sx[3] = {0.94, 1.06, 1.0}, sy[3] = {1.08, 0.95, 1.02};
        // Made from the fruited picture: narrow and tall, then wide and low, then nearly at rest.
        for (int i = 0; i < 3; ++i) s.paste(13 + i, rest.warped(TREE_AX, TREE_AY, sx[i], sy[i]));
        out.push_back(std::move(s));
    }
    // The trunk and its shadow, in the same frames as the leaves.
    Sheet trunk = Sheet::blank("trees/trunk.png", TREE_W, TREE_H, TREE_COLUMNS, TREE_ROWS, Sheet::Kind::Soft);
    trunk.anchored(static_cast<int>(TREE_AX), static_cast<int>(TREE_AY));
    Image stem(TREE_W, TREE_H);
    {
        Painter p(stem, palette_);
        // The trunk starts at row 36, above the canopy's lower edge, so crown and stem overlap
        // where the two sheets meet.
        p.rect(20, 36, 8, 20, p("bark"));
        p.rect(19, 53, 10, 3, p("bark"));
        p.rect(18, 55, 2, 1, p("bark"));
        p.rect(28, 55, 2, 1, p("bark"));
        for (int y = 36; y < 56; ++y) {
            p.pixel(21, y, p("wood"));
            // The remainder is zero when y is a multiple of five, so flecks fall on rows 40, 45,
            // 50 and 55.
            if ((y * 7) % 5 == 0) p.pixel(24, y, p("bark_dark"));
            p.pixel(26, y, p("bark_dark"));
        }
        p.pixel(23, 44, p("bark_dark"));
        p.pixel(23, 45, p("bark_dark"));
        p.finish(TREE_W, TREE_H);
    }
    // The shadow has its own image, so finish does not touch it and the falling frames can go
    // without it.
    Image ground(TREE_W, TREE_H);
    {
        Painter p(ground, palette_);
        shadow(p, TREE_AX, TREE_AY, 13, 3.5);
    }
    for (int n = 0; n < TREE_COLUMNS * TREE_ROWS; ++n) {
        // The same frames in which the leaf sheets play "destroy".
        const bool falling = n >= 8 && n < 12;
        if (!falling) trunk.paste(n, ground);
        // The shear grows from 0.3 in frame 8 to 1.2 in frame 11. The height is kept, so the trunk
        // tips over where the crown is also squashed.
        trunk.paste(n, falling ? stem.warped(TREE_AX, TREE_AY, 1.0, 1.0, (n - 7) * 0.3) : stem);
    }
    out.push_back(std::move(trunk));
    return out;
}

// Built like the trees, but with plant and shadow on one sheet, so the shadow has to be laid into
// the frames here.
std::vector<Sheet> FoliagePainter::paint_bushes() const {
    Image body(BUSH_W, BUSH_H);
    {
        Painter p(body, palette_);
        p.ellipse(16, 18, 12, 8, p("leaf_dark"));
        struct Clump {
            double x, y, rx, ry;
        };
        const Clump clumps[] = {{16, 11, 7, 5}, {9, 16, 6, 5}, {23, 15, 6, 5}, {12, 21, 7, 5}, {21, 21, 7, 5}};
        int seed = 40;
        for (const auto& c : clumps) p.lump(c.x, c.y, c.rx, c.ry, 0.1, seed++, p("leaf_dark"), p("leaf"), p("grass"));
        leaf_texture(p, BUSH_W, BUSH_H, 12);
        p.finish(BUSH_W, BUSH_H);
    }
    // Kept apart from the body, so that warping the bush leaves the shadow unwarped.
    Image ground(BUSH_W, BUSH_H);
    {
        Painter p(ground, palette_);
        shadow(p, BUSH_AX, BUSH_AY - 0.5, 11, 2.5);
    }
    const Fruit berries[] = {
        {"bushes/bush_plain.png", nullptr, nullptr, nullptr, 0, 0},
        {"bushes/bush_blackberries.png", "outline", "violet", "pink", 1.5, 1.5},
        {"bushes/bush_blueberries.png", "blue", "blue_light", "cream", 1.5, 1.5},
        {"bushes/bush_strawberries.png", "red_dark", "red", "pink", 1.6, 1.9},
    };
    struct Spot {
        double x, y;
    };
    const Spot spots[] = {{9, 15}, {16, 10}, {23, 14}, {12, 21}, {20, 20}, {26, 19}};
    std::vector<Sheet> out;
    for (const auto& b : berries) {
        Sheet s = Sheet::blank(b.path, BUSH_W, BUSH_H, BUSH_COLUMNS, BUSH_ROWS, Sheet::Kind::Soft);
        s.anchored(static_cast<int>(BUSH_AX), static_cast<int>(BUSH_AY));
        auto with_berries = [&](double drop) {
            Image frame = body;
            // The plain bush ends here, before its null colour names are used.
            if (!b.base) return frame;
            Painter p(frame, palette_);
            for (const auto& spot : spots) {
                p.ellipse(spot.x + 0.5, spot.y + drop + 0.7, b.rx + 0.8, b.ry + 0.8, p("outline"));
                p.ball(spot.x, spot.y + drop, b.rx, b.ry, p(b.shade), p(b.base), p(b.light));
                // The strawberry is recognised by its file name. Renaming that sheet without
                // "straw" would drop the green top and the yellow seed.
                if (std::string(b.path).find("straw") != std::string::npos) {
                    p.pixel(static_cast<int>(spot.x), static_cast<int>(spot.y + drop - b.ry), p("leaf"));
                    p.pixel(static_cast<int>(spot.x), static_cast<int>(spot.y + drop + 0.5), p("yellow"));
                }
            }
            return frame;
        };
        // Lays the shadow first and the bush over it. The shift applies to the bush alone, so the
        // ground stays still while the bush shakes.
        auto place = [&](int n, const Image& frame, int dx = 0) {
            s.paste(n, ground);
            s.paste(n, frame, dx);
        };
        const Image rest = with_berries(0);
        place(BUSH_RIPE_FRAME, rest);
        for (int i = 0; i < 4; ++i) place(i, rest, SHAKE[i]);
        const double drops[3] = {2, 5, 8};
        // The same trembling as in the trees, with shorter falls because the bush is low.
        for (int i = 0; i < 3; ++i) place(4 + i, with_berries(drops[i]), SHAKE[i] > 0 ? 1 : 0);
        place(7, body);
        // "destroy": the bush sinks into the ground and spreads.
        for (int i = 0; i < 8; ++i) {
            // Runs from 1/9 to 8/9 and never reaches 1, so a remnant is left: the last frame is
            // about 1.27 times as wide and 0.24 times as high.
            const double k = (i + 1) / 9.0;
            // Pastes directly instead of through `place`, so the dying bush has no shadow, and
            // from the body, so it has no berries.
            s.paste(8 + i, body.warped(BUSH_AX, BUSH_AY, 1.0 + 0.3 * k, 1.0 - 0.85 * k));
        }
        const double sx[4] = {0.9, 1.08, 0.97, 1.0}, sy[4] = {1.12, 0.92, 1.04, 1.0};
        // The scales overshoot less each time and end at 1.0, so the last frame has the size of
        // the resting one.
        for (int i = 0; i < 4; ++i) place(16 + i, rest.warped(BUSH_AX, BUSH_AY, sx[i], sy[i]));
        out.push_back(std::move(s));
    }
    return out;
}

Sheet FoliagePainter::paint_stones() const {
    // Stone1..4 small, Stone5..7 big, Stone8..9 boulders; 32 x 32 frames, anchor (16, 24).
    Sheet s = Sheet::blank("objects/stones.png", 32, 32, 9, 1, Sheet::Kind::Soft);
    s.anchored(16, 24);
    struct Lump {
        double x, y, rx, ry;
    };
    // A stone is one or more overlapping lumps. Crack and moss refer to the first lump, so the
    // main mass should be listed first.
    struct Stone {
        std::vector<Lump> lumps;
        bool moss, crack;
    };
    const Stone stones[9] = {
        {{{16, 22, 4, 3}}, false, false},
        {{{14, 22, 4.5, 3.2}, {20, 24, 2.5, 2}}, false, false},
        {{{16, 21.5, 5.5, 4}}, true, false},
        {{{13, 23, 3.5, 2.6}, {19, 21.5, 3.8, 3}}, false, true},
        {{{16, 19, 8, 6.5}}, false, true},
        {{{15, 19, 8, 6}, {22, 22, 4, 3}}, true, false},
        {{{16, 18.5, 9, 7}}, true, true},
        {{{12, 17, 8, 8}, {21, 16, 8, 9}, {17, 21, 10, 5}}, false, true},
        {{{16, 15, 12, 10}, {8, 20, 5, 4}}, true, true},
    };
    for (int n = 0; n < 9; ++n) {
        Image frame(32, 32);
        Painter p(frame, palette_);
        const auto& st = stones[static_cast<size_t>(n)];
        // left and right start at the opposite frame edges, so the first lump replaces both.
        double bottom = 0, left = 32, right = 0;
        for (const auto& l : st.lumps) {
            bottom = std::max(bottom, l.y + l.ry);
            left = std::min(left, l.x - l.rx);
            right = std::max(right, l.x + l.rx);
        }
        // Steps of seven leave room for the lumps of one stone, at most three here, so no two
        // stones share a seed.
        int seed = n * 7 + 1;
        for (const auto& l : st.lumps) p.lump(l.x, l.y, l.rx, l.ry, 0.12, seed++, p("stone_dark"), p("stone"), p("stone_light"));
        if (st.crack) {
            const auto& l = st.lumps[0];
            // Two strokes that meet at (x + 2.5, y + 0.5) give the crack its bend.
            p.line(l.x + 1, l.y - l.ry * 0.5, l.x + 2.5, l.y + 0.5, p("stone_dark"));
            p.line(l.x + 2.5, l.y + 0.5, l.x + 1.5, l.y + l.ry * 0.5, p("stone_dark"));
        }
        if (st.moss) {
            const auto& l = st.lumps[0];
            // Twice the lump's width radius in tries: 11 for the third stone, whose radius is 5.5.
            for (int i = 0; i < static_cast<int>(l.rx * 2); ++i) {
                const int x = static_cast<int>(l.x - l.rx * 0.6 + hash_unit(i, n, 5) * l.rx * 1.2);
                // The range from 0.8 to 0.2 of the radius above the middle keeps the moss on the
                // upper side.
                const int y = static_cast<int>(l.y - l.ry * 0.8 + hash_unit(i, n, 6) * l.ry * 0.6);
                // Empty pixels are passed over, so moss does not hang in the air beside the stone.
                if (p.at(x, y).a != 0) p.pixel(x, y, i % 3 ? p("grass") : p("grass_light"));
            }
        }
        p.finish(32, 32);
        s.paste(n, [&] {
            Image under(32, 32);
            Painter g(under, palette_);
            // The shadow follows the outline found above. For the second stone, left 9.5, right
            // 22.5 and bottom 26 give a middle of 17, a half width of 7.5 and a height of 26.5.
            shadow(g, (left + right) / 2 + 1, bottom + 0.5, (right - left) / 2 + 1, 2.2);
            return under;
        }());
        s.paste(n, frame);
    }
    return s;
}

Sheet FoliagePainter::paint_grass() const {
    // Grass1..4: tufts of blades, 16 x 16, anchor (8, 12).
    Sheet s = Sheet::blank("objects/grass.png", 16, 16, 4, 1);
    s.anchored(8, 12);
    struct Tuft {
        int blades;
        double height, spread;
        bool seeds;
    };
    const Tuft tufts[4] = {{5, 6, 5, false}, {7, 9, 6, true}, {6, 6.5, 7, false}, {8, 10, 6.5, true}};
    for (int n = 0; n < 4; ++n) {
        Image frame(16, 16);
        Painter p(frame, palette_);
        const auto& t = tufts[n];
        for (int b = 0; b < t.blades; ++b) {
            // Runs from 0 for the leftmost blade to 1 for the rightmost. The test for a single
            // blade avoids a division by zero.
            const double u = t.blades == 1 ? 0.5 : b / double(t.blades - 1);
            const double foot = 8 + (u - 0.5) * t.spread * 0.7;
            // Tips spread wider than feet, 1.6 against 0.7, so the tuft fans out. The leftmost
            // blade of the first tuft goes from 6.25 to about 4, give or take one pixel.
            const double tip = 8 + (u - 0.5) * t.spread * 1.6 + (hash_unit(b, n, 3) - 0.5) * 2;
            // The sine makes the middle blades the tallest; the outer ones get 0.7 of the height
            // before the uneven part is added.
            const double h = t.height * (0.7 + 0.3 * std::sin(u * 3.14159)) + hash_unit(b, n, 4) * 1.5;
            const Rgba c = b % 3 == 0 ? p("leaf") : (b % 3 == 1 ? p("grass") : p("grass_light"));
            p.line(foot, 13, tip, 13 - h, c);
            // A second stroke beside the first, half as high, thickens the blade toward its foot.
            p.line(foot + 0.7, 13, (foot + tip) / 2 + 0.5, 13 - h * 0.5, c);
            // Seed heads sit on every third blade from the second on: two in the tuft of seven,
            // three in the tuft of eight.
            if (t.seeds && b % 3 == 1) p.pixel(static_cast<int>(tip), static_cast<int>(13 - h), p("grass_pale"));
        }
        p.outline(16, 16);
        s.paste(n, frame);
    }
    return s;
}

Sheet FoliagePainter::paint_flowers() const {
    // Flower1..4, three growth stages each: frame = kind * 3 + stage; 16 x 16, anchor (8, 12).
    Sheet s = Sheet::blank("objects/flowers.png", 16, 16, 3, 4);
    s.anchored(8, 12);
    struct Kind {
        const char *petal, *centre;
        int petals;
    };
    const Kind kinds[4] = {{"red", "yellow", 5}, {"yellow", "bark", 6}, {"blue_light", "yellow_pale", 5}, {"pink", "cream", 6}};
    for (int k = 0; k < 4; ++k)
        for (int stage = 0; stage < 3; ++stage) {
            Image frame(16, 16);
            Painter p(frame, palette_);
            // The stem's upper end, which also carries bud and bloom. Smaller numbers are higher
            // up, so the plant grows from 10 to 5.5.
            const double top = stage == 0 ? 10 : (stage == 1 ? 7 : 5.5);
            p.line(8, 13, 8, top, p("leaf"));
            p.lump(6, 11.5, 2, 1.1, 0, 0, p("leaf"), p("grass"), p("grass_light"));
            p.lump(10, 10.5, 2, 1.1, 0, 0, p("leaf"), p("grass"), p("grass_light"));
            const Rgba petal = p(kinds[k].petal);
            if (stage == 1) p.ball(8, top - 1, 1.6, 2, petal);
            if (stage == 2) {
                for (int i = 0; i < kinds[k].petals; ++i) {
                    // Spreads the petals evenly over a full turn. Taking off a quarter turn puts
                    // the first one straight up.
                    const double a = i * 6.28318 / kinds[k].petals - 1.57;
                    p.ball(8 + std::cos(a) * 2.4, top - 1 + std::sin(a) * 2.2, 1.6, 1.6, petal);
                }
                // Comes after the petals, so it covers the place where they meet.
                p.ellipse(8, top - 1, 1.2, 1.2, p(kinds[k].centre));
            }
            p.outline(16, 16);
            // The second flower in its last stage is 1 * 3 + 2, frame 5.
            s.paste(k * 3 + stage, frame);
        }
    return s;
}

Sheet FoliagePainter::paint_mushrooms() const {
    // Four looks, 16 x 16, anchor (8, 12): each a big and a small cap.
    Sheet s = Sheet::blank("objects/mushrooms.png", 16, 16, 4, 1);
    s.anchored(8, 12);
    struct Look {
        const char *shade, *cap, *light;
        bool spots;
    };
    const Look looks[4] = {{"bark", "wood", "wood_light", false},
                           {"red_dark", "red", "orange", true},
                           {"shade", "violet", "pink", true},
                           {"blue", "blue_light", "cream", false}};
    for (int n = 0; n < 4; ++n) {
        Image frame(16, 16);
        Painter p(frame, palette_);
        const auto& l = looks[n];
        auto mushroom = [&](double x, double base, double r) {
            // The small mushroom's stem would come out one pixel wide (2.2 * 0.7 = 1.54), so the
            // width is held at two or more.
            p.rect(static_cast<int>(x - r * 0.35), static_cast<int>(base - r * 1.1), std::max(2, static_cast<int>(r * 0.7)),
                   static_cast<int>(r * 1.1), p("cream"));
            p.pixel(static_cast<int>(x + r * 0.35) - 1, static_cast<int>(base) - 1, p("stone_light"));
            // The cap needs an image of its own, because the flat cut clears whole rows and would
            // otherwise take the stem and the neighbouring mushroom with it.
            Image cap(16, 16);
            Painter c(cap, palette_);
            c.ball(x, base - r * 1.1, r, r * 0.8, p(l.shade), p(l.cap), p(l.light));
            // Only the dome: the underside is cut flat.
            for (int y = static_cast<int>(base - r * 1.1) + 1; y < 16; ++y)
                for (int xx = 0; xx < 16; ++xx) cap.set(xx, y, {});
            // Added after the cut. Both dots lie above the cleared rows: for the big cap on rows 7
            // and 8, with clearing from row 10.
            if (l.spots) {
                c.pixel(static_cast<int>(x - r * 0.4), static_cast<int>(base - r * 1.5), p("cream"));
                c.pixel(static_cast<int>(x + r * 0.3), static_cast<int>(base - r * 1.3), p("cream"));
            }
            frame.blit(cap, 0, 0);
        };
        mushroom(6.5, 13, 3.5);
        // Painted second, so the small cap lies over the big one where they touch. The outline
        // then runs round the pair as one shape.
        mushroom(11, 13, 2.2);
        p.outline(16, 16);
        s.paste(n, frame);
    }
    return s;
}

Sheet FoliagePainter::paint_bamboo() const {
    // A clump of three stalks, 32 x 48, anchor (16, 40).
    Sheet s = Sheet::blank("objects/bamboo.png", 32, 48, 1, 1);
    s.anchored(16, 40);
    Image frame(32, 48);
    Painter p(frame, palette_);
    struct Stalk {
        int x, top;
    };
    const Stalk stalks[3] = {{9, 10}, {15, 3}, {21, 13}};
    for (const auto& st : stalks) {
        for (int y = st.top; y <= 41; ++y) {
            p.pixel(st.x, y, p("grass_pale"));
            p.pixel(st.x + 1, y, p("grass_light"));
            p.pixel(st.x + 2, y, p("grass"));
            // A joint in every seventh row: for the stalk that starts at 10, rows 16, 23, 30 and
            // 37.
            if ((y - st.top) % 7 == 6) {
                p.pixel(st.x, y, p("grass"));
                p.pixel(st.x + 1, y, p("leaf"));
                p.pixel(st.x + 2, y, p("leaf"));
            }
        }
        // Leaves spring from the upper joints.
        for (int j = 0; j < 2; ++j) {
            // Uses the same spacing as the joints, so the leaves start at the first two. Changing
            // one means changing the other.
            const int y = st.top + 6 + j * 7;
            // The side alternates by joint. With the odd x of all three stalks the upper leaf
            // points right and the lower one left.
            const double dir = (st.x + j) % 2 ? 1 : -1;
            // The first column beside the three-pixel stalk, on whichever side the leaf grows.
            const double root = dir > 0 ? st.x + 3 : st.x - 1;
            p.polygon({{root, double(y)}, {root + dir * 6, y - 3.0}, {root + dir * 8, y - 2.0}, {root + dir * 3, y + 1.0}},
                      p("leaf"));
            p.line(root, y, root + dir * 6, y - 2.5, p("grass"));
        }
    }
    // Outlined before the shadow is added from its own image, so no line is drawn round the
    // shadow.
    p.outline(32, 48);
    Image under(32, 48);
    Painter g(under, palette_);
    g.ellipse(16, 41, 10, 2.5, p("outline").with_alpha(SHADOW_ALPHA));
    s.kind = Sheet::Kind::Soft;
    s.paste(0, under);
    s.paste(0, frame);
    return s;
}

Sheet FoliagePainter::paint_cactus() const {
    // 32 x 32, anchor (16, 26); frame 1 is in bloom.
    Sheet s = Sheet::blank("objects/cactus.png", 32, 32, 2, 1, Sheet::Kind::Soft);
    s.anchored(16, 26);
    Image body(32, 32);
    {
        Painter p(body, palette_);
        // A round cap of radius r with a straight body below it. For the trunk, the cap's middle
        // is at row 9 and the body covers rows 9 to 26.
        auto column = [&](double x, double top, double bottom, double r) {
            p.ellipse(x, top + r, r, r, p("leaf"));
            p.rect(static_cast<int>(x - r), static_cast<int>(top + r), static_cast<int>(r * 2), static_cast<int>(bottom - top - r),
                   p("leaf"));
        };
        column(16, 5, 27, 4);
        column(8.5, 11, 19, 2.5);
        // A short bridge between arm and trunk, without which the arm would float beside it.
        p.rect(9, 17, 4, 3, p("leaf"));
        column(23.5, 8, 16, 2.5);
        p.rect(19, 14, 4, 3, p("leaf"));
        // Ribs and a lit left side.
        for (int y = 6; y < 27; ++y) {
            // The test for painted pixels keeps the stripes from sticking out above the trunk's
            // rounded top.
            if (p.at(14, y).a) p.pixel(14, y, p("grass"));
            if (p.at(18, y).a) p.pixel(18, y, p("leaf_dark"));
        }
        p.finish(32, 32);
        for (int i = 0; i < 14; ++i) {
            const int x = 7 + static_cast<int>(hash_unit(i, 1, 9) * 19), y = 6 + static_cast<int>(hash_unit(i, 2, 9) * 20);
            // Spines go on after finish and land on plain leaf or grass colour alone, so
            // background and dark ribs stay untouched. Tries that miss are dropped, so there may
            // be fewer than 14.
            if (p.at(x, y) == p("leaf") || p.at(x, y) == p("grass")) p.pixel(x, y, p("cream"));
        }
    }
    Image under(32, 32);
    {
        Painter g(under, palette_);
        shadow(g, 16, 27, 9, 2.2);
    }
    for (int n = 0; n < 2; ++n) {
        s.paste(n, under);
        // A copy, so the flower does not end up in the shared body.
        Image frame = body;
        if (n == 1) {
            Painter p(frame, palette_);
            for (int i = 0; i < 5; ++i)
                p.ball(16 + std::cos(i * 1.2566) * 1.8, 4 + std::sin(i * 1.2566) * 1.4, 1.3, 1.3, p("pink"));
            // Five petals, a fifth of a turn (1.2566) apart, ring the top of the trunk, and the
            // yellow middle is set last over them.
            p.pixel(16, 4, p("yellow"));
        }
        s.paste(n, frame);
    }
    return s;
}

}  // namespace qm::art
