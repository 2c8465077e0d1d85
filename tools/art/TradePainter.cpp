#include "tools/art/TradePainter.h"

#include "tools/art/Painter.h"

namespace qm::art {

std::vector<Sheet> TradePainter::paint_all() const {
    std::vector<Sheet> out;
    out.push_back(paint_dresser_slots());
    out.push_back(paint_menu_pieces());
    out.push_back(paint_ingredient_slot());
    out.push_back(paint_order_book());
    out.push_back(paint_stall());
    out.push_back(paint_house_pictures());
    return out;
}

Sheet TradePainter::paint_dresser_slots() const {
    // Pale silhouettes the empty cells show: a hat, a shirt, a sword and a paw print.
    Sheet s = Sheet::blank("ui/dresser_slots.png", kIcon, kIcon, kDresserSlots, 1);
    for (int n = 0; n < kDresserSlots; ++n) {
        Image f(kIcon, kIcon);
        Painter p(f, palette_);
        const Rgba ink = p("stone_dark");
        switch (n) {
            case 0:  // head: a hat with a brim
                p.rect(5, 4, 6, 6, ink);
                p.rect(2, 10, 12, 2, ink);
                break;
            case 1:  // body: a shirt
                p.polygon({{3.0, 4.0}, {6.0, 3.0}, {10.0, 3.0}, {13.0, 4.0}, {14.0, 8.0}, {11.5, 8.5}, {11.5, 13.0},
                           {4.5, 13.0}, {4.5, 8.5}, {2.0, 8.0}},
                          ink);
                break;
            case 2:  // weapon: a sword
                p.line(4, 12, 12, 4, ink, 2);
                p.line(3, 9, 7, 13, ink, 1.5);
                break;
            default:  // pet: a paw print
                p.ellipse(8, 10, 3, 2.5, ink);
                for (const auto& [x, y] : {std::pair{4.0, 6.5}, {7.0, 4.5}, {10.0, 4.5}, {13.0, 6.5}}) p.ellipse(x, y, 1.3, 1.5, ink);
                break;
        }
        s.paste(n, f);
    }
    return s;
}

Sheet TradePainter::paint_menu_pieces() const {
    // 0 the count badge, 1 and 2 the left arrow and pressed, 3 and 4 the right arrow and
    // pressed, 5 a coin, 6 the cart, 7 a ground-plan cell.
    Sheet s = Sheet::blank("ui/trade.png", kIcon, kIcon, kMenuPieces, 1);
    for (int n = 0; n < kMenuPieces; ++n) {
        Image f(kIcon, kIcon);
        Painter p(f, palette_);
        switch (n) {
            case 0:
                p.ball(8, 8, 7, 7, p("red"));
                break;
            case 1:
            case 2:
            case 3:
            case 4: {
                const bool pressed = n == 2 || n == 4;
                const bool left = n <= 2;
                p.ball(8, pressed ? 9 : 8, 7, 7, pressed ? p("wood") : p("wood_light"));
                const double tip = left ? 4.5 : 11.5;
                const double back = left ? 10.5 : 5.5;
                const double y = pressed ? 9.0 : 8.0;
                p.polygon({{tip, y}, {back, y - 3.5}, {back, y + 3.5}}, p("cream"));
                break;
            }
            case 5:
                p.ball(8, 8, 6, 6, p("yellow"));
                p.rect(7, 5, 2, 6, p("apricot"));
                break;
            case 6:
                p.rect(3, 5, 10, 6, p("wood_light"));
                p.rect(2, 4, 2, 1, p("stone_dark"));
                p.ball(5, 13, 1.5, 1.5, p("stone_dark"));
                p.ball(11, 13, 1.5, 1.5, p("stone_dark"));
                break;
            default:
                p.rect(1, 1, 14, 14, p("wood"));
                p.rect(2, 2, 12, 12, p("wood_light"));
                p.rect(2, 2, 12, 1, p("sand"));
                break;
        }
        p.finish(kIcon, kIcon);
        s.paste(n, f);
    }
    return s;
}

Sheet TradePainter::paint_ingredient_slot() const {
    // A sunken wooden tray the ingredient's icon sits in.
    Sheet s = Sheet::blank("ui/trade_slot.png", kSlot, kSlot, 1, 1);
    Image f(kSlot, kSlot);
    Painter p(f, palette_);
    p.rect(1, 0, kSlot - 2, kSlot, p("outline"));
    p.rect(0, 1, kSlot, kSlot - 2, p("outline"));
    p.rect(1, 1, kSlot - 2, kSlot - 2, p("wood"));
    p.rect(3, 3, kSlot - 6, kSlot - 6, p("sand"));
    p.rect(3, 3, kSlot - 6, 1, p("bark"));
    p.rect(3, 4, 1, kSlot - 7, p("bark"));
    p.rect(2, kSlot - 2, kSlot - 4, 1, p("bark"));
    s.paste(0, f);
    return s;
}

Sheet TradePainter::paint_order_book() const {
    // The catalogue lying on the order desk: shut, half open, open flat.
    Sheet s = Sheet::blank("objects/order_book.png", kIcon, kIcon, 3, 1);
    for (int n = 0; n < 3; ++n) {
        Image f(kIcon, kIcon);
        Painter p(f, palette_);
        if (n == 0) {
            p.rect(4, 6, 8, 6, p("red"));
            p.rect(4, 11, 8, 1, p("cream"));
            p.rect(7, 8, 2, 2, p("yellow"));
        } else if (n == 1) {
            p.rect(3, 7, 5, 5, p("cream"));
            p.polygon({{8.0, 12.0}, {8.0, 5.0}, {12.0, 3.0}, {12.0, 10.0}}, p("cream"));
            p.rect(3, 12, 5, 1, p("red"));
        } else {
            p.rect(2, 7, 6, 5, p("cream"));
            p.rect(8, 7, 6, 5, p("sand_light"));
            p.rect(3, 8, 4, 1, p("stone"));
            p.rect(9, 8, 4, 1, p("stone"));
            p.rect(3, 10, 3, 1, p("stone"));
            p.rect(2, 12, 12, 1, p("red"));
        }
        p.finish(kIcon, kIcon);
        s.paste(n, f);
    }
    return s;
}

Sheet TradePainter::paint_stall() const {
    // The travelling merchant's stall: a striped awning on two posts over a wooden counter
    // with a few wares; the anchor is the middle of its front edge.
    constexpr int kW = 48;
    constexpr int kH = 48;
    Sheet s = Sheet::blank("objects/traveler_shop.png", kW, kH, 1, 1, Sheet::Kind::Soft);
    s.anchored(kW / 2, 40);
    Image f(kW, kH);
    Painter p(f, palette_);
    p.ellipse(24, 42, 20, 4, p("outline").with_alpha(90));
    for (int x : {6, 40}) p.rect(x, 12, 2, 28, p("bark"));
    p.rect(4, 26, 40, 14, p("wood"));
    p.rect(4, 26, 40, 2, p("wood_light"));
    p.rect(4, 38, 40, 2, p("bark"));
    for (int x = 8; x < 40; x += 8) p.rect(x, 29, 1, 9, p("bark"));
    // Wares on the counter: a pot, an apple, a parcel.
    p.ball(12, 23, 3, 3, p("red"));
    p.rect(20, 20, 6, 6, p("sand"));
    p.rect(22, 20, 2, 6, p("red"));
    p.ball(34, 23, 3.5, 3, p("blue_light"));
    // The awning, red and cream stripes with a scalloped edge.
    for (int i = 0; i < 6; ++i) {
        p.rect(2 + i * 7, 6, 7, 8, i % 2 ? p("cream") : p("red"));
        p.ellipse(5.5 + i * 7, 14, 3.5, 2, i % 2 ? p("cream") : p("red"));
    }
    p.rect(2, 4, 42, 2, p("red_dark"));
    p.finish(kW, kH);
    s.paste(0, f);
    return s;
}

Sheet TradePainter::paint_house_pictures() const {
    // The catalogue's pictures of the six house styles, in the houses table's order: cottage,
    // seaside cabin, garden house, long house, stone manor, grand villa. Each stands on a patch
    // of grass, as wide as its plan, under a roof of its own colour.
    constexpr int kW = 64;
    constexpr int kH = 48;
    struct Style {
        int width;  // plan cells
        const char* wall;
        const char* roof;
        const char* roof_dark;
        bool chimney;
        bool garden;
    };
    const Style styles[] = {{3, "cream", "red", "red_dark", true, false},       {4, "sand_light", "blue", "blue", false, false},
                            {4, "cream", "leaf", "leaf_dark", false, true},      {5, "wood_light", "bark", "bark_dark", true, false},
                            {5, "stone_light", "stone_dark", "shade", true, false}, {5, "cream", "violet", "shade", true, true}};
    Sheet s = Sheet::blank("ui/house_pictures.png", kW, kH, 6, 1);
    for (int n = 0; n < 6; ++n) {
        const Style& st = styles[n];
        Image f(kW, kH);
        Painter p(f, palette_);
        p.rect(2, 38, kW - 4, 8, p("grass"));
        p.rect(2, 38, kW - 4, 1, p("grass_light"));
        const int w = 8 + st.width * 9;
        const int x0 = (kW - w) / 2;
        p.rect(x0, 22, w, 17, p(st.wall));
        p.polygon({{x0 - 3.0, 23.0}, {kW / 2.0, 6.0}, {x0 + w + 3.0, 23.0}}, p(st.roof));
        p.line(x0 - 3.0, 23.0, x0 + w + 3.0, 23.0, p(st.roof_dark), 1.5);
        if (st.chimney) p.rect(x0 + w - 10, 8, 4, 8, p("stone"));
        p.rect(kW / 2 - 3, 29, 6, 10, p("wood"));
        for (int wx = x0 + 4; wx + 5 < kW / 2 - 4; wx += 9) p.rect(wx, 27, 5, 5, p("water_shallow"));
        for (int wx = kW / 2 + 6; wx + 5 <= x0 + w - 3; wx += 9) p.rect(wx, 27, 5, 5, p("water_shallow"));
        if (st.garden) {
            p.ball(x0 - 1, 38, 3, 3, p("leaf"));
            p.ball(x0 + w + 1, 38, 3, 3, p("leaf"));
            p.ball(x0 - 1, 36, 1, 1, p("pink"));
        }
        p.finish(kW, kH);
        s.paste(n, f);
    }
    return s;
}

}  // namespace qm::art
