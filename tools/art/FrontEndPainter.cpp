#include "tools/art/FrontEndPainter.h"

#include <cmath>
#include <string>

#include "tools/art/Hash.h"
#include "tools/art/Painter.h"
#include "tools/art/PixelFont.h"

namespace qm::art {

namespace {
constexpr int SPLASH_W = 96, SPLASH_H = 72;
constexpr int FLAG_W = 24, FLAG_H = 16, FLAG_COUNT = 8;
constexpr int MAP_W = 320, MAP_H = 200;
constexpr int SWITCH_W = 32, SWITCH_H = 16;
constexpr int FRAME_W = 48, FRAME_H = 16;
constexpr int STAR = 16;
enum StarFill { EMPTY, HALF, FULL };

// The islands of the map: centre, half-extents, seed of the coast's wobble. The first is
// Vorelle, in the middle; the others match the world buttons' places.
struct MapIsland {
    double x, y, rx, ry;
    int seed;
};
constexpr MapIsland kIslands[] = {{150, 112, 34, 22, 1}, {66, 62, 22, 15, 2}, {178, 40, 18, 11, 3},
                                  {252, 54, 24, 16, 4},  {262, 152, 26, 17, 5}, {62, 158, 20, 14, 6}};
}  // namespace

std::vector<Sheet> FrontEndPainter::paint_all() const {
    return {paint_splash(),
            paint_flags(),
            paint_map(),
            paint_world_button(),
            paint_ring(),
            paint_switch("ui/widgets/Button_Switch.png", false, false),
            paint_switch("ui/widgets/Button_Switch-On.png", true, false),
            paint_switch("ui/widgets/Button_Switch-Focused.png", false, true),
            paint_switch("ui/widgets/Button_Switch-On-Focused.png", true, true),
            paint_focus_frame("ui/widgets/Button_Empty-Focused.png", false),
            paint_focus_frame("ui/widgets/Button_Empty-Pressed-Focused.png", true),
            paint_star("ui/widgets/Star_Filled-Empty.png", EMPTY),
            paint_star("ui/widgets/Star_Filled-Half.png", HALF),
            paint_star("ui/widgets/Star_Filled.png", FULL),
            paint_snowflake(),
            paint_heart()};
}

Sheet FrontEndPainter::paint_splash() const {
    // A quill standing over a green moor at sunrise, the name in cream below.
    Sheet s = Sheet::blank("ui/title/splash.png", SPLASH_W, SPLASH_H);
    Image art(SPLASH_W, SPLASH_H);
    Painter p(art, palette_);
    p.ball(48, 30, 20, 20, p("orange"), p("yellow"), p("yellow_pale"));
    p.ellipse(48, 50, 40, 12, p("leaf"));
    p.ellipse(40, 46, 26, 7, p("grass"));
    p.ellipse(36, 44, 12, 3, p("grass_light"));
    p.rect(8, 50, 80, 6, p("leaf"));
    // The quill: a feather leaning right, its vane drawn as a fan of short strokes.
    for (int i = 0; i < 18; ++i) {
        const double t = i / 17.0;
        const double x = 40 + t * 16, y = 48 - t * 40;
        const double half = 2.0 + std::sin(t * 3.14159) * 5.0;
        p.line(x - half, y + half * 0.3, x + half, y - half * 0.3, p(i % 3 == 0 ? "cream" : "stone_light"), 1.2);
    }
    p.line(40, 48, 57, 6, p("bark"), 1.0);
    p.line(38, 52, 41, 47, p("outline"), 1.0);
    p.finish(SPLASH_W, SPLASH_H);
    s.image.blit(art, 0, 0);
    const std::string name = "QUILLMOOR";
    PixelFont::draw(s.image, (SPLASH_W - PixelFont::width(name)) / 2, 62, name, palette_["cream"]);
    return s;
}

Sheet FrontEndPainter::paint_flags() const {
    // The language flags, frames in the selector's order: 0 English, 1 Chinese, 2 French,
    // 3 German, 4 Japanese, 5 Spanish, 6 Russian, 7 Polish.
    Sheet s = Sheet::blank("ui/flags.png", FLAG_W, FLAG_H, FLAG_COUNT, 1);
    for (int f = 0; f < FLAG_COUNT; ++f) {
        Image frame(FLAG_W, FLAG_H);
        Painter p(frame, palette_);
        const int w = FLAG_W - 2, h = FLAG_H - 2;
        auto bands = [&](bool vertical, std::initializer_list<const char*> colours) {
            const int n = static_cast<int>(colours.size());
            int i = 0;
            for (const char* c : colours) {
                if (vertical) p.rect(1 + i * w / n, 1, w / n + (i == n - 1 ? w % n : 0), h, p(c));
                else p.rect(1, 1 + i * h / n, w, h / n + (i == n - 1 ? h % n : 0), p(c));
                ++i;
            }
        };
        switch (f) {
            case 0:  // a blue field with the white and red crosses and diagonals
                p.rect(1, 1, w, h, p("blue"));
                p.line(1, 1, w, h, p("cream"), 2.5);
                p.line(1, h, w, 1, p("cream"), 2.5);
                p.line(1, 1, w, h, p("red"), 1.0);
                p.line(1, h, w, 1, p("red"), 1.0);
                p.rect(1, 6, w, 4, p("cream"));
                p.rect(10, 1, 4, h, p("cream"));
                p.rect(1, 7, w, 2, p("red"));
                p.rect(11, 1, 2, h, p("red"));
                break;
            case 1:  // red with gold stars at the hoist
                p.rect(1, 1, w, h, p("red"));
                p.polygon({{5, 2}, {6.2, 5}, {9, 5}, {6.8, 6.8}, {7.6, 9.5}, {5, 7.8}, {2.4, 9.5}, {3.2, 6.8}, {1, 5}, {3.8, 5}}, p("yellow"));
                for (const auto& [x, y] : {std::pair{10, 2}, {12, 4}, {12, 7}, {10, 9}}) p.rect(x, y, 1, 1, p("yellow"));
                break;
            case 2: bands(true, {"blue", "cream", "red"}); break;
            case 3: bands(false, {"outline", "red", "yellow"}); break;
            case 4:
                p.rect(1, 1, w, h, p("cream"));
                p.ellipse(12, 8, 4, 4, p("red"));
                break;
            case 5:
                p.rect(1, 1, w, h, p("red"));
                p.rect(1, 5, w, 6, p("yellow"));
                break;
            case 6: bands(false, {"cream", "blue", "red"}); break;
            default: bands(false, {"cream", "red"}); break;
        }
        p.outline(FLAG_W, FLAG_H);
        s.paste(f, frame);
    }
    return s;
}

Sheet FrontEndPainter::paint_map() const {
    // Dovedu from above: the sea in its three depths, six islands with beaches, the dotted boat
    // routes from Vorelle, and a compass rose.
    Sheet s = Sheet::blank("ui/map/dovedu.png", MAP_W, MAP_H);
    Painter p(s.image, palette_);
    for (int y = 0; y < MAP_H; ++y)
        for (int x = 0; x < MAP_W; ++x) {
            const double h = hash_unit(x / 3, y / 2, 11);
            p.pixel(x, y, p(h < 0.04 ? "water_shallow" : "water"));
        }
    for (const MapIsland& isle : kIslands) p.ellipse(isle.x, isle.y, isle.rx + 6, isle.ry + 5, p("water_shallow"));
    for (const MapIsland& isle : kIslands)
        for (int i = 1; i < 6; ++i) {
            const double t = i / 6.0;
            const double x = kIslands[0].x + (isle.x - kIslands[0].x) * t, y = kIslands[0].y + (isle.y - kIslands[0].y) * t;
            if (&isle != &kIslands[0]) p.rect(static_cast<int>(x), static_cast<int>(y), 2, 2, p("foam"));
        }
    for (const MapIsland& isle : kIslands) {
        p.lump(isle.x, isle.y, isle.rx, isle.ry, 0.18, isle.seed, p("sand"), p("sand"), p("sand_light"));
        p.lump(isle.x, isle.y - 1, isle.rx - 4, isle.ry - 4, 0.2, isle.seed + 20, p("leaf"), p("grass"), p("grass_light"));
        // A few trees.
        for (int t = 0; t < 3; ++t) {
            const double tx = isle.x + (hash_unit(isle.seed, t, 5) - 0.5) * isle.rx, ty = isle.y + (hash_unit(t, isle.seed, 6) - 0.5) * isle.ry * 0.8;
            p.ball(tx, ty, 3, 3, p("leaf_dark"), p("leaf"), p("grass"));
        }
    }
    // The compass in the lower right corner.
    const double cx = 300, cy = 182;
    p.polygon({{cx, cy - 10}, {cx + 3, cy}, {cx, cy + 10}, {cx - 3, cy}}, p("cream"));
    p.polygon({{cx - 10, cy}, {cx, cy - 3}, {cx + 10, cy}, {cx, cy + 3}}, p("stone_light"));
    p.polygon({{cx, cy - 10}, {cx + 3, cy}, {cx - 3, cy}}, p("red"));
    return s;
}

Sheet FrontEndPainter::paint_world_button() const {
    // A map pin: a round head with a cream dot on a short needle.
    Sheet s = Sheet::blank("ui/map/world_button.png", 16, 16);
    Image frame(16, 16);
    Painter p(frame, palette_);
    p.polygon({{5, 9}, {11, 9}, {8, 15}}, p("red_dark"));
    p.ball(8, 7, 5, 5, p("red"));
    p.ball(7, 6, 1.6, 1.6, p("cream"));
    p.finish(16, 16);
    s.paste(0, frame);
    return s;
}

Sheet FrontEndPainter::paint_ring() const {
    // The focus ring that fills round a world's pin: gold, three pixels thick, lit on top.
    Sheet s = Sheet::blank("ui/map/ring.png", 16, 16, 1, 1, Sheet::Kind::Soft);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            const double d = std::hypot(x + 0.5 - 8.0, y + 0.5 - 8.0);
            if (d > 8.0 || d < 5.2) continue;
            s.image.set(x, y, palette_[d > 7.2 ? "orange" : (y < 8 ? "yellow_pale" : "yellow")]);
        }
    return s;
}

