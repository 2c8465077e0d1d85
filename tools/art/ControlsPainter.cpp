#include "tools/art/ControlsPainter.h"

#include <cmath>
#include <functional>
#include <numbers>
#include <string>

#include "tools/art/Painter.h"

namespace qm::art {

namespace {
constexpr int kRemapWidth = 32;
constexpr int kRemapHeight = 16;
constexpr int kRing = 64;
constexpr int kHint = 48;
constexpr int kIcon = 32;
}  // namespace

std::vector<Sheet> ControlsPainter::paint_all() const {
    std::vector<Sheet> out;
    auto paint = [&](const std::string& name, int w, int h, Sheet::Kind kind, const std::function<void(Painter&)>& draw) {
        Sheet s = Sheet::blank("ui/controls/" + name, w, h, 1, 1, kind);
        s.anchored(0, 0);
        Painter p(s.image, palette_);
        draw(p);
        out.push_back(std::move(s));
    };
    // The remap tab under a glyph: a pencil on a cream tab; focused, a gold rim round it.
    for (bool focused : {false, true}) {
        paint(focused ? "remap_button_focused.png" : "remap_button.png", kRemapWidth, kRemapHeight, Sheet::Kind::Art,
              [focused](Painter& p) {
                  p.rect(2, 2, kRemapWidth - 4, kRemapHeight - 4, focused ? p("yellow") : p("stone"));
                  p.rect(4, 4, kRemapWidth - 8, kRemapHeight - 8, p("cream"));
                  p.line(10, 11, 21, 5, p("wood"), 2.0);
                  p.line(20, 5, 22, 4, p("pink"), 2.0);
                  p.pixel(9, 11, p("shade"));
                  p.outline(kRemapWidth, kRemapHeight);
              });
    }
    // The skip ring: its dark track and the cream fill the progress reveals clockwise.
    auto ring = [](Painter& p, Rgba c) {
        const double centre = kRing / 2.0 - 0.5;
        for (int y = 0; y < kRing; ++y) {
            for (int x = 0; x < kRing; ++x) {
                const double d = std::hypot(x - centre, y - centre);
                if (d >= 24.0 && d <= 30.0) p.pixel(x, y, c);
            }
        }
    };
    paint("skip_ring_back.png", kRing, kRing, Sheet::Kind::Art, [&ring](Painter& p) { ring(p, p("shade")); });
    paint("skip_ring.png", kRing, kRing, Sheet::Kind::Art, [&ring](Painter& p) { ring(p, p("cream")); });
    // The round button a HUD hint's glyph sits on.
    paint("hint_button.png", kHint, kHint, Sheet::Kind::Art, [](Painter& p) {
        p.ball(kHint / 2.0, kHint / 2.0, 21, 21, p("stone_dark"));
        p.ball(kHint / 2.0, kHint / 2.0 - 1, 19, 19, p("shade"));
        p.outline(kHint, kHint);
    });
    paint("icon_check.png", kIcon, kIcon, Sheet::Kind::Art, [](Painter& p) {
        p.line(7, 17, 13, 23, p("grass_light"), 4.0);
        p.line(13, 23, 25, 9, p("grass_light"), 4.0);
        p.outline(kIcon, kIcon);
    });
    // A gamepad: the body, the cross on the left, two buttons on the right.
    paint("icon_controls.png", kIcon, kIcon, Sheet::Kind::Art, [](Painter& p) {
        p.rect(5, 11, 22, 12, p("cream"));
        p.ball(7, 19, 5, 6, p("cream"));
        p.ball(25, 19, 5, 6, p("cream"));
        p.rect(9, 16, 6, 2, p("shade"));
        p.rect(11, 14, 2, 6, p("shade"));
        p.ball(21, 15, 1.6, 1.6, p("red"));
        p.ball(24, 18, 1.6, 1.6, p("blue"));
        p.outline(kIcon, kIcon);
    });
    return out;
}

}  // namespace qm::art
