/*
 * Draws every picture of the arena minigame from shapes in named palette colours and hands them
 * back as a list of sheets. Each paint method makes its own blank sheet, takes a painter per frame
 * and draws in coordinates that start at the frame's own corner. The helpers for the face, hero,
 * slime and weapons do the shared drawing, so a change to one of them shows up in several sheets.
 * Later shapes cover earlier ones, so the order of the calls is the layering, and outline or
 * finish comes last where a frame has one.
 */
#include "tools/art/ArenaPainter.h"

#include <cmath>
#include <string>

#include "tools/art/Painter.h"

namespace qm::art {

namespace {
constexpr double PI = 3.14159265358979323846;
// Indexed by slime kind: the first name colours the body, the second the highlight. The order has
// to match the rows of paint_slimes and the kinds picked in paint_menu_buttons.
const char* const SLIME_COLOURS[5][2] = {{"grass", "grass_light"},
                                         {"blue_light", "foam"},
                                         {"red", "pink"},
                                         {"yellow", "yellow_pale"},
                                         {"violet", "pink"}};

// A painter whose origin is frame n of the sheet.
Painter frame_painter(Sheet& s, const Palette& palette, int n) {
    // Frames count row by row, so callers pass row * columns + column. The painter draws into the
    // sheet's own image, so the sheet must outlive it.
    return Painter(s.image, palette, s.frame_x(n), s.frame_y(n));
}

// Gives 2 * points corners that alternate between the outer and the inner radius. With 5 points
// the corners lie 36 degrees apart.
std::vector<Painter::Point> star(double cx, double cy, double outer, double inner, int points = 5) {
    std::vector<Painter::Point> out;
    for (int i = 0; i < points * 2; ++i) {
        // Taking off a quarter turn puts the first corner straight up, since y grows downwards: i
        // = 0 gives (cx, cy - outer).
        const double a = i * PI / points - PI / 2.0;
        const double r = i % 2 == 0 ? outer : inner;
        out.push_back({cx + std::cos(a) * r, cy + std::sin(a) * r});
    }
    return out;
}

// Two eyes and a mouth on a round face centred at (cx, cy), scaled by `u`.
enum class Mood { Normal, Blink, Hype, Sweat, Angry, Love, Yawn, Sleep };
// Draws the eyes in one switch and the mouth in a second one, so a mood may have its own case in
// just one of them. Sweat and Yawn share the plain oval eyes of Normal, and Blink shares its
// smile. A new mood without cases looks like Normal.
void face(Painter& p, double cx, double cy, double u, Mood mood) {
    const Rgba ink = p("outline");
    const double ex = 3.0 * u, ey = -1.0 * u;
    // The step of 2 skips 0, so side is -1 for the left eye and 1 for the right.
    for (int side = -1; side <= 1; side += 2) {
        const double x = cx + side * ex, y = cy + ey;
        switch (mood) {
            case Mood::Blink:
            case Mood::Sleep: p.line(x - u, y, x + u, y, ink); break;
            case Mood::Hype: p.polygon(star(x, y, 1.6 * u, 0.7 * u), p("yellow")); break;
            case Mood::Love:
                // A heart is two overlapping balls with a triangle pointing down beneath them.
                p.ball(x - 0.6 * u, y - 0.4 * u, 0.8 * u, 0.8 * u, p("red"));
                p.ball(x + 0.6 * u, y - 0.4 * u, 0.8 * u, 0.8 * u, p("red"));
                p.polygon({{x - 1.4 * u, y}, {x + 1.4 * u, y}, {x, y + 1.4 * u}}, p("red"));
                break;
            case Mood::Angry:
                p.ellipse(x, y + 0.3 * u, 0.8 * u, 0.9 * u, ink);
                // The thickness grows with the face but stays at 1 or more: u = 0.8 gives 1, u = 3
                // gives 1.8. The angry mouth below keeps the same lower bound.
                p.line(x - side * 1.6 * u, y - 1.8 * u, x + side * 0.6 * u, y - 0.8 * u, ink, std::max(1.0, u * 0.6));
                break;
            default: p.ellipse(x, y, 0.8 * u, 1.1 * u, ink); break;
        }
    }
    const double my = cy + 2.2 * u;
    switch (mood) {
        case Mood::Hype:
        case Mood::Love: p.ellipse(cx, my, 1.6 * u, 1.0 * u, p("red_dark")); break;
        case Mood::Angry: p.line(cx - 1.5 * u, my + 0.6 * u, cx + 1.5 * u, my - 0.2 * u, ink, std::max(1.0, u * 0.5)); break;
        case Mood::Yawn: p.ellipse(cx, my + 0.4 * u, 1.0 * u, 1.4 * u, p("red_dark")); break;
        case Mood::Sleep:
            p.line(cx - 1.0 * u, my, cx + 1.0 * u, my, ink);
            // Three strokes make a Z above and to the right of the face: top bar, diagonal, bottom
            // bar.
            p.line(cx + 3.5 * u, cy - 4.5 * u, cx + 5.0 * u, cy - 4.5 * u, p("cream"));
            p.line(cx + 5.0 * u, cy - 4.5 * u, cx + 3.5 * u, cy - 3.0 * u, p("cream"));
            p.line(cx + 3.5 * u, cy - 3.0 * u, cx + 5.0 * u, cy - 3.0 * u, p("cream"));
            break;
        case Mood::Sweat:
            p.line(cx - 1.2 * u, my, cx + 1.2 * u, my, ink);
            p.ball(cx + 5.0 * u, cy - 2.5 * u, 0.9 * u, 1.4 * u, p("water_shallow"));
            break;
        default:
            // The two strokes meet 0.8 u lower in the middle than at their ends, which reads as a
            // smile because y grows downwards.
            p.line(cx - 1.4 * u, my - 0.4 * u, cx, my + 0.4 * u, ink);
            p.line(cx, my + 0.4 * u, cx + 1.4 * u, my - 0.4 * u, ink);
            break;
    }
}

// The arena hero seen from the front, back or side, in one step of its walk.
void hero(Painter& p, int facing, int step) {
    // Step 2 lifts body, head and cap by one pixel. The legs leave bob out, so the feet stay on
    // the ground.
    const double bob = step == 2 ? -1.0 : 0.0;
    const double leg = step == 1 ? 1.5 : step == 3 ? -1.5 : 0.0;
    // The cast cuts 1.5 to 1 and -1.5 to -1, and the two legs move in opposite directions. Step 1
    // puts them at x 6 and 8, step 3 at 4 and 10, and the other steps at 5 and 9.
    p.rect(5 + static_cast<int>(leg), 19, 2, 4, p("bark_dark"));
    p.rect(9 - static_cast<int>(leg), 19, 2, 4, p("bark_dark"));
    p.ball(8.0, 15.0 + bob, 4.5, 4.5, p("blue"));
    p.ball(8.0, 8.0 + bob, 5.0, 5.0, p("apricot"));
    // The hair and the cap of a hero: a cap in red.
    p.ellipse(8.0, 4.5 + bob, 5.0, 2.6, p("red"));
    const Rgba ink = p("outline");
    // The facing numbers are the rows of paint_player: 0 down, 2 left, 3 right. What remains is 1,
    // the back view, where red covers the head in place of a face.
    if (facing == 0) {
        p.pixel(6, static_cast<int>(8 + bob), ink);
        p.pixel(10, static_cast<int>(8 + bob), ink);
        p.rect(7, static_cast<int>(11 + bob), 3, 1, p("red_dark"));
    } else if (facing == 2) {
        p.pixel(5, static_cast<int>(8 + bob), ink);
        p.rect(3, static_cast<int>(5 + bob), 4, 2, p("red_dark"));
    } else if (facing == 3) {
        p.pixel(11, static_cast<int>(8 + bob), ink);
        p.rect(10, static_cast<int>(5 + bob), 4, 2, p("red_dark"));
    } else {
        p.ellipse(8.0, 7.0 + bob, 4.0, 3.0, p("red"));
    }
}

// The pose changes only the radii and the centre, and everything else is placed from those, so
// highlight, crown and face follow the body. The radii are fixed in pixels and do not grow with w
// and h. The frame is finished in here, unlike hero, which leaves that to its caller.
void slime(Painter& p, int kind, int pose, int w, int h) {
    const Rgba base = p(SLIME_COLOURS[kind][0]);
    const Rgba light = p(SLIME_COLOURS[kind][1]);
    const double cx = w / 2.0;
    // Each pose pairs its height with a centre that keeps the underside in place. At rest it lies
    // at h - 8 + 6.5 = h - 1.5, and the squashed and stretched poses come to the same value; the
    // splat ends at h - 1. Change ry and cy together or the slime will hop between poses.
    double rx = 8.0, ry = 6.5, cy = h - 8.0;
    if (pose == 1) {
        rx = 9.5;
        ry = 5.0;
        cy = h - 6.5;
    } else if (pose == 2) {
        rx = 6.5;
        ry = 8.5;
        cy = h - 10.0;
    } else if (pose == 3) {
        rx = 10.5;
        ry = 3.0;
        cy = h - 4.0;
    }
    p.ball(cx, cy, rx, ry, base);
    p.ellipse(cx - rx * 0.4, cy - ry * 0.45, rx * 0.25, ry * 0.2, light);
    // Only the king, kind 4, wears the crown. Its base sits one pixel above the body: at rest in a
    // 24 pixel frame the body's top is at 9.5, the base at 8.5 and the middle tip at 3.5. The
    // splat has neither crown nor face.
    if (kind == 4 && pose != 3) p.polygon({{cx - 5, cy - ry - 1}, {cx - 5, cy - ry - 5}, {cx - 2.5, cy - ry - 3},
                                           {cx, cy - ry - 6}, {cx + 2.5, cy - ry - 3}, {cx + 5, cy - ry - 5},
                                           {cx + 5, cy - ry - 1}}, p("yellow"));
    if (pose != 3) face(p, cx, cy - 1.0, 1.0, pose == 2 ? Mood::Angry : Mood::Normal);
    p.finish(w, h);
}

// The pictures of the eight weapons, as their icon and their piece show them.
void weapon_picture(Painter& p, int which, double cx, double cy, double u) {
    // The numbers are the frames of the first row of weapons.png, and paint_icons picks from them
    // too, so renumbering a case changes both sheets. All sizes are multiples of u around (cx,
    // cy). The default case takes 7 and any number without a case.
    switch (which) {
        case 0:  // Luna's guardian: a moonlit ring
            // The discs go from large to small, so each leaves a rim of the one beneath: radii 14,
            // 12 and 10 leave two bands 2 u wide.
            p.ellipse(cx, cy, 14 * u, 14 * u, p("blue_light"));
            p.ellipse(cx, cy, 12 * u, 12 * u, p("foam"));
            p.ellipse(cx, cy, 10 * u, 10 * u, p("blue_light"));
            p.ellipse(cx, cy, 8.5 * u, 8.5 * u, Rgba{});
            p.ball(cx + 9 * u, cy - 9 * u, 3 * u, 3 * u, p("yellow_pale"));
            p.ball(cx + 10.5 * u, cy - 10 * u, 2.4 * u, 2.4 * u, Rgba{});
            break;
        case 1:  // the sprinkler spray: a ring of droplets
            for (int i = 0; i < 10; ++i) {
                // Ten drops, 36 degrees apart, starting at the right.
                const double a = i * PI / 5.0;
                p.ball(cx + std::cos(a) * 12 * u, cy + std::sin(a) * 12 * u, 2.2 * u, 2.8 * u, p("water_shallow"));
            }
            break;
        case 2:  // a crazy pot
            p.ball(cx, cy + 1 * u, 6 * u, 5.5 * u, p("orange"));
            // The casts drop the fraction. At u = 1.2 around (16, 16) the rim starts at (11, 8)
            // and is 9 wide and 2 high.
            p.rect(static_cast<int>(cx - 4 * u), static_cast<int>(cy - 6 * u), static_cast<int>(8 * u),
                   static_cast<int>(2 * u), p("bark"));
            p.line(cx - 3 * u, cy + 1 * u, cx + 3 * u, cy + 1 * u, p("apricot"));
            break;
        case 3:  // the pots' circle
            // Single pixels 15 degrees apart make a dotted circle. Only the radius follows u; the
            // dots stay one pixel in size.
            for (int i = 0; i < 24; ++i) {
                const double a = i * PI / 12.0;
                p.pixel(static_cast<int>(cx + std::cos(a) * 14 * u), static_cast<int>(cy + std::sin(a) * 14 * u),
                        p("apricot"));
            }
            break;
        case 4:  // an angry cloud
            p.ball(cx - 5 * u, cy, 5 * u, 4 * u, p("stone"));
            p.ball(cx + 4 * u, cy - 1 * u, 6 * u, 5 * u, p("stone"));
            // The lighter puff comes after the two darker ones so that it lies in front, and the
            // face goes on last.
            p.ball(cx, cy - 4 * u, 5 * u, 4 * u, p("stone_light"));
            face(p, cx, cy - 1.5 * u, 0.8 * u, Mood::Angry);
            break;
        case 5:  // the statue
            p.rect(static_cast<int>(cx - 5 * u), static_cast<int>(cy - 9 * u), static_cast<int>(10 * u),
                   static_cast<int>(18 * u), p("stone"));
            p.rect(static_cast<int>(cx - 6 * u), static_cast<int>(cy - 6 * u), static_cast<int>(12 * u),
                   static_cast<int>(3 * u), p("stone_dark"));
            p.rect(static_cast<int>(cx - 2 * u), static_cast<int>(cy - 2 * u), static_cast<int>(4 * u),
                   static_cast<int>(6 * u), p("stone_dark"));
            break;
        case 6:  // the poison mushroom
            // The stem comes first because the cap, which reaches down to cy + 4 u, has to cover
            // its upper part.
            p.rect(static_cast<int>(cx - 2 * u), static_cast<int>(cy), static_cast<int>(4 * u), static_cast<int>(7 * u),
                   p("cream"));
            p.ball(cx, cy - 1 * u, 8 * u, 5 * u, p("violet"));
            p.ball(cx - 3 * u, cy - 2 * u, 1.4 * u, 1.2 * u, p("grass_pale"));
            p.ball(cx + 3 * u, cy - 3 * u, 1.2 * u, 1.0 * u, p("grass_pale"));
            break;
        default:  // a star shard
            p.polygon(star(cx, cy, 9 * u, 4 * u), p("yellow"));
            p.polygon(star(cx - 1 * u, cy - 1 * u, 4 * u, 2 * u), p("yellow_pale"));
            break;
    }
}
}  // namespace

// A new paint method has to be listed here to be built. Each sheet needs a path of its own,
// because ArtBuild::make refuses two sheets with the same one.
std::vector<Sheet> ArenaPainter::paint_all() const {
    return {paint_player(), paint_slimes(),         paint_material(),   paint_bush(),
            paint_weapons(), paint_icons(),         paint_face(),       paint_menu_buttons(),
            paint_characters(), paint_controls(),   paint_flow()};
}

Sheet ArenaPainter::paint_player() const {
    // Rows: facing down, up, left, right; columns: at rest, then three steps. Row 4 is the hit
    // flash (the hero in cream).
    Sheet s = Sheet::blank("minigames/arena/player.png", 16, 24, 4, 5);
    s.anchored(8, 18);
    for (int row = 0; row < 5; ++row) {
        for (int col = 0; col < 4; ++col) {
            Painter p = frame_painter(s, palette_, row * 4 + col);
            hero(p, row == 4 ? 0 : row, col);
            p.finish(16, 24);
        }
    }
    return s;
}

Sheet ArenaPainter::paint_slimes() const {
    // Rows: green, blue, red, gold, the king; columns: at rest, squashed, stretched, splat.
    Sheet s = Sheet::blank("minigames/arena/slimes.png", 24, 24, 4, 5);
    s.anchored(12, 20);
    for (int kind = 0; kind < 5; ++kind)
        for (int pose = 0; pose < 4; ++pose) {
            // The 4 is the number of columns given to Sheet::blank. The king's splat is 4 * 4 + 3
            // = 19, the last of the 20 frames.
            Painter p = frame_painter(s, palette_, kind * 4 + pose);
            slime(p, kind, pose, 24, 24);
        }
    return s;
}

Sheet ArenaPainter::paint_material() const {
    // A pale gem the game tints for health.
    Sheet s = Sheet::blank("minigames/arena/material.png", 8, 8);
    // The sheet is a single frame, so the painter needs no frame offset.
    Painter p(s.image, palette_);
    p.polygon({{4, 0.5}, {7.5, 4}, {4, 7.5}, {0.5, 4}}, p("foam"));
    p.polygon({{4, 1.5}, {5.5, 3.5}, {4, 4.5}, {2.5, 3.5}}, p("cream"));
    p.outline(8, 8);
    return s;
}

Sheet ArenaPainter::paint_bush() const {
    Sheet s = Sheet::blank("minigames/arena/bush.png", 24, 24);
    s.anchored(12, 18);
    Painter p(s.image, palette_);
    p.lump(12, 14, 10, 8, 0.15, 7, p("leaf_dark"), p("leaf"), p("grass"));
    const double berries[6][2] = {{7, 11}, {13, 9}, {17, 13}, {10, 16}, {15, 17}, {6, 15}};
    // The berries follow the leaves so that they lie on top of them.
    for (const auto& b : berries) p.ball(b[0], b[1], 1.8, 1.8, p("red"));
    p.finish(24, 24);
    return s;
}

Sheet ArenaPainter::paint_weapons() const {
    // 0 Luna's aura, 1 the sprinkler's, 2 a pot, 3 the pots' circle, 4 a cloud, 5 the statue,
    // 6 a mushroom, 7 a shard; 8 the cloud striking, 9 the statue's shadow, 10 the mushroom's
    // poison, 11 the shard's glow where it lands.
    Sheet s = Sheet::blank("minigames/arena/weapons.png", 32, 32, 8, 2);
    const int pictures[8] = {0, 1, 2, 3, 4, 5, 6, 7};
    for (int n = 0; n < 8; ++n) {
        Painter p = frame_painter(s, palette_, n);
        weapon_picture(p, pictures[n], 16.0, 16.0, 1.0);
        // The dotted circle in frame 3 goes without an outline, which leaves its 24 loose pixels
        // as they are.
        if (n != 3) p.outline(32, 32);
    }
    {
        Painter p = frame_painter(s, palette_, 8);
        // The cloud is centred at y 10 instead of 16, so its underside ends at 14, where the bolt
        // begins. That leaves the lower half of the frame to the bolt, which reaches y 31.
        weapon_picture(p, 4, 16.0, 10.0, 1.0);
        p.polygon({{15, 14}, {19, 14}, {16, 21}, {20, 21}, {13, 31}, {15, 23}, {12, 23}}, p("yellow"));
        p.outline(32, 32);
    }
    {
        Painter p = frame_painter(s, palette_, 9);
        // Frames 9 to 11 are flat marks and end without outline or finish.
        p.ellipse(16, 20, 9, 3.5, p("shade"));
    }
    {
        Painter p = frame_painter(s, palette_, 10);
        for (int i = 0; i < 7; ++i) {
            // Seven balls, about 51 degrees apart, on an oval 9 by 6, so the ring looks as if it
            // lies on the ground.
            const double a = i * PI * 2.0 / 7.0;
            p.ball(16 + std::cos(a) * 9, 16 + std::sin(a) * 6, 3, 3, p("violet"));
        }
    }
    {
        Painter p = frame_painter(s, palette_, 11);
        p.ellipse(16, 16, 12, 8, p("yellow_pale"));
        p.ellipse(16, 16, 8, 5, p("yellow"));
    }
    return s;
}

Sheet ArenaPainter::paint_icons() const {
    // Frame 1 health, 2 experience, 3 pickup reach, 4 speed, 5 to 12 the eight weapons in the
    // order of their upgrades, 13 the stat badge, 14 the weapon badge, 15 the reroll arrows;
    // 0 is empty.
    Sheet s = Sheet::blank("minigames/arena/upgrade_icons.png", 32, 32, 16, 1);
    // Fills in the sheet and the palette, so the blocks below name only their frame number.
    auto frame = [&](int n) { return frame_painter(s, palette_, n); };
    {
        Painter p = frame(1);
        p.ball(12, 12, 6, 6, p("red"));
        p.ball(20, 12, 6, 6, p("red"));
        p.polygon({{6.5, 14}, {25.5, 14}, {16, 26}}, p("red"));
        p.outline(32, 32);
    }
    {
        Painter p = frame(2);
        p.polygon({{16, 4}, {26, 16}, {16, 28}, {6, 16}}, p("foam"));
        p.polygon({{16, 8}, {21, 15}, {16, 19}, {11, 15}}, p("cream"));
        p.outline(32, 32);
    }
    {
        Painter p = frame(3);
        p.ellipse(16, 16, 12, 12, p("yellow"));
        p.ellipse(16, 16, 9, 9, Rgba{});
        p.polygon({{16, 10}, {20, 16}, {16, 22}, {12, 16}}, p("foam"));
        p.outline(32, 32);
    }
    {
        Painter p = frame(4);
        p.polygon({{6, 20}, {22, 8}, {18, 15}, {26, 13}, {10, 26}, {14, 19}}, p("orange"));
        p.outline(32, 32);
    }
    // The weapons in their upgrade order: Luna, Starfire, cloud, pot, sprinkler, statue,
    // mushroom, thrown stuff.
    const int weapon_pictures[7] = {0, 7, 4, 2, 1, 5, 6};
    // Fills frames 5 to 11; the eighth weapon, in frame 12, has no entry in the list and is drawn
    // by itself below. For example i = 1 puts picture 7, the star shard, in frame 6. Picture 3,
    // the dotted circle, has no icon.
    for (int i = 0; i < 7; ++i) {
        Painter p = frame(5 + i);
        // The ring and the droplets reach about 14 u from the centre. At 1.2 that would be 16.8,
        // past the 16 pixels to the frame's edge, so they get 0.9, which makes 12.6. The smaller
        // pictures have room for 1.2.
        weapon_picture(p, weapon_pictures[i], 16.0, 16.0, weapon_pictures[i] <= 1 ? 0.9 : 1.2);
        p.outline(32, 32);
    }
    {
        Painter p = frame(12);
        p.rect(6, 14, 10, 10, p("wood_light"));
        p.ball(20, 12, 6, 6, p("red"));
        p.polygon(star(18, 23, 5, 2.2), p("yellow"));
        p.outline(32, 32);
    }
    {
        Painter p = frame(13);
        p.ball(16, 16, 11, 11, p("blue"));
        // The weapon badge in frame 14 repeats these corners in other colours, so a change to the
        // arrow belongs in both.
        p.polygon({{16, 7}, {24, 17}, {19, 17}, {19, 25}, {13, 25}, {13, 17}, {8, 17}}, p("cream"));
        p.outline(32, 32);
    }
    {
        Painter p = frame(14);
        p.ball(16, 16, 11, 11, p("red"));
        p.polygon({{16, 7}, {24, 17}, {19, 17}, {19, 25}, {13, 25}, {13, 17}, {8, 17}}, p("yellow"));
        p.outline(32, 32);
    }
    {
        Painter p = frame(15);
        for (int i = 0; i < 20; ++i) {
            // The 15 degree steps run from 0 to 285 degrees, leaving a gap of 75 degrees at the
            // upper right. The arrowhead sits on the first ball, at (25, 16), and points up into
            // that gap.
            const double a = i * PI / 12.0;
            p.ball(16 + std::cos(a) * 9, 16 + std::sin(a) * 9, 1.6, 1.6, p("cream"));
        }
        p.polygon({{25, 12}, {29, 20}, {21, 20}}, p("cream"));
        p.outline(32, 32);
    }
    return s;
}

Sheet ArenaPainter::paint_face() const {
    // The hero's face: normal, blinking, hype, sweat, angry, love, yawn, asleep.
    Sheet s = Sheet::blank("minigames/arena/face.png", 32, 32, 8, 1);
    // The list fixes which frame shows which mood, so the sheet keeps its order even if the enum
    // is rearranged.
    const Mood moods[8] = {Mood::Normal, Mood::Blink, Mood::Hype, Mood::Sweat,
                           Mood::Angry,  Mood::Love,  Mood::Yawn, Mood::Sleep};
    for (int n = 0; n < 8; ++n) {
        Painter p = frame_painter(s, palette_, n);
        p.ball(16, 17, 12, 12, p("apricot"));
        p.ellipse(16, 8, 12, 6, p("red"));
        p.rect(4, 9, 24, 2, p("red_dark"));
        // At u = 2 the eyes fall at x 10 and 22 on y 16, below the cap's brim, and the mouth at
        // about y 22.
        face(p, 16, 18, 2.0, moods[n]);
        p.outline(32, 32);
    }
    return s;
}

Sheet ArenaPainter::paint_menu_buttons() const {
    // Columns: the calm, wild and fierce difficulty; rows: the two pictures of its bounce. Each
    // shows its slime (green, blue, the king) on a plaque with one to three stars.
    Sheet s = Sheet::blank("minigames/arena/menu_buttons.png", 64, 64, 3, 2);
    // Slime kinds by column, as rows of SLIME_COLOURS; 4 is the king, who brings his crown along.
    const int kinds[3] = {0, 1, 4};
    for (int row = 0; row < 2; ++row)
        for (int col = 0; col < 3; ++col) {
            Painter p = frame_painter(s, palette_, row * 3 + col);
            p.rect(4, 4, 56, 56, p("bark"));
            p.rect(6, 6, 52, 52, p("wood_light"));
            // The slime's radii are fixed, so it cannot be drawn larger directly. It is painted on
            // a small picture of its own and then copied at twice the size.
            Image slime_frame(24, 24);
            Painter sp(slime_frame, palette_);
            // The first row shows the slime at rest and the second squashed, which makes the
            // bounce.
            slime(sp, kinds[col], row == 0 ? 0 : 1, 24, 24);
            for (int y = 0; y < 24; ++y)
                for (int x = 0; x < 24; ++x) {
                    const Rgba c = slime_frame.get(x, y);
                    // Clear pixels are skipped so that the plaque shows around the slime.
                    if (c.a == 0) continue;
                    // Each source pixel becomes a 2 by 2 block at x 8 + 2x and y 2y - 6, so (12,
                    // 16) fills (32, 26) to (33, 27). The copy ends at y 41, above the stars.
                    for (int dy = 0; dy < 2; ++dy)
                        for (int dx = 0; dx < 2; ++dx) p.pixel(8 + x * 2 - 0 + dx, 2 + y * 2 + dy - 8, c);
                }
            // Draws col + 1 stars, 14 pixels apart and centred on x 32: one at 32, two at 25 and
            // 39, three at 18, 32 and 46.
            for (int star_n = 0; star_n <= col; ++star_n)
                p.polygon(star(32 - col * 7 + star_n * 14, 52, 5, 2.2), p("yellow"));
            p.outline(64, 64);
        }
    return s;
}

Sheet ArenaPainter::paint_characters() const {
    // Column 0 the hero happy, 1 cross; row 1 is the second picture of each.
    Sheet s = Sheet::blank("minigames/arena/characters.png", 64, 64, 2, 2);
    for (int row = 0; row < 2; ++row)
        for (int col = 0; col < 2; ++col) {
            Painter p = frame_painter(s, palette_, row * 2 + col);
            // The second picture raises the whole figure by two pixels.
            const double lift = row == 1 ? -2.0 : 0.0;
            p.ball(32, 50 + lift, 14, 12, p("blue"));
            p.ball(32, 28 + lift, 17, 17, p("apricot"));
            p.ellipse(32, 15 + lift, 17, 8, p("red"));
            p.rect(15, 16 + static_cast<int>(lift), 34, 3, p("red_dark"));
            // The happy hero changes from Hype to Love between the rows. The cross one stays
            // Angry, so its two pictures differ only by the lift.
            face(p, 32, 30 + lift, 3.0, col == 0 ? (row == 0 ? Mood::Hype : Mood::Love) : Mood::Angry);
            if (col == 0) {
                // The hands rise further than the body: from y 40 in the first row to 40 - 6 - 2 =
                // 32 in the second.
                p.ball(12, 40 - row * 6 + lift, 4, 4, p("apricot"));
                p.ball(52, 40 - row * 6 + lift, 4, 4, p("apricot"));
            }
            p.outline(64, 64);
        }
    return s;
}

Sheet ArenaPainter::paint_controls() const {
    // The control bar: 0 the menu, 1 slower, 2 pause, 3 faster, 4 more health.
    Sheet s = Sheet::blank("minigames/arena/controls.png", 24, 24, 5, 1);
    {
        Painter p = frame_painter(s, palette_, 0);
        // Bars 3 high at y 6, 11 and 16 leave gaps of 2 pixels.
        for (int i = 0; i < 3; ++i) p.rect(5, 6 + i * 5, 14, 3, p("cream"));
        p.outline(24, 24);
    }
    {
        Painter p = frame_painter(s, palette_, 1);
        // Two triangles that meet at x 12. Frame 3 is the same picture mirrored about that line.
        p.polygon({{12, 6}, {12, 18}, {4, 12}}, p("cream"));
        p.polygon({{20, 6}, {20, 18}, {12, 12}}, p("cream"));
        p.outline(24, 24);
    }
    {
        Painter p = frame_painter(s, palette_, 2);
        p.rect(6, 6, 4, 12, p("cream"));
        p.rect(14, 6, 4, 12, p("cream"));
        p.outline(24, 24);
    }
    {
        Painter p = frame_painter(s, palette_, 3);
        p.polygon({{4, 6}, {4, 18}, {12, 12}}, p("cream"));
        p.polygon({{12, 6}, {12, 18}, {20, 12}}, p("cream"));
        p.outline(24, 24);
    }
    {
        Painter p = frame_painter(s, palette_, 4);
        p.ball(9, 9, 4, 4, p("red"));
        p.ball(15, 9, 4, 4, p("red"));
        p.polygon({{5, 10}, {19, 10}, {12, 19}}, p("red"));
        p.outline(24, 24);
    }
    return s;
}

Sheet ArenaPainter::paint_flow() const {
    // The menu's background tile: soft diagonal waves and a few stars, seamless on all sides.
    Sheet s = Sheet::blank("minigames/arena/flow.png", 64, 64);
    Painter p(s.image, palette_);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            // The first wave repeats every 32 pixels and the second every 64, both of which divide
            // the tile's 64, so opposite edges join without a seam. Another tile size or divisor
            // must keep that. At (8, 0) the sum is 1 + 0.71, above 0.6, so the pixel is light; at
            // (0, 0) it is 0 and stays dark.
            const double v = std::sin((x + y) * PI / 16.0) + std::sin((x - y) * PI / 32.0);
            p.pixel(x, y, v > 0.6 ? p("water_shallow") : p("water"));
        }
    // Four-pointed stars, placed far enough from the edges that the seam cuts neither of them.
    p.polygon(star(16, 16, 3, 1.3, 4), p("foam"));
    p.polygon(star(48, 44, 2, 0.9, 4), p("foam"));
    return s;
}

}  // namespace qm::art