Sheet FrontEndPainter::paint_switch(const char* path, bool on, bool focused) const {
    // A rounded track with a knob: off is grey with the knob on the left, on is green with the
    // knob on the right; the focused pair carries a gold ring.
    Sheet s = Sheet::blank(path, SWITCH_W, SWITCH_H);
    Image frame(SWITCH_W, SWITCH_H);
    Painter p(frame, palette_);
    const char* track = on ? "grass" : "stone";
    p.ellipse(8, 8, 6, 6, p(track));
    p.ellipse(24, 8, 6, 6, p(track));
    p.rect(8, 2, 16, 13, p(track));
    p.rect(8, 4, 16, 2, p(on ? "grass_light" : "stone_light"));
    const double knob = on ? 24 : 8;
    p.ball(knob, 8, 5, 5, p("stone_light"), p("cream"), p("cream"));
    p.finish(SWITCH_W, SWITCH_H);
    if (focused)
        for (int y = 0; y < SWITCH_H; ++y)
            for (int x = 0; x < SWITCH_W; ++x)
                if (frame.get(x, y) == palette_["outline"]) frame.set(x, y, palette_["yellow"]);
    s.paste(0, frame);
    return s;
}

Sheet FrontEndPainter::paint_focus_frame(const char* path, bool pressed) const {
    // The ring drawn over a focused picture button: gold corners and edges, brighter and a pixel
    // lower while pressed; see-through inside.
    Sheet s = Sheet::blank(path, FRAME_W, FRAME_H);
    Painter p(s.image, palette_);
    const int top = pressed ? 1 : 0;
    const Rgba edge = p(pressed ? "yellow_pale" : "yellow");
    p.rect(1, top, FRAME_W - 2, 1, edge);
    p.rect(1, FRAME_H - 1, FRAME_W - 2, 1, edge);
    p.rect(0, top + 1, 1, FRAME_H - top - 2, edge);
    p.rect(FRAME_W - 1, top + 1, 1, FRAME_H - top - 2, edge);
    for (const auto& [x, y] : {std::pair{1, top + 1}, {FRAME_W - 2, top + 1}, {1, FRAME_H - 2}, {FRAME_W - 2, FRAME_H - 2}})
        p.pixel(x, y, p("orange"));
    return s;
}

