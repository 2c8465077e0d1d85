#include "tools/art/TradePainter.h"

#include "tools/art/Painter.h"

namespace qm::art {

std::vector<Sheet> TradePainter::paint_all() const {
    std::vector<Sheet> out;
    out.push_back(paint_dresser_slots());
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

}  // namespace qm::art
