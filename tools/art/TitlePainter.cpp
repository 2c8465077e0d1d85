#include "tools/art/TitlePainter.h"

#include <cmath>
#include <string>

#include "tools/art/Hash.h"
#include "tools/art/HousePainter.h"
#include "tools/art/Painter.h"
#include "tools/art/PixelFont.h"

namespace qm::art {

namespace {

constexpr int LOGO_SCALE = 4;
constexpr int LOGO_W = 240, LOGO_H = 48;
constexpr int BACKGROUND_W = 320, BACKGROUND_H = 180;
constexpr int HORIZON = 92;  // where the sea meets the sky in the background
constexpr int TILE = 16;
enum Logo { PLAIN, HEARTS, WINTER };

}  // namespace

const Sheet* TitlePainter::find(const char* path) const {
    for (const auto& s : built_)
        if (s.path == path) return &s;
    return nullptr;
}

std::vector<Sheet> TitlePainter::paint_all() const {
    return {paint_logo("ui/title/logo.png", PLAIN),
            paint_logo("ui/title/logo_hearts.png", HEARTS),
            paint_logo("ui/title/logo_winter.png", WINTER),
            paint_background("ui/title/background.png", false),
            paint_background("ui/title/background_winter.png", true),
            paint_cat(),
            paint_bird()};
}

Sheet TitlePainter::paint_logo(const char* path, int look) const {
    // The name in big blocky capitals, lit from the top, ringed twice and dropped on a shadow.
    Sheet s = Sheet::blank(path, LOGO_W, LOGO_H, 1, 1);
    const std::string name = "QUILLMOOR";
    Image small(PixelFont::width(name), PixelFont::HEIGHT);
    PixelFont::draw(small, 0, 0, name, palette_["cream"]);
    Image big(LOGO_W, LOGO_H);
    const int x0 = (LOGO_W - small.width() * LOGO_SCALE) / 2, y0 = 10;
    big.blit_scaled(small, x0, y0, LOGO_SCALE);
    Painter p(big, palette_);
    const char* top = look == HEARTS ? "pink" : (look == WINTER ? "cream" : "yellow_pale");
    const char* middle = look == HEARTS ? "red" : (look == WINTER ? "blue_light" : "yellow");
    const char* bottom = look == HEARTS ? "red_dark" : (look == WINTER ? "blue" : "orange");
    for (int y = 0; y < LOGO_H; ++y)
        for (int x = 0; x < LOGO_W; ++x) {
            if (big.get(x, y).a == 0) continue;
            const int row = (y - y0) / LOGO_SCALE;
            p.pixel(x, y, p(row < 2 ? top : (row < 5 ? middle : bottom)));
        }
    // A leaf sprouting from the dot of the I; a heart or a snow cap for the seasons.
    const int ix = x0 + 2 * (PixelFont::WIDTH + PixelFont::GAP) * LOGO_SCALE + 2 * LOGO_SCALE;
    if (look == HEARTS) {
        p.ball(ix - 1, 5, 3, 3, p("red"));
        p.ball(ix + 5, 5, 3, 3, p("red"));
        p.polygon({{ix - 4.0, 6}, {ix + 8.0, 6}, {ix + 2.0, 12}}, p("red"));
    } else {
        p.polygon({{ix + 2.0, 10}, {ix - 6.0, 2}, {ix + 1.0, 4}}, p("grass_light"));
        p.polygon({{ix + 2.0, 10}, {ix + 10.0, 1}, {ix + 4.0, 4}}, p("grass"));
    }
    if (look == WINTER)
        for (int x = x0; x < x0 + small.width() * LOGO_SCALE; ++x)
            for (int y = y0 - 1; y < y0 + 3 * LOGO_SCALE; ++y)
                if (big.get(x, y).a != 0 && big.get(x, y - 1).a == 0) {
                    p.pixel(x, y - 1, p("cream"));
                    break;
                }
    p.outline(LOGO_W, LOGO_H);
    Image ringed = big;
    Painter r(ringed, palette_);
    r.outline(LOGO_W, LOGO_H);
    // Everything of the second ring in the outline plum, then a shadow below and right.
    for (int y = 0; y < LOGO_H; ++y)
        for (int x = 0; x < LOGO_W; ++x)
            if (ringed.get(x, y).a != 0 && big.get(x, y).a == 0) ringed.set(x, y, palette_["outline"]);
    for (int y = 0; y < LOGO_H; ++y)
        for (int x = 0; x < LOGO_W; ++x)
            if (ringed.get(x, y).a != 0) s.image.set(x + 2, y + 3, palette_["shade"]);
    s.image.blit(ringed, 0, 0);
    return s;
}

Sheet TitlePainter::paint_background(const char* path, bool winter) const {
    // An island at sea under a morning sky, 320 x 180, drawn at the game's own scale.
    Sheet s = Sheet::blank(path, BACKGROUND_W, BACKGROUND_H, 1, 1);
    Painter p(s.image, palette_);
    const char* sky[] = {"blue", "blue_light", "foam_teal", "foam"};
    for (int y = 0; y < HORIZON; ++y) {
        // Banded sky with dithered seams.
        const double t = y / double(HORIZON) * 3.0;
        const int band = static_cast<int>(t);
        const bool dither = (t - band) > 0.75 && (y + band) % 2 == 0;
        for (int x = 0; x < BACKGROUND_W; ++x)
            p.pixel(x, y, p(sky[std::min(3, band + ((dither && (x % 2 == 0)) ? 1 : 0))]));
    }
    p.ball(250, 34, 14, 14, p("yellow"), p("yellow_pale"), p("cream"));
    for (int y = HORIZON; y < BACKGROUND_H; ++y)
        for (int x = 0; x < BACKGROUND_W; ++x) {
            const double h = hash_unit(x / 4, y, 3);
            Rgba c = p(y < HORIZON + 6 ? "water_shallow" : (y < HORIZON + 30 ? "water" : "water_deep"));
            if (h < 0.05 && (x + y) % 3 == 0) c = p("foam_teal");
            p.pixel(x, y, c);
        }
    // The island: a low hill of grass with a beach and a cliff toward the viewer.
    const char* top = winter ? "cream" : "grass";
    const char* light = winter ? "cream" : "grass_light";
    const char* shade = winter ? "stone_light" : "leaf";
    p.ellipse(160, 134, 122, 28, p("sand_light"));
    p.ellipse(160, 132, 118, 26, p("sand"));
    // The low cliff under the grass's front edge, then the grass with its sunlit crown.
    p.ellipse(160, 127, 108, 23, p("soil_dark"));
    p.ellipse(160, 125, 108, 22, p("soil"));
    p.ellipse(160, 120, 108, 22, p(shade));
    p.ellipse(160, 118, 106, 21, p(top));
    p.ellipse(150, 112, 70, 11, p(light));
    for (int x = 40; x < 280; ++x)
        if ((x * 7) % 5 < 3) p.pixel(x, 143 + static_cast<int>(std::sin(x * 0.2) * 1.5), p("foam"));
    // The game's own trees and house on it.
    auto sprite = [&](const char* sheet, int frame, int x, int y) {
        const Sheet* sh = find(sheet);
        if (!sh) return;
        Image f = sh->image.crop(sh->frame_x(frame), sh->frame_y(frame), sh->frame_width, sh->frame_height);
        if (winter)
            for (int yy = 0; yy < f.height(); ++yy)
                for (int xx = 0; xx < f.width(); ++xx)
                    if (f.get(xx, yy) == palette_["grass"] || f.get(xx, yy) == palette_["grass_light"])
                        f.set(xx, yy, palette_["cream"]);
        // Opaque pixels are copied; see-through ones (shadows, foam) darken what lies under
        // them by one step, so the picture keeps to the palette.
        for (int yy = 0; yy < f.height(); ++yy)
            for (int xx = 0; xx < f.width(); ++xx) {
                const Rgba c = f.get(xx, yy);
                const int tx = x - sh->anchor_x + xx, ty = y - sh->anchor_y + yy;
                if (c.a == 255) s.image.set(tx, ty, c);
                else if (c.a != 0) s.image.set(tx, ty, palette_.darker(s.image.get(tx, ty)));
            }
    };
    if (const Sheet* house = find("houses/house_vorelle.png")) {
        using T = HousePainter;
        const int hx = 136, hy = 84;
        const int roof_top[4] = {T::ROOF_NW, T::CHIMNEY, T::ROOF_N, T::ROOF_NE};
        const int roof_low[4] = {T::ROOF_SW, T::ROOF_S, T::ROOF_S, T::ROOF_SE};
        const int wall[4] = {T::FRONT_LEFT, T::DOOR, T::FLOWER_BOX, T::FRONT_RIGHT};
        for (int i = 0; i < 4; ++i) {
            s.image.blit(house->image, house->frame_x(roof_top[i]), house->frame_y(roof_top[i]), TILE, TILE, hx + i * TILE, hy);
            s.image.blit(house->image, house->frame_x(roof_low[i]), house->frame_y(roof_low[i]), TILE, TILE, hx + i * TILE, hy + TILE);
            s.image.blit(house->image, house->frame_x(wall[i]), house->frame_y(wall[i]), TILE, TILE, hx + i * TILE, hy + 2 * TILE);
        }
    }
    sprite("trees/trunk.png", 12, 92, 124);
    sprite(winter ? "trees/leaves_plain.png" : "trees/leaves_apple.png", 12, 92, 124);
    sprite("trees/trunk.png", 12, 236, 122);
    sprite(winter ? "trees/leaves_plain.png" : "trees/leaves_orange.png", 12, 236, 122);
    sprite("bushes/bush_blueberries.png", 20, 120, 130);
    sprite("bushes/bush_plain.png", 20, 214, 132);
    sprite("objects/flowers.png", 2, 206, 138);
    sprite("objects/flowers.png", 8, 110, 138);
    sprite("objects/boat.png", 0, 60, 138);
    return s;
}

Sheet TitlePainter::paint_cat() const {
    // The menu's cat, 32 x 32, four frames a row: 0 idle (sitting, its tail swishing, a blink on
    // the last), 1 run (a gallop from the left), 2 pop (a hop straight up and down), 3 and 4 the
    // same idle and pop in a red winter cap.
    Sheet s = Sheet::blank("ui/title/cat.png", 32, 32, 4, 5);
    s.anchored(16, 28);
    auto sitting = [&](Painter& p, int f, int lift, bool cap) {
        const double swish = std::sin(f * 1.5708) * 3;
        const int y = -lift;
        p.line(20, 26 + y, 26 + swish, 18 + y, p("orange"), 2.2);
        p.ball(16, 21 + y, 7, 7, p("orange"));
        p.ellipse(16, 25 + y, 4, 3, p("apricot"));
        p.ball(16, 12 + y, 6, 5, p("orange"));
        p.polygon({{10.5, 10.0 + y}, {11, 4.0 + y}, {14.5, 8.0 + y}}, p("orange"));
        p.polygon({{17.5, 8.0 + y}, {21, 4.0 + y}, {21.5, 10.0 + y}}, p("orange"));
        p.pixel(12, 7 + y, p("pink"));
        p.pixel(20, 7 + y, p("pink"));
        if (f == 3 && lift == 0) {
            p.line(12, 12 + y, 14, 12 + y, p("outline"));
            p.line(18, 12 + y, 20, 12 + y, p("outline"));
        } else {
            p.rect(13, 11 + y, 1, 2, p("outline"));
            p.rect(19, 11 + y, 1, 2, p("outline"));
        }
        p.pixel(16, 14 + y, p("pink"));
        for (int x : {9, 10}) p.pixel(x, 14 + y, p("cream"));
        for (int x : {22, 23}) p.pixel(x, 14 + y, p("cream"));
        p.rect(12, 27 + y, 3, 1, p("apricot"));
        p.rect(17, 27 + y, 3, 1, p("apricot"));
        if (cap) {
            // A winter cap between the ears, its bobble hanging to the right.
            p.polygon({{11.0, 8.0 + y}, {21.0, 8.0 + y}, {18.0, 1.0 + y}, {14.0, 2.0 + y}}, p("red"));
            p.rect(11, 8 + y, 11, 2, p("cream"));
            p.ball(21, 3 + y, 2, 2, p("cream"));
        }
    };
    auto running = [&](Painter& p, int f) {
        // Legs reach and gather in turn; the body bobs a pixel.
        const int bob = f % 2;
        const double reach = (f == 0 || f == 3) ? 4.0 : 1.5;
        p.line(6, 18 - bob, 1, 13 - bob, p("orange"), 2.2);
        p.ellipse(15, 19 - bob, 9, 5, p("orange"));
        p.ellipse(15, 21 - bob, 6, 2, p("apricot"));
        p.ball(25, 14 - bob, 5, 5, p("orange"));
        p.polygon({{21.5, 11.0 - bob}, {22, 6.0 - bob}, {24.5, 10.0 - bob}}, p("orange"));
        p.polygon({{26.5, 10.0 - bob}, {29, 6.0 - bob}, {29.5, 12.0 - bob}}, p("orange"));
        p.rect(27, 13 - bob, 1, 2, p("outline"));
        p.pixel(30, 16 - bob, p("pink"));
        p.line(20, 22 - bob, 20 + reach, 27, p("orange"), 2.0);
        p.line(10, 22 - bob, 10 - reach, 27, p("orange"), 2.0);
        p.line(17, 22 - bob, 17 - reach * 0.5, 27, p("apricot"), 1.6);
        p.line(8, 22 - bob, 8 + reach * 0.5, 27, p("apricot"), 1.6);
    };
    constexpr int kHop[4] = {0, 3, 5, 2};
    for (int row = 0; row < 5; ++row)
        for (int f = 0; f < 4; ++f) {
            Image frame(32, 32);
            Painter p(frame, palette_);
            if (row == 1) running(p, f);
            else sitting(p, f, row == 2 || row == 4 ? kHop[f] : 0, row >= 3);
            p.finish(32, 32);
            s.paste(row * 4 + f, frame);
        }
    return s;
}

Sheet TitlePainter::paint_bird() const {
    // A gull, 16 x 16, two wing beats.
    Sheet s = Sheet::blank("ui/title/bird.png", 16, 16, 2, 1);
    for (int f = 0; f < 2; ++f) {
        Image frame(16, 16);
        Painter p(frame, palette_);
        const double wing = f ? 4 : -3;
        p.line(2, 8 + wing * 0.3, 7, 8 + wing, p("cream"), 1.5);
        p.line(7, 8 + wing, 8, 9, p("cream"), 1.5);
        p.line(8, 9, 9, 8 + wing, p("cream"), 1.5);
        p.line(9, 8 + wing, 14, 8 + wing * 0.3, p("cream"), 1.5);
        p.pixel(8, 10, p("yellow"));
        p.outline(16, 16);
        s.paste(f, frame);
    }
    return s;
}

}  // namespace qm::art