Sheet FrontEndPainter::paint_star(const char* path, int fill) const {
    // A five-pointed star: an empty one is a dim outline, a half one gold on its left half.
    Sheet s = Sheet::blank(path, STAR, STAR);
    Image frame(STAR, STAR);
    Painter p(frame, palette_);
    std::vector<Painter::Point> points;
    for (int i = 0; i < 10; ++i) {
        const double a = -1.5708 + i * 3.14159 / 5.0;
        const double r = i % 2 == 0 ? 7.5 : 3.2;
        points.push_back({8 + std::cos(a) * r, 8.5 + std::sin(a) * r});
    }
    p.polygon(points, p("stone_dark"));
    if (fill != EMPTY) {
        Image gold(STAR, STAR);
        Painter g(gold, palette_);
        g.polygon(points, g("yellow"));
        for (int y = 0; y < STAR; ++y)
            for (int x = 0; x < STAR; ++x)
                if (gold.get(x, y).a != 0 && (fill == FULL || x < STAR / 2)) frame.set(x, y, palette_[y < 6 ? "yellow_pale" : "yellow"]);
    }
    p.finish(STAR, STAR);
    s.paste(0, frame);
    return s;
}

Sheet FrontEndPainter::paint_snowflake() const {
    Sheet s = Sheet::blank("ui/title/snowflake.png", 8, 8, 1, 1, Sheet::Kind::Soft);
    Painter p(s.image, palette_);
    p.rect(3, 1, 2, 6, p("cream"));
    p.rect(1, 3, 6, 2, p("cream"));
    for (const auto& [x, y] : {std::pair{2, 2}, {5, 2}, {2, 5}, {5, 5}}) p.pixel(x, y, p("foam"));
    return s;
}

Sheet FrontEndPainter::paint_heart() const {
    Sheet s = Sheet::blank("ui/title/heart.png", 8, 8);
    Painter p(s.image, palette_);
    p.rect(1, 1, 2, 1, p("red"));
    p.rect(5, 1, 2, 1, p("red"));
    p.rect(0, 2, 8, 2, p("red"));
    p.rect(1, 4, 6, 1, p("red"));
    p.rect(2, 5, 4, 1, p("red"));
    p.rect(3, 6, 2, 1, p("red_dark"));
    p.pixel(1, 2, p("pink"));
    return s;
}

}  // namespace qm::art
