#include "tools/art/CodexPainter.h"

#include <array>
#include <cmath>

#include "tools/art/Painter.h"

namespace qm::art {

namespace {

constexpr int BOOK_W = 260, BOOK_H = 135;
constexpr int TAB_W = 24, TAB_H = 20, TABS = 5;
constexpr int STICKER = 48, STICKERS = 10;
constexpr int DAY = 24;
constexpr int NOTE_W = 64, NOTE_H = 24, NOTE_STYLES = 4;
constexpr int BADGE = 24, BADGE_BLOCK = 5, CATEGORIES = 8;
constexpr int PICTURE = 48, PICTURES = 10;

// A five-pointed star centred on (cx, cy).
void star(Painter& p, double cx, double cy, double r, Rgba c) {
    std::vector<Painter::Point> points;
    for (int i = 0; i < 10; ++i) {
        const double a = -M_PI / 2.0 + i * M_PI / 5.0;
        const double rr = i % 2 == 0 ? r : r * 0.45;
        points.push_back({cx + std::cos(a) * rr, cy + std::sin(a) * rr});
    }
    p.polygon(points, c);
}

// A picture scaled to `size` pixels wide (nearest pixel) and centred in the box at (x, y).
void paste_fit(Image& into, const Image& icon, int x, int y, int box, int size) {
    if (icon.empty()) return;
    const double s = static_cast<double>(size) / icon.width();
    const int w = size;
    const int h = static_cast<int>(std::lround(icon.height() * s));
    const int left = x + (box - w) / 2, top = y + (box - h) / 2;
    for (int yy = 0; yy < h; ++yy)
        for (int xx = 0; xx < w; ++xx) {
            const Rgba c = icon.get(static_cast<int>(xx / s), static_cast<int>(yy / s));
            if (c.a > 0) into.set(left + xx, top + yy, c);
        }
}

}  // namespace

std::vector<Sheet> CodexPainter::paint_all() const {
    return {paint_book(),  paint_tabs(),    paint_stickers(), paint_calendar_day(), paint_notes(),
            paint_badges(), paint_outline(), paint_pictures(), paint_close(),        paint_codex_button()};
}

Image CodexPainter::frame_of(const char* path, int frame) const {
    for (const Sheet& s : built_) {
        if (s.path == path) return s.image.crop(s.frame_x(frame), s.frame_y(frame), s.frame_width, s.frame_height);
    }
    return Image(16, 16);
}

Sheet CodexPainter::paint_book() const {
    // The open book, drawn at a quarter of its size on screen: a leather cover, two cream pages
    // with a ruled top and the spine's shadow between them.
    Sheet s = Sheet::blank("ui/codex/book.png", BOOK_W, BOOK_H);
    Image img(BOOK_W, BOOK_H);
    Painter p(img, palette_);
    p.rect(0, 2, BOOK_W, BOOK_H - 2, p("bark_dark"));
    p.rect(2, 0, BOOK_W - 4, BOOK_H, p("bark_dark"));
    p.rect(3, 3, BOOK_W - 6, BOOK_H - 6, p("bark"));
    // Page edges under the top page, then the pages.
    p.rect(8, 9, BOOK_W / 2 - 9, BOOK_H - 14, p("sand"));
    p.rect(BOOK_W / 2 + 1, 9, BOOK_W / 2 - 9, BOOK_H - 14, p("sand"));
    p.rect(9, 7, BOOK_W / 2 - 10, BOOK_H - 15, p("sand_light"));
    p.rect(BOOK_W / 2 + 1, 7, BOOK_W / 2 - 10, BOOK_H - 15, p("sand_light"));
    p.rect(BOOK_W / 2 - 3, 7, 6, BOOK_H - 13, p("sand"));
    p.rect(BOOK_W / 2, 6, 1, BOOK_H - 10, p("wood"));
    // A ribbon hanging from the spine below the book.
    p.rect(BOOK_W / 2 - 1, BOOK_H - 6, 3, 6, p("red"));
    p.rect(BOOK_W / 2, BOOK_H - 1, 1, 1, p("red_dark"));
    // Corner guards.
    for (int x : {3, BOOK_W - 9})
        for (int y : {3, BOOK_H - 9}) p.rect(x, y, 6, 6, p("yellow"));
    s.paste(0, img);
    return s;
}

Sheet CodexPainter::paint_tabs() const {
    // Five tabs (character, help, achievements, notes, shortcuts); row 0 resting, row 1 the
    // open tab in lighter leather.
    Sheet s = Sheet::blank("ui/codex/tabs.png", TAB_W, TAB_H, TABS, 2);
    const std::array<const char*, TABS> colours{"blue", "leaf", "yellow", "red", "violet"};
    for (int row = 0; row < 2; ++row)
        for (int t = 0; t < TABS; ++t) {
            Image f(TAB_W, TAB_H);
            Painter p(f, palette_);
            const Rgba body = p(row == 1 ? "sand_light" : "sand");
            p.rect(1, 2, TAB_W - 2, TAB_H - 2, body);
            p.rect(3, 0, TAB_W - 6, 2, body);
            p.rect(1, 2, TAB_W - 2, 2, p(colours[static_cast<size_t>(t)]));
            p.rect(3, 0, TAB_W - 6, 2, p(colours[static_cast<size_t>(t)]));
            const Rgba ink = p("bark_dark");
            const double cx = TAB_W / 2.0, cy = 11.0;
            switch (t) {
                case 0:  // a face
                    p.ellipse(cx, cy - 1, 3.5, 3.5, p("apricot"));
                    p.rect(9, 14, 6, 3, p("blue_light"));
                    p.pixel(10, 9, ink);
                    p.pixel(13, 9, ink);
                    break;
                case 1:  // a question mark
                    p.rect(10, 6, 5, 2, ink);
                    p.rect(14, 7, 2, 4, ink);
                    p.rect(12, 10, 2, 3, ink);
                    p.rect(12, 14, 2, 2, ink);
                    break;
                case 2: star(p, cx, cy, 5.0, p("yellow")); break;
                case 3:  // a page with lines
                    p.rect(8, 6, 8, 11, p("cream"));
                    for (int y = 8; y < 16; y += 2) p.rect(9, y, 6, 1, p("stone"));
                    break;
                default:  // a cog
                    p.ellipse(cx, cy, 5.0, 5.0, p("stone"));
                    for (int i = 0; i < 8; ++i) {
                        const double a = i * M_PI / 4.0;
                        p.rect(static_cast<int>(cx + std::cos(a) * 5.5) - 1, static_cast<int>(cy + std::sin(a) * 5.5) - 1, 2, 2,
                               p("stone"));
                    }
                    p.ellipse(cx, cy, 2.0, 2.0, body);
                    break;
            }
            p.finish(TAB_W, TAB_H);
            s.paste(row * TABS + t, f);
        }
    return s;
}

Sheet CodexPainter::paint_stickers() const {
    // Round stickers of the help topics (hoe, axe, pickaxe, watering can, fishing, planting,
    // energy, sleeping, welcome) and the dresser's; row 1 the same with a gold ring of focus.
    Sheet s = Sheet::blank("ui/codex/stickers.png", STICKER, STICKER, STICKERS, 2);
    std::array<Image, STICKERS> icons{
        frame_of("ui/tools.png", 1), frame_of("ui/tools.png", 2),     frame_of("ui/tools.png", 3),
        frame_of("ui/tools.png", 4), frame_of("ui/tools.png", 5),     frame_of("ui/skills.png", 0),
        frame_of("ui/hud_icons.png", 9), Image(16, 16), Image(16, 16), Image(16, 16)};
    {  // sleeping: a moon and a small star
        Painter p(icons[7], palette_);
        p.ellipse(8, 8, 6, 6, p("yellow"));
        p.ellipse(11, 6, 5, 5, Rgba{});
        star(p, 12.5, 11.5, 2.5, p("yellow_pale"));
        p.finish(16, 16);
    }
    {  // welcome: a little house on its island
        Painter p(icons[8], palette_);
        p.ellipse(8, 13, 7, 2.5, p("grass"));
        p.rect(4, 7, 8, 6, p("cream"));
        p.polygon({{2, 8}, {8, 2}, {14, 8}}, p("red"));
        p.rect(7, 9, 2, 4, p("wood"));
        p.finish(16, 16);
    }
    {  // the dresser: a hat on a hook
        Painter p(icons[9], palette_);
        p.rect(2, 11, 12, 2, p("blue"));
        p.rect(5, 5, 6, 6, p("blue"));
        p.rect(5, 9, 6, 1, p("yellow"));
        p.finish(16, 16);
    }
    const std::array<const char*, STICKERS> rims{"stone_light", "wood_light", "stone_light", "foam",  "foam",
                                                  "grass_light", "yellow_pale", "blue_light", "grass_pale", "pink"};
    for (int row = 0; row < 2; ++row)
        for (int i = 0; i < STICKERS; ++i) {
            Image f(STICKER, STICKER);
            Painter p(f, palette_);
            if (row == 1) p.ellipse(24, 24, 23, 23, p("yellow"));
            p.ellipse(24, 24, 20, 20, p("cream"));
            p.ellipse(24, 24, 17, 17, p(rims[static_cast<size_t>(i)]));
            paste_fit(f, icons[static_cast<size_t>(i)], 0, 0, STICKER, 32);
            p.finish(STICKER, STICKER);
            s.paste(row * STICKERS + i, f);
        }
    return s;
}

Sheet CodexPainter::paint_calendar_day() const {
    // The day cell (0) and, drawn over it, the marks: rain (1), thunder (2) and fog (3) at the
    // lower right, the sale tag (4) at the top right and the bee (5) at the lower left.
    Sheet s = Sheet::blank("ui/codex/calendar_day.png", DAY, DAY, 6, 1);
    {
        Image f(DAY, DAY);
        Painter p(f, palette_);
        p.rect(0, 0, DAY, DAY, p("wood_light"));
        p.rect(1, 1, DAY - 2, DAY - 2, p("cream"));
        s.paste(0, f);
    }
    const std::array<int, 3> weather{2, 3, 4};
    for (int i = 0; i < 3; ++i) {
        Image f(DAY, DAY);
        f.blit(frame_of("ui/hud_icons.png", weather[static_cast<size_t>(i)]), 0, 0, 16, 16, 8, 8);
        s.paste(1 + i, f);
    }
    {
        Image f(DAY, DAY);
        Painter p(f, palette_);
        p.polygon({{13, 2}, {21, 2}, {21, 9}, {13, 9}, {11, 5.5}}, p("red"));
        p.pixel(14, 5, p("cream"));
        p.rect(16, 4, 1, 4, p("cream"));
        p.rect(18, 4, 2, 1, p("cream"));
        p.rect(18, 7, 2, 1, p("cream"));
        p.finish(DAY, DAY);
        s.paste(4, f);
    }
    {
        Image f(DAY, DAY);
        Painter p(f, palette_);
        p.ellipse(6, 18, 2.5, 2, p("foam"));
        p.ellipse(6, 15.5, 2, 1.5, p("foam"));
        p.ellipse(6, 19, 4, 3, p("yellow"));
        p.rect(5, 16, 1, 6, p("bark_dark"));
        p.rect(7, 16, 1, 6, p("bark_dark"));
        p.finish(DAY, DAY);
        s.paste(5, f);
    }
    return s;
}

Sheet CodexPainter::paint_notes() const {
    // Four note papers, a row each: a torn page (0), a pinned card (1), a sticky note (2) and a
    // letter with a ribbon (3); stretched behind a note's text.
    Sheet s = Sheet::blank("ui/codex/notes.png", NOTE_W, NOTE_H, 1, NOTE_STYLES);
    const std::array<const char*, NOTE_STYLES> papers{"cream", "foam", "yellow_pale", "sand_light"};
    for (int n = 0; n < NOTE_STYLES; ++n) {
        Image f(NOTE_W, NOTE_H);
        Painter p(f, palette_);
        p.rect(1, 1, NOTE_W - 2, NOTE_H - 2, p(papers[static_cast<size_t>(n)]));
        switch (n) {
            case 0:
                for (int x = 1; x < NOTE_W - 1; x += 4) p.rect(x, NOTE_H - 2, 2, 1, Rgba{});
                break;
            case 1: p.rect(NOTE_W / 2 - 1, 1, 2, 2, p("red")); break;
            case 2: p.rect(1, 1, NOTE_W - 2, 3, p("yellow")); break;
            default: p.rect(1, 1, 2, NOTE_H - 2, p("blue_light")); break;
        }
        p.finish(NOTE_W, NOTE_H);
        s.paste(n, f);
    }
    return s;
}

Sheet CodexPainter::paint_badges() const {
    // The achievement categories' badges, five frames a category in the order fishing, mining,
    // harvesting, money, crafting, travel, woodcutting, shipping: frame k of a block carries k
    // gold stars (0 to 3); the fishing block's fifth frame (4) is the single achievements' gem.
    Sheet s = Sheet::blank("ui/codex/achievements.png", BADGE, BADGE, BADGE_BLOCK * CATEGORIES, 1);
    const std::array<Image, CATEGORIES> icons{
        frame_of("ui/skills.png", 4), frame_of("ui/skills.png", 1), frame_of("ui/skills.png", 0), frame_of("ui/hud_icons.png", 0),
        frame_of("ui/skills.png", 3), frame_of("ui/hud_icons.png", 6), frame_of("ui/skills.png", 2), frame_of("ui/hud_icons.png", 12)};
    const std::array<const char*, CATEGORIES> grounds{"water_shallow", "stone", "grass", "apricot",
                                                      "wood_light",    "foam_teal", "leaf", "pink"};
    for (int c = 0; c < CATEGORIES; ++c)
        for (int k = 0; k < BADGE_BLOCK; ++k) {
            Image f(BADGE, BADGE);
            Painter p(f, palette_);
            if (c == 0 && k == 4) {
                p.polygon({{12, 2}, {21, 9}, {12, 22}, {3, 9}}, p("violet"));
                p.polygon({{12, 2}, {16, 9}, {12, 22}, {8, 9}}, p("blue_light"));
                p.rect(3, 9, 18, 1, p("pink"));
            } else if (k < 4) {
                p.ellipse(12, 11, 10, 10, p(grounds[static_cast<size_t>(c)]));
                paste_fit(f, icons[static_cast<size_t>(c)], 0, -2, BADGE, 14);
                for (int i = 0; i < k; ++i) star(p, 6.0 + i * 6.0, 20.0, 3.2, p("yellow"));
            }
            p.finish(BADGE, BADGE);
            s.paste(c * BADGE_BLOCK + k, f);
        }
    return s;
}

Sheet CodexPainter::paint_outline() const {
    // The gold ring round the focused badge.
    Sheet s = Sheet::blank("ui/codex/achievement_outline.png", BADGE, BADGE);
    Image f(BADGE, BADGE);
    Painter p(f, palette_);
    p.ellipse(12, 11.5, 12, 12, p("yellow"));
    p.ellipse(12, 11.5, 10, 10, Rgba{});
    s.paste(0, f);
    return s;
}

Sheet CodexPainter::paint_pictures() const {
    // The detail page's pictures: Fishing, Crafting, Money, Harvesting, Mining, Woodcutting,
    // Travel, Shipping, then the ten kinds of fish (8) and the rescues' life ring (9).
    Sheet s = Sheet::blank("ui/codex/achievement_pictures.png", PICTURE, PICTURE, PICTURES, 1);
    const std::array<Image, 9> icons{
        frame_of("ui/skills.png", 4), frame_of("ui/skills.png", 3), frame_of("ui/hud_icons.png", 0),
        frame_of("ui/skills.png", 0), frame_of("ui/skills.png", 1), frame_of("ui/skills.png", 2),
        frame_of("ui/hud_icons.png", 6), frame_of("ui/hud_icons.png", 12), frame_of("ui/skills.png", 4)};
    const std::array<const char*, 9> grounds{"water_shallow", "wood_light", "apricot",   "grass",    "stone",
                                             "leaf",          "foam_teal",  "pink",      "blue_light"};
    for (int i = 0; i < PICTURES; ++i) {
        Image f(PICTURE, PICTURE);
        Painter p(f, palette_);
        if (i == 9) {
            p.ellipse(24, 24, 20, 20, p("red"));
            for (int q = 0; q < 4; ++q) {
                const double a = q * M_PI / 2.0 + M_PI / 4.0;
                p.ellipse(24 + std::cos(a) * 15, 24 + std::sin(a) * 15, 6, 6, p("cream"));
            }
            p.ellipse(24, 24, 10, 10, Rgba{});
        } else {
            p.ellipse(24, 24, 21, 21, p("cream"));
            p.ellipse(24, 24, 18, 18, p(grounds[static_cast<size_t>(i)]));
            paste_fit(f, icons[static_cast<size_t>(i)], 0, 0, PICTURE, 30);
            if (i == 8) {
                star(p, 36, 11, 6, p("yellow"));
                star(p, 12, 11, 4, p("yellow_pale"));
            }
        }
        p.finish(PICTURE, PICTURE);
        s.paste(i, f);
    }
    return s;
}

Sheet CodexPainter::paint_close() const {
    // The book's close button: a red bookmark with a cross, plain (0) and focused (1).
    Sheet s = Sheet::blank("ui/codex/close.png", 16, 16, 2, 1);
    for (int n = 0; n < 2; ++n) {
        Image f(16, 16);
        Painter p(f, palette_);
        p.ellipse(8, 8, 7, 7, p(n == 0 ? "red" : "orange"));
        p.line(5, 5, 11, 11, p("cream"), 1.5);
        p.line(11, 5, 5, 11, p("cream"), 1.5);
        p.finish(16, 16);
        s.paste(n, f);
    }
    return s;
}

Sheet CodexPainter::paint_codex_button() const {
    // The HUD's codex button: the closed book on a round badge, plain (0) and pressed (1).
    Sheet s = Sheet::blank("ui/codex/codex_button.png", 24, 24, 2, 1);
    for (int n = 0; n < 2; ++n) {
        Image f(24, 24);
        Painter p(f, palette_);
        p.ellipse(12, 12, 11, 11, p(n == 0 ? "cream" : "yellow_pale"));
        p.rect(6, 5, 12, 14, p("bark"));
        p.rect(7, 6, 10, 12, p("wood"));
        p.rect(17, 6, 1, 13, p("sand_light"));
        p.rect(10, 9, 4, 4, p("yellow"));
        p.rect(14, 5, 2, 16, p("red"));
        p.finish(24, 24);
        s.paste(n, f);
    }
    return s;
}

}  // namespace qm::art
