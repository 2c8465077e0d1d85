#include "tools/art/UiPainter.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "tools/art/Hash.h"
#include "tools/art/Painter.h"

namespace qm::art {

namespace {

constexpr int TOOL_COUNT = 6;  // bare hands, hoe, axe, pickaxe, watering can, fishing rod
constexpr int WHEEL = 96;
constexpr int STAMINA_FRAMES = 21;  // empty, then every 5 % up to full

// A framed box: outline, rim, face and a lit top edge; the skin's panels, buttons and bars.
void frame_box(Painter& p, int x, int y, int w, int h, Rgba rim, Rgba face, Rgba light) {
    p.rect(x + 1, y, w - 2, h, p("outline"));
    p.rect(x, y + 1, w, h - 2, p("outline"));
    p.rect(x + 1, y + 1, w - 2, h - 2, rim);
    p.rect(x + 2, y + 2, w - 4, h - 4, face);
    p.rect(x + 2, y + 2, w - 4, 1, light);
}

// A round touch button of 48 x 48, raised or pressed down; returns where its sign centres.
int touch_button(Painter& p, bool pressed) {
    p.ball(24, pressed ? 25 : 23, 18, 18, pressed ? p("wood") : p("wood_light"));
    p.ellipse(24, 41, 16, 3, p("outline").with_alpha(110));
    return pressed ? 25 : 23;
}

// The sign of an emote on its bubble (16 x 16), raised by `up` on the bounce frame; `f` is the
// bubble's frame (the dots count up with it, the sleeper's letters rock).
void emote_sign(Painter& p, const std::string& name, int up, int f) {
    const double upd = up;
    if (name == "exclamation") {
        p.rect(7, 3 + up, 2, 5, p("red"));
        p.rect(7, 9 + up, 2, 2, p("red"));
    } else if (name == "love") {
        p.ball(6, 6 + up, 2, 2, p("red"));
        p.ball(10, 6 + up, 2, 2, p("red"));
        p.polygon({{3.8, 7 + upd}, {12.2, 7 + upd}, {8, 11 + upd}}, p("red"));
    } else if (name == "sing") {
        p.rect(9, 3 + up, 1, 6, p("violet"));
        p.rect(9, 3 + up, 3, 1, p("violet"));
        p.ball(7.5, 9 + up, 1.8, 1.4, p("violet"));
    } else if (name == "puzzled") {
        p.rect(6, 3 + up, 4, 1, p("blue"));
        p.rect(9, 4 + up, 1, 2, p("blue"));
        p.rect(7, 6 + up, 2, 2, p("blue"));
        p.rect(7, 9 + up, 2, 2, p("blue"));
    } else if (name == "sweat") {
        p.polygon({{8, 3 + upd}, {11, 8 + upd}, {8, 10 + upd}, {5, 8 + upd}}, p("water_shallow"));
        p.pixel(7, 7 + up, p("foam"));
    } else if (name == "idea") {
        p.ball(8, 6 + up, 3, 3, p("yellow"));
        p.rect(7, 9 + up, 3, 2, p("stone"));
    } else if (name == "dot") {
        for (int i = 0; i < 3; ++i)
            if (i <= f) p.rect(4 + i * 3, 7, 2, 2, p("shade"));
    } else if (name == "sun") {
        p.ball(8, 7 + up, 2.5, 2.5, p("yellow"));
        for (int i = 0; i < 8; ++i)
            p.pixel(static_cast<int>(8 + std::cos(i * 0.785 + f * 0.2) * 4.5),
                    static_cast<int>(7 + up + std::sin(i * 0.785 + f * 0.2) * 4), p("orange"));
    } else {
        p.line(4 + f % 2, 5, 7 + f % 2, 5, p("blue"));
        p.line(7 + f % 2, 5, 4 + f % 2, 9, p("blue"));
        p.line(4 + f % 2, 9, 7 + f % 2, 9, p("blue"));
        p.rect(10, 3 + (f % 2), 2, 1, p("blue_light"));
        p.rect(11, 4 + (f % 2), 1, 1, p("blue_light"));
        p.rect(10, 5 + (f % 2), 2, 1, p("blue_light"));
    }
}

}  // namespace

std::vector<Sheet> UiPainter::paint_all() const {
    std::vector<Sheet> out = paint_skin();
    for (auto& s : paint_cursors()) out.push_back(std::move(s));
    for (auto& s : paint_effects()) out.push_back(std::move(s));
    return out;
}

std::vector<Sheet> UiPainter::paint_skin() const {
    std::vector<Sheet> out;
    auto make = [&](const char* path, int fw, int fh, int cols, int rows, const std::function<void(Painter&, int)>& draw,
                    Sheet::Kind kind = Sheet::Kind::Art) {
        Sheet s = Sheet::blank(path, fw, fh, cols, rows, kind);
        for (int n = 0; n < cols * rows; ++n) {
            Image f(fw, fh);
            Painter p(f, palette_);
            draw(p, n);
            s.paste(n, f);
        }
        out.push_back(std::move(s));
    };
    // Panel: a nine-slice of 16-pixel corners, a wooden rim around a cream sheet.
    make("ui/panel.png", 48, 48, 1, 1, [](Painter& p, int) {
        // A wooden frame four pixels deep (lit on top, shaded below) around a paper sheet.
        frame_box(p, 0, 0, 48, 48, p("wood"), p("sand_light"), p("sand_light"));
        p.rect(1, 1, 46, 1, p("wood_light"));
        p.rect(1, 2, 46, 3, p("wood"));
        p.rect(1, 43, 46, 4, p("bark"));
        p.rect(1, 43, 46, 1, p("wood"));
        for (int x : {1, 43}) p.rect(x, 2, 4, 41, p("wood"));
        p.rect(1, 2, 1, 41, p("wood_light"));
        p.rect(46, 2, 1, 41, p("bark"));
        p.rect(5, 5, 38, 38, p("sand_light"));
        p.rect(5, 5, 38, 1, p("bark"));
        p.rect(5, 6, 1, 37, p("bark"));
        p.rect(6, 6, 37, 1, p("cream"));
        for (int x : {2, 44})
            for (int y : {2, 44}) p.rect(x, y, 2, 2, p("yellow"));
    });
    // Inventory slot, 20 x 20: normal and selected.
    make("ui/slot.png", 20, 20, 2, 1, [](Painter& p, int n) {
        frame_box(p, 0, 0, 20, 20, n ? p("yellow") : p("wood_light"), p("sand"), p("sand"));
        p.rect(2, 2, 16, 1, p("wood_light"));
    });
    // The inventory's controls, 16 x 16: 0 the page-up arrow, 1 the page-down arrow, 2 push-all
    // (an arrow into an open chest), 3 and 4 the drop zones of one and of ten, 5 the backpack
    // clock's face, 6 its hour hand and 7 its minute hand (both pointing up from the centre, for
    // the game to turn), 8 the eating ring's track and 9 its fill (shown clockwise from the top).
    make("ui/inventory.png", 16, 16, 10, 1, [](Painter& p, int n) {
        switch (n) {
            case 0:
            case 1: {
                frame_box(p, 1, 1, 14, 14, p("bark"), p("wood_light"), p("sand"));
                const double tip = n == 0 ? 4.5 : 11.5;
                const double base = n == 0 ? 10.5 : 5.5;
                p.polygon({{8, tip}, {12, base}, {4, base}}, p("cream"));
                break;
            }
            case 2:
                frame_box(p, 1, 1, 14, 14, p("bark"), p("wood_light"), p("sand"));
                p.rect(4, 9, 8, 4, p("bark"));
                p.rect(5, 10, 6, 2, p("wood"));
                p.rect(7, 3, 2, 4, p("leaf"));
                p.polygon({{8, 9}, {11, 6}, {5, 6}}, p("leaf"));
                break;
            case 3:
            case 4:
                p.ellipse(8, 8, 7, 7, p("outline"));
                p.ellipse(8, 8, 6, 6, p("sand_light"));
                if (n == 3) {
                    p.rect(7, 4, 2, 8, p("bark"));
                    p.rect(6, 5, 1, 1, p("bark"));
                } else {
                    p.rect(4, 4, 2, 8, p("bark"));
                    p.rect(8, 4, 4, 8, p("bark"));
                    p.rect(9, 5, 2, 6, p("sand_light"));
                }
                break;
            case 5:
                p.ellipse(8, 8, 7.5, 7.5, p("outline"));
                p.ellipse(8, 8, 6.5, 6.5, p("wood"));
                p.ellipse(8, 8, 5.5, 5.5, p("cream"));
                for (int i = 0; i < 12; i += 3) {
                    const double a = i * 3.14159 / 6.0;
                    p.pixel(static_cast<int>(std::lround(7.5 + std::sin(a) * 4.5)),
                            static_cast<int>(std::lround(7.5 - std::cos(a) * 4.5)), p("bark"));
                }
                break;
            case 6: p.rect(7, 5, 2, 3, p("outline")); break;
            case 7: p.rect(7, 3, 1, 5, p("red_dark")); break;
            case 8:
                p.ellipse(8, 8, 7.5, 7.5, p("shade"));
                p.ellipse(8, 8, 5.5, 5.5, Rgba{});
                break;
            default:
                p.ellipse(8, 8, 7, 7, p("grass_light"));
                p.ellipse(8, 8, 5.5, 5.5, Rgba{});
                break;
        }
    });
    // Button, 48 x 16, nine-slice margins 4: normal, hovered, pressed, disabled.
    make("ui/button.png", 48, 16, 1, 4, [](Painter& p, int n) {
        const char* faces[4] = {"wood_light", "sand", "wood", "stone"};
        const int drop = n == 2 ? 1 : 0;
        p.rect(1, 2, 46, 14, p("outline"));
        frame_box(p, 0, drop, 48, 15 - drop, n == 3 ? p("stone_dark") : p("bark"), p(faces[n]),
                  n == 3 ? p("stone_light") : p("cream"));
    });
    // Check box, 16 x 16: off and on.
    make("ui/checkbox.png", 16, 16, 2, 1, [](Painter& p, int n) {
        frame_box(p, 1, 1, 14, 14, p("bark"), p("cream"), p("cream"));
        if (n) {
            p.line(4, 8, 7, 11, p("leaf"), 2);
            p.line(7, 11, 12, 4, p("leaf"), 2);
        }
    });
    make("ui/slider_track.png", 48, 8, 1, 1, [](Painter& p, int) {
        frame_box(p, 0, 1, 48, 6, p("bark"), p("wood"), p("bark"));
    });
    make("ui/slider_knob.png", 8, 12, 1, 1, [](Painter& p, int) {
        frame_box(p, 0, 0, 8, 12, p("bark"), p("yellow"), p("yellow_pale"));
    });
    // Tab, 32 x 16: inactive and active (taller, lit, open at the bottom).
    make("ui/tabs.png", 32, 16, 2, 1, [](Painter& p, int n) {
        const int top = n ? 0 : 3;
        frame_box(p, 0, top, 32, 18 - top, p("wood"), n ? p("sand_light") : p("wood_light"), p("cream"));
    });
    // Stamina ring, 32 x 32: frame 0 the empty ring, frame 1 the full fill (the game shows
    // the part of frame 1 up to the stamina's angle over frame 0).
    make("ui/stamina_ring.png", 32, 32, 2, 1, [](Painter& p, int n) {
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) {
                const double r = std::hypot(x + 0.5 - 16, y + 0.5 - 16);
                if (r > 15.5 || r < 8.5) continue;
                const bool rim = r > 14.5 || r < 9.5;
                if (n == 0) p.pixel(x, y, rim ? p("outline") : p("shade"));
                else if (!rim) p.pixel(x, y, r > 12.5 ? p("grass_light") : p("grass"));
            }
        if (n == 0) p.ball(16, 16, 6, 6, p("yellow"));
    });
    // The player's stamina ring as it fills, 32 x 32: frame k shows k / 20 of the fill,
    // clockwise from the top, over the empty ring.
    make("ui/stamina_circle.png", 32, 32, STAMINA_FRAMES, 1, [](Painter& p, int n) {
        const double reach = 2.0 * M_PI * n / (STAMINA_FRAMES - 1);
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) {
                const double dx = x + 0.5 - 16, dy = y + 0.5 - 16;
                const double r = std::hypot(dx, dy);
                if (r > 15.5 || r < 8.5) continue;
                const bool rim = r > 14.5 || r < 9.5;
                double angle = std::atan2(dx, -dy);
                if (angle < 0) angle += 2.0 * M_PI;
                if (rim) p.pixel(x, y, p("outline"));
                else if (angle < reach) p.pixel(x, y, r > 12.5 ? p("grass_light") : p("grass"));
                else p.pixel(x, y, p("shade"));
            }
        p.ball(16, 16, 6, 6, n == 0 ? p("stone") : p("yellow"));
    });
    // The target marker, 16 x 16: frame 0 four corner brackets around the targeted cell,
    // frame 1 the pin, a small arrow pointing down at its centre.
    make("ui/target.png", 16, 16, 2, 1, [](Painter& p, int n) {
        if (n == 0) {
            for (int cx : {0, 12})
                for (int cy : {0, 12}) {
                    const int hx = cx == 0 ? 0 : 3, vy = cy == 0 ? 0 : 3;
                    p.rect(cx, cy + vy, 4, 1, p("cream"));
                    p.rect(cx + hx, cy, 1, 4, p("cream"));
                }
        } else {
            p.polygon({{4, 3}, {12, 3}, {8, 9}}, p("yellow"));
            p.rect(7, 1, 2, 3, p("yellow"));
            p.line(4, 3, 8, 9, p("orange"));
        }
    });
    // Tool icons, 16 x 16, in the wheel's order: hand, hoe, axe, pickaxe, watering can, rod.
    auto tool = [](Painter& p, int n) {
        const Rgba wood = p("wood"), metal = p("stone_light");
        switch (n - 1) {
            case -1:
                // The bare hand, open.
                p.rect(4, 6, 8, 8, p("sand"));
                for (int i = 0; i < 4; ++i) p.rect(4 + i * 2, 2 + (i == 0 || i == 3 ? 1 : 0), 2, 5, p("sand"));
                p.rect(1, 8, 3, 3, p("sand"));
                p.rect(4, 13, 8, 1, p("wood_light"));
                break;
            case 0:
                p.line(3, 14, 11, 4, wood, 1.5);
                p.polygon({{9, 2}, {15, 4}, {14, 6}, {10, 5}}, metal);
                break;
            case 1:
                p.line(3, 14, 10, 4, wood, 1.5);
                p.polygon({{8, 2}, {14, 3}, {14, 9}, {10, 6}}, metal);
                break;
            case 2:
                p.line(3, 14, 10, 5, wood, 1.5);
                p.line(4, 4, 10, 3, metal, 1.6);
                p.line(10, 3, 14, 8, metal, 1.6);
                break;
            case 3:
                p.rect(3, 6, 8, 7, p("blue_light"));
                p.line(11, 8, 15, 4, p("blue_light"), 1.5);
                p.line(4, 6, 7, 3, p("blue"));
                p.line(7, 3, 10, 6, p("blue"));
                break;
            default:
                p.line(2, 14, 13, 2, wood, 1.2);
                p.line(13, 2, 14, 9, p("cream"));
                p.ball(14, 10, 1.4, 1.4, p("red"));
                p.rect(3, 11, 3, 3, p("stone"));
                break;
        }
        p.finish(16, 16);
    };
    make("ui/tools.png", 16, 16, TOOL_COUNT, 1, tool);
    // The lost tools lying on the island, one picture each (named as the game names them),
    // the same icons as on the wheel.
    const struct {
        const char* path;
        int wheel_frame;
    } lost_tools[] = {{"tools/Hoe.png", 1},     {"tools/Axe.png", 2},         {"tools/Pickaxe.png", 3},
                      {"tools/Watering Can.png", 4}, {"tools/Fishing_Rod.png", 5}};
    for (const auto& lost : lost_tools) {
        make(lost.path, 16, 16, 1, 1, [&tool, &lost](Painter& p, int) { tool(p, lost.wheel_frame); });
    }
    // The circle behind a pickup's count, 10 x 10: a dark disc in the outline plum's rim.
    make("ui/pickup_circle.png", 10, 10, 1, 1, [](Painter& p, int) {
        p.ellipse(5, 5, 5, 5, p("outline"));
        p.ellipse(5, 5, 4, 4, p("shade"));
    });
    // Tool wheel, 96 x 96: frame 0 the wheel with a seat for each of the six tools, frame 1 the
    // highlight of the chosen seat (at the top; the game turns it).
    make("ui/tool_wheel.png", WHEEL, WHEEL, 2, 1, [](Painter& p, int n) {
        const double c = WHEEL / 2.0;
        if (n == 0) {
            p.ellipse(c, c, 46, 46, p("outline"));
            p.ellipse(c, c, 45, 45, p("wood"));
            p.ellipse(c, c, 42, 42, p("sand_light"));
            p.ellipse(c, c, 14, 14, p("wood"));
            p.ellipse(c, c, 12, 12, p("sand"));
            for (int i = 0; i < TOOL_COUNT; ++i) {
                const double a = -1.5708 + i * 6.28318 / TOOL_COUNT;
                p.ellipse(c + std::cos(a) * 29, c + std::sin(a) * 29, 11, 11, p("wood_light"));
                p.ellipse(c + std::cos(a) * 29, c + std::sin(a) * 29, 9, 9, p("cream"));
            }
        } else {
            for (int y = 0; y < WHEEL; ++y)
                for (int x = 0; x < WHEEL; ++x) {
                    const double r = std::hypot(x + 0.5 - c, y + 0.5 - (c - 29));
                    if (r <= 12.5 && r > 10.5) p.pixel(x, y, p("yellow"));
                }
        }
    });
    // The status display's icons, 16 x 16: 0 coin; weather 1 sunny, 2 rain, 3 thunder, 4 fog,
    // 5 heavy rain, 6 wind, 7 falling stars; buffs 8 speed, 9 energy, 10 love, 11 luck; 12 the
    // watering can's drop.
    make("ui/hud_icons.png", 16, 16, 13, 1, [](Painter& p, int n) {
        auto cloud = [&](double y, const char* color) {
            p.ball(6, y, 4, 3, p(color));
            p.ball(10, y - 1, 4, 3.5, p(color));
            p.rect(3, static_cast<int>(y), 11, 3, p(color));
        };
        switch (n) {
            case 0:
                p.ball(8, 8, 6, 6, p("yellow"));
                p.ellipse(8, 8, 3.5, 3.5, p("apricot"));
                p.ellipse(8, 8, 2, 2, p("yellow"));
                break;
            case 1:
                p.ball(8, 8, 4, 4, p("yellow"));
                for (int i = 0; i < 8; ++i)
                    p.pixel(static_cast<int>(8 + std::cos(i * 0.785) * 6.5), static_cast<int>(8 + std::sin(i * 0.785) * 6.5), p("orange"));
                break;
            case 2:
            case 5:
                cloud(6, "stone_light");
                for (int i = 0; i < (n == 5 ? 5 : 3); ++i) p.line(4 + i * 2.5, 11, 3 + i * 2.5, 14, p("water_shallow"));
                break;
            case 3:
                cloud(6, "stone");
                p.polygon({{9, 8}, {5, 12}, {8, 12}, {6, 15}, {11, 10}, {8, 10}}, p("yellow"));
                break;
            case 4:
                for (int y = 4; y < 14; y += 3) p.line(2 + (y % 2), y, 13 - (y % 3), y, p("stone_light"), 1.5);
                break;
            case 6:
                for (int i = 0; i < 3; ++i) {
                    p.line(2, 4 + i * 4, 10 - i, 4 + i * 4, p("foam"));
                    p.line(10 - i, 4 + i * 4, 12 - i, 2 + i * 4, p("foam"));
                }
                break;
            case 7:
                p.line(3, 3, 9, 9, p("yellow_pale"));
                p.polygon({{11, 8}, {12, 10}, {14, 11}, {12, 12}, {11, 14}, {10, 12}, {8, 11}, {10, 10}}, p("yellow"));
                break;
            case 8:  // speed: a winged boot
                p.rect(5, 4, 4, 7, p("wood"));
                p.rect(5, 10, 8, 3, p("wood"));
                p.polygon({{9, 4}, {14, 2}, {13, 6}, {9, 7}}, p("cream"));
                break;
            case 9:  // energy
                p.polygon({{9, 1}, {3, 9}, {7, 9}, {5, 15}, {12, 6}, {8, 6}}, p("yellow"));
                break;
            case 10:  // love
                p.ball(5.5, 6, 3, 3, p("red"));
                p.ball(10.5, 6, 3, 3, p("red"));
                p.polygon({{2.6, 7}, {13.4, 7}, {8, 13.5}}, p("red"));
                break;
            case 11:  // luck
                for (int i = 0; i < 4; ++i) p.ball(8 + std::cos(i * 1.571) * 3, 7 + std::sin(i * 1.571) * 3, 2.5, 2.5, p("grass"));
                p.line(8, 8, 10, 15, p("leaf"));
                break;
            default:
                p.polygon({{8, 2}, {12, 9}, {8, 14}, {4, 9}}, p("water_shallow"));
                p.ball(8, 10, 4, 4, p("water_shallow"));
                p.pixel(6, 9, p("foam"));
                break;
        }
        p.finish(16, 16);
    });
    // The day dial, 48 x 48: 0 the dial, 1 the time arrow pointing up from the centre (the game
    // turns it). The arrow sweeps the top from -70 degrees (0:00) to +50 (24:00), 5 degrees an
    // hour: day (4:00 to 20:00) from -50 to +30, night on either side; below lies the weather.
    make("ui/day_dial.png", 48, 48, 2, 1, [](Painter& p, int n) {
        if (n == 1) {
            p.polygon({{24, 6}, {27, 24}, {24, 27}, {21, 24}}, p("red"));
            p.ball(24, 24, 2.5, 2.5, p("yellow"));
            p.outline(48, 48);
            return;
        }
        constexpr double kRad = 3.14159265358979 / 180.0;
        p.ellipse(24, 24, 22, 22, p("outline"));
        for (int y = 0; y < 48; ++y)
            for (int x = 0; x < 48; ++x) {
                const double dx = x + 0.5 - 24, dy = y + 0.5 - 24;
                const double r = std::hypot(dx, dy);
                if (r > 20.5) continue;
                // Degrees from straight up, clockwise.
                const double a = std::atan2(dx, -dy) / kRad;
                const bool rim = r > 18.5;
                if (a >= -50.0 && a <= 30.0) {
                    p.pixel(x, y, rim ? p("yellow") : p("sand_light"));
                } else if (a >= -70.0 && a <= 50.0) {
                    p.pixel(x, y, rim ? p("blue") : p("water_deep"));
                } else {
                    p.pixel(x, y, rim ? p("stone") : p("stone_light"));
                }
            }
        // The sun at noon (-10 degrees), the moon at 22:00 (+40), stars at 1:00 and 23:00.
        auto at = [](double degrees, double radius) {
            return Painter::Point{24 + std::sin(degrees * kRad) * radius, 24 - std::cos(degrees * kRad) * radius};
        };
        const Painter::Point sun = at(-10.0, 12.0), moon = at(40.0, 13.0);
        p.ball(sun.x, sun.y, 4, 4, p("yellow"));
        p.ball(moon.x, moon.y, 3, 3, p("cream"));
        p.ellipse(moon.x + 1.5, moon.y - 1, 2, 2, p("water_deep"));
        for (double d : {-65.0, 45.0}) {
            const Painter::Point star = at(d, 15.0);
            p.pixel(static_cast<int>(star.x), static_cast<int>(star.y), p("yellow_pale"));
        }
    });
    // The watering can's gauge, 8 x 24: 0 the empty tube, 1 the water filling it (the game
    // shows the part of frame 1 up to the level from the bottom).
    make("ui/water_gauge.png", 8, 24, 2, 1, [](Painter& p, int n) {
        if (n == 0) {
            p.rect(1, 0, 6, 24, p("outline"));
            p.rect(2, 1, 4, 22, p("shade"));
        } else {
            p.rect(2, 1, 4, 22, p("water_shallow"));
            p.rect(2, 1, 1, 22, p("foam_teal"));
        }
    });
    // Touch controls, 48 x 48: 0 the stick's base, 1 its knob, then buttons, each plain and
    // pressed: 2–3 interact (a hand), 4–5 run (a boot), 6–7 the improved action (a star),
    // 8–9 cancel (a cross).
    make("ui/touch_controls.png", 48, 48, 10, 1, [](Painter& p, int n) {
        if (n == 0) {
            p.ellipse(24, 24, 22, 22, p("outline").with_alpha(160));
            p.ellipse(24, 24, 20, 20, p("shade").with_alpha(120));
            return;
        }
        if (n == 1) {
            p.ball(24, 24, 11, 11, p("stone_light"));
            p.outline(48, 48);
            return;
        }
        const int y = touch_button(p, n % 2 == 1);
        switch ((n - 2) / 2) {
            case 0:
                // An open hand: palm, four fingers with gaps, a thumb.
                p.rect(18, y - 2, 12, 10, p("cream"));
                for (int i = 0; i < 4; ++i) p.rect(18 + i * 3, y - 9 + (i == 0 || i == 3 ? 2 : 0), 2, 8, p("cream"));
                p.line(14, y, 18, y + 3, p("cream"), 2.5);
                break;
            case 1:
                // A boot with a speed streak.
                p.rect(21, y - 9, 6, 12, p("cream"));
                p.rect(21, y + 3, 11, 5, p("cream"));
                for (int i = 0; i < 3; ++i) p.line(12, y - 6 + i * 4, 18, y - 6 + i * 4, p("cream"));
                break;
            case 2: {
                std::vector<Painter::Point> star;
                for (int i = 0; i < 10; ++i) {
                    const double r = i % 2 ? 4.5 : 10, a = -1.5708 + i * 0.6283;
                    star.push_back({24 + std::cos(a) * r, y + std::sin(a) * r});
                }
                p.polygon(star, p("yellow"));
                break;
            }
            default:
                p.line(18, y - 6, 30, y + 6, p("red"), 3);
                p.line(30, y - 6, 18, y + 6, p("red"), 3);
                break;
        }
        p.outline(48, 48);
    }, Sheet::Kind::Soft);
    // More touch buttons, 48 x 48, plain and pressed: 0-1 the tool wheel (a wheel of three
    // spokes), 2-3 the backpack.
    make("ui/touch_buttons.png", 48, 48, 4, 1, [](Painter& p, int n) {
        const int y = touch_button(p, n % 2 == 1);
        if (n / 2 == 0) {
            p.ellipse(24, y, 9, 9, p("cream"));
            p.ellipse(24, y, 6, 6, p("wood_light"));
            for (int i = 0; i < 3; ++i) {
                const double a = -1.5708 + i * 2.0944;
                p.line(24, y, 24 + std::cos(a) * 8, y + std::sin(a) * 8, p("cream"), 2);
            }
            p.ball(24, y, 2, 2, p("red"));
        } else {
            p.rect(16, y - 7, 16, 15, p("cream"));
            p.rect(17, y - 11, 14, 6, p("sand_light"));
            p.rect(21, y - 13, 6, 3, p("cream"));
            p.rect(22, y - 4, 4, 3, p("wood"));
        }
        p.outline(48, 48);
    }, Sheet::Kind::Soft);
    // The touch D-pad's arrows, 24 x 24: a column per arrow (up, up-right, right, right-down,
    // down, down-left, left, left-up), row 0 plain, row 1 pressed.
    make("ui/touch_dpad.png", 24, 24, 8, 2, [](Painter& p, int n) {
        const int k = n % 8;
        const bool pressed = n >= 8;
        p.ellipse(12, 12, 10, 10, p("outline").with_alpha(150));
        p.ellipse(12, 12, 9, 9, pressed ? p("wood") : p("wood_light"));
        const double a = -1.5708 + k * 0.7854;
        const double c = std::cos(a), sn = std::sin(a);
        auto turn = [&](double fx, double fy) { return Painter::Point{12 + fx * c - fy * sn, 12 + fx * sn + fy * c}; };
        // Longer than wide, so a turned arrow still reads which way it points.
        p.polygon({turn(7, 0), turn(-3, -4), turn(-3, 4)}, p("cream"));
    }, Sheet::Kind::Soft);
    // Friendship hearts over a character, 16 x 16: 0 empty, 1 half, 2 full.
    make("ui/npc_hearts.png", 16, 16, 3, 1, [](Painter& p, int n) {
        auto heart = [&](Rgba fill) {
            p.ball(5.5, 6, 3, 3, fill);
            p.ball(10.5, 6, 3, 3, fill);
            p.polygon({{2.6, 7}, {13.4, 7}, {8, 13.5}}, fill);
        };
        heart(p("shade"));
        if (n > 0) {
            Image full(16, 16);
            Painter f(full, p.palette());
            f.ball(5.5, 6, 3, 3, p("red"));
            f.ball(10.5, 6, 3, 3, p("red"));
            f.polygon({{2.6, 7}, {13.4, 7}, {8, 13.5}}, p("red"));
            f.pixel(5, 5, p("pink"));
            p.image().blit(full, 0, 0, n == 1 ? 8 : 16, 16, 0, 0);
        }
        p.outline(16, 16);
    });
    // A character's reaction to a gift, 16 x 16: faces 0 (a favourite), 2 (liked), 4 (neutral),
    // 6 (disliked), 8 (hated); the arrows beside them 1 (three up), 3 (two up), 5 (one up),
    // 7 (one down).
    make("ui/reactions.png", 16, 16, 9, 1, [](Painter& p, int n) {
        if (n % 2 == 1) {
            const int count = n == 1 ? 3 : (n == 3 ? 2 : 1);
            const bool down = n == 7;
            for (int i = 0; i < count; ++i) {
                const double x = 8 + (i - (count - 1) / 2.0) * 4.5;
                if (down) p.polygon({{x - 2.5, 6}, {x + 2.5, 6}, {x, 11}}, p("red"));
                else p.polygon({{x - 2.5, 10}, {x + 2.5, 10}, {x, 5}}, p("grass_light"));
            }
            p.outline(16, 16);
            return;
        }
        const char* faces[5] = {"yellow", "yellow", "sand", "blue_light", "red"};
        p.ball(8, 8, 6.5, 6.5, p(faces[n / 2]));
        switch (n / 2) {
            case 0:  // heart eyes
                for (int x : {5, 10}) {
                    p.rect(x, 6, 2, 2, p("red"));
                    p.pixel(x, 5, p("red"));
                    p.pixel(x + 1, 5, p("red"));
                }
                p.line(5, 10, 8, 12, p("outline"));
                p.line(8, 12, 11, 10, p("outline"));
                break;
            case 1:
                p.rect(5, 6, 1, 2, p("outline"));
                p.rect(10, 6, 1, 2, p("outline"));
                p.line(5, 10, 8, 11, p("outline"));
                p.line(8, 11, 11, 10, p("outline"));
                break;
            case 2:
                p.rect(5, 6, 1, 2, p("outline"));
                p.rect(10, 6, 1, 2, p("outline"));
                p.line(5, 11, 10, 11, p("outline"));
                break;
            case 3:
                p.rect(5, 6, 1, 2, p("outline"));
                p.rect(10, 6, 1, 2, p("outline"));
                p.line(5, 12, 8, 10, p("outline"));
                p.line(8, 10, 11, 12, p("outline"));
                break;
            default:
                p.line(4, 5, 6, 7, p("outline"));
                p.line(11, 5, 9, 7, p("outline"));
                p.line(5, 12, 10, 11, p("outline"));
                break;
        }
        p.outline(16, 16);
    });
    // Notice bar, 48 x 16, nine-slice margins 6: a dark ribbon with a gold edge.
    make("ui/notice_bar.png", 48, 16, 1, 1, [](Painter& p, int) {
        frame_box(p, 0, 0, 48, 16, p("yellow"), p("shade"), p("stone_dark"));
    });
    return out;
}

std::vector<Sheet> UiPainter::paint_cursors() const {
    // 16 x 16 cursors, hot spot (8, 8) for the drag hand, (1, 1) for the arrow.
    std::vector<Sheet> out;
    auto cursor = [&](const char* path, int ax, int ay, const std::function<void(Painter&)>& draw) {
        Sheet s = Sheet::blank(path, 16, 16, 1, 1);
        s.anchored(ax, ay);
        Image f(16, 16);
        Painter p(f, palette_);
        draw(p);
        p.outline(16, 16);
        s.paste(0, f);
        out.push_back(std::move(s));
    };
    auto hand = [](Painter& p) {
        p.rect(4, 6, 8, 7, p("cream"));
        for (int i = 0; i < 4; ++i) p.rect(4 + i * 2, 4 - (i % 3 == 0 ? 0 : 1), 2, 3, p("cream"));
        p.rect(2, 8, 2, 3, p("cream"));
        for (int i = 1; i < 4; ++i) p.pixel(4 + i * 2, 6, p("stone_light"));
        p.rect(5, 13, 6, 1, p("stone_light"));
    };
    cursor("Mouse_Drag.png", 8, 8, hand);
    cursor("cursor.png", 1, 1, [](Painter& p) {
        p.polygon({{1, 1}, {1, 13}, {4.5, 10}, {7, 15}, {9, 14}, {6.5, 9}, {11, 9}}, p("cream"));
        p.line(2, 3, 2, 10, p("sand_light"));
    });
    cursor("cursor_can_drop.png", 8, 8, [&](Painter& p) {
        hand(p);
        p.rect(11, 0, 5, 5, p("grass"));
        p.rect(13, 1, 1, 3, p("cream"));
        p.rect(12, 2, 3, 1, p("cream"));
    });
    cursor("cursor_forbidden.png", 8, 8, [&](Painter& p) {
        hand(p);
        p.ellipse(12.5, 3.5, 3.5, 3.5, p("red"));
        p.line(10.5, 1.5, 14.5, 5.5, p("cream"));
    });
    return out;
}

std::vector<Sheet> UiPainter::paint_effects() const {
    std::vector<Sheet> out;
    auto make = [&](const char* path, int size, int frames, const std::function<void(Painter&, int)>& draw) {
        Sheet s = Sheet::blank(path, size, size, frames, 1, Sheet::Kind::Soft);
        for (int n = 0; n < frames; ++n) {
            Image f(size, size);
            Painter p(f, palette_);
            draw(p, n);
            s.paste(n, f);
        }
        out.push_back(std::move(s));
    };
    // Dust: a puff that grows and thins, 8 x 8.
    make("effects/dust.png", 8, 4, [](Painter& p, int n) {
        const double r = 1.5 + n * 0.8;
        p.ball(4, 4.5, r, r * 0.8, p("sand"), p("sand_light"), p("cream"));
        for (int i = 0; i < n * 4; ++i) p.pixel(static_cast<int>(hash3(i, n, 1) % 8), static_cast<int>(hash3(i, n, 2) % 8), {});
    });
    // The watering can's stream: drops falling from the spout onto the cell, 16 x 16.
    make("effects/water_stream.png", 16, 4, [](Painter& p, int n) {
        for (int i = 0; i < 5; ++i) {
            const int x = 5 + static_cast<int>(hash3(i, 7, 1) % 6);
            const int y = (i * 3 + n * 4) % 14 + 1;
            p.rect(x, y, 1, 2, p("water_shallow"));
            p.pixel(x, y, p("foam"));
        }
        if (n >= 2) p.ellipse(8, 14, 3 + (n - 2), 1, p("water_shallow"));
    });
    // Smoke: rising, swelling, breaking up; 16 x 16, six frames.
    make("effects/smoke.png", 16, 6, [](Painter& p, int n) {
        const double r = 2.5 + n * 0.9;
        const double y = 11 - n * 1.2;
        p.ball(8, y, r, r * 0.85, p("stone"), p("stone_light"), p("cream"));
        p.ball(8 - r * 0.7, y + 1.5, r * 0.6, r * 0.5, p("stone"), p("stone_light"), p("cream"));
        p.ball(8 + r * 0.7, y + 1.5, r * 0.6, r * 0.5, p("stone"), p("stone_light"), p("cream"));
        for (int i = 0; i < n * 10; ++i)
            p.pixel(static_cast<int>(hash3(i, n, 3) % 16), static_cast<int>(hash3(i, n, 4) % 16), {});
    });
    // Crush: stone chips flying apart.
    make("effects/crush.png", 16, 4, [](Painter& p, int n) {
        for (int i = 0; i < 6; ++i) {
            const double a = i * 1.047 + 0.3;
            const double d = 2 + n * 1.8;
            const int x = static_cast<int>(8 + std::cos(a) * d), y = static_cast<int>(9 + std::sin(a) * d * 0.8 + n * n * 0.3);
            p.rect(x, y, i % 2 ? 2 : 1, 2, i % 3 ? p("stone") : p("stone_dark"));
            p.pixel(x, y, p("stone_light"));
        }
    });
    // Exclamation over a head: pops in and settles.
    make("effects/exclamation.png", 16, 2, [](Painter& p, int n) {
        p.ball(8, 7 - n, 6, 6, p("yellow"), p("yellow"), p("yellow_pale"));
        p.rect(7, 3 - n, 2, 6, p("red"));
        p.rect(7, 10 - n, 2, 2, p("red"));
        p.outline(16, 16);
    });
    // Hearts rising.
    make("effects/hearts.png", 16, 4, [](Painter& p, int n) {
        const double y = 10 - n * 2, s = 1.0 + (n == 1 ? 0.2 : 0.0);
        p.ball(6, y - 1, 2.3 * s, 2.3 * s, p("red"));
        p.ball(10, y - 1, 2.3 * s, 2.3 * s, p("red"));
        p.polygon({{3.5, y}, {12.5, y}, {8, y + 5 * s}}, p("red"));
        p.pixel(5, static_cast<int>(y - 2), p("pink"));
        p.outline(16, 16);
    });
    // Splash: a ring of drops thrown up and out of the water.
    make("effects/splash.png", 16, 4, [](Painter& p, int n) {
        p.ellipse(8, 12, 3 + n * 1.3, 1.3 + n * 0.4, p("foam"));
        p.ellipse(8, 12, 1.5 + n * 1.3, 0.6 + n * 0.4, {});
        for (int i = 0; i < 5; ++i) {
            const double x = 8 + (i - 2) * (1.5 + n);
            const double y = 10 - (2.5 - std::abs(i - 2)) * (n < 2 ? n + 1 : 4 - n) * 1.2;
            p.rect(static_cast<int>(x), static_cast<int>(y), 1, 2, i % 2 ? p("foam_teal") : p("foam"));
        }
    });
    // Rain drop: falling streak, then the hit on the ground.
    make("effects/rain_drop.png", 8, 4, [](Painter& p, int n) {
        if (n < 2) {
            p.rect(4, 1 + n, 1, 4, p("foam_teal"));
            p.pixel(4, 5 + n, p("foam"));
        } else {
            const int w = n == 2 ? 1 : 3;
            p.pixel(4 - w, 6, p("foam_teal"));
            p.pixel(4 + w, 6, p("foam_teal"));
            p.pixel(4, 5 - (n - 2), p("foam"));
        }
    });
    // A pickup's shadow on the ground, 16 x 16: a flat soft ellipse.
    make("effects/pickup_shadow.png", 16, 1, [](Painter& p, int) {
        p.ellipse(8, 8, 5, 2, p("outline").with_alpha(96));
    });
    // Confetti, 8 x 8: one particle's picture, four bits of paper in four colours at different
    // turns, so a burst of them (the festive consumables' confetti) reads as many-coloured.
    make("effects/confetti.png", 8, 1, [](Painter& p, int) {
        p.rect(0, 1, 2, 1, p("red"));
        p.rect(5, 0, 1, 2, p("yellow"));
        p.rect(2, 5, 1, 2, p("blue_light"));
        p.rect(5, 5, 2, 1, p("grass_light"));
        p.pixel(3, 3, p("pink"));
    });
    // Emote bubbles, 16 x 16, anchor (8, 15) (the bubble's tail, over the head): one row of four
    // frames per emote (pop, full, two bounces of the sign).
    {
        const char* const EMOTES[] = {"exclamation", "love", "sing", "puzzled", "sweat", "idea", "dot", "sun", "sleeping"};
        constexpr int EMOTE_FRAMES = 4;
        const int rows = static_cast<int>(std::size(EMOTES));
        Sheet s = Sheet::blank("effects/emotes.png", 16, 16, EMOTE_FRAMES, rows);
        s.anchored(8, 15);
        for (int e = 0; e < rows; ++e)
            for (int f = 0; f < EMOTE_FRAMES; ++f) {
                Image frame(16, 16);
                Painter p(frame, palette_);
                p.ellipse(8, 7, 7, 6, p("cream"));
                p.polygon({{6, 11}, {10, 11}, {8, 15}}, p("cream"));
                const int up = f == 2 ? -1 : 0;
                emote_sign(p, EMOTES[e], up, f);
                p.outline(16, 16);
                // The pop: the first frame is the bubble still growing.
                s.paste(e * EMOTE_FRAMES + f, f == 0 ? frame.warped(8, 15, 0.7, 0.7) : frame);
            }
        out.push_back(std::move(s));
    }
    // The emote fan's round buttons, 16 x 16: 0-7 the eight emotes' signs in the fan's order
    // (exclamation, love, sing, puzzled, sweat, idea, dot, sun), 8-15 the same focused (a gold
    // ring).
    {
        const char* const SIGNS[] = {"exclamation", "love", "sing", "puzzled", "sweat", "idea", "dot", "sun"};
        constexpr int COUNT = static_cast<int>(std::size(SIGNS));
        Sheet s = Sheet::blank("ui/emote_buttons.png", 16, 16, COUNT * 2, 1);
        for (int n = 0; n < COUNT * 2; ++n) {
            Image frame(16, 16);
            Painter p(frame, palette_);
            const bool focused = n >= COUNT;
            p.ellipse(8, 8, 7.5, 7.5, focused ? p("yellow") : p("outline"));
            p.ellipse(8, 8, 6.5, 6.5, p("cream"));
            emote_sign(p, SIGNS[n % COUNT], 0, 2);
            s.paste(n, frame);
        }
        out.push_back(std::move(s));
    }
    // Particle bits, 8 x 8: 0 leaf, 1 light leaf, 2 wood chip, 3 stone chip, 4 cactus bit,
    // 5 bamboo bit, 6 clod of earth, 7 spark, 8 snowflake, 9 petal.
    make("effects/particles.png", 8, 10, [](Painter& p, int n) {
        switch (n) {
            case 0:
            case 1:
                p.polygon({{1, 6}, {3, 2}, {7, 1}, {5, 5}}, n ? p("grass_light") : p("grass"));
                p.line(1, 6, 5, 3, n ? p("grass") : p("leaf"));
                break;
            case 2: p.rect(2, 3, 4, 2, p("wood_light")); p.rect(2, 5, 4, 1, p("bark")); break;
            case 3: p.lump(4, 4, 2.2, 1.8, 0.2, 3, p("stone_dark"), p("stone"), p("stone_light")); break;
            case 4: p.rect(3, 2, 2, 4, p("leaf")); p.pixel(2, 3, p("cream")); break;
            case 5: p.rect(2, 3, 4, 2, p("grass_light")); p.rect(4, 3, 1, 2, p("leaf")); break;
            case 6: p.ball(4, 4, 2, 1.6, p("soil")); break;
            case 7: p.rect(3, 1, 1, 6, p("yellow_pale")); p.rect(1, 3, 6, 1, p("yellow_pale")); p.pixel(3, 3, p("cream")); break;
            case 8:
                p.line(4, 1, 4, 7, p("cream"));
                p.line(1, 4, 7, 4, p("cream"));
                p.pixel(2, 2, p("foam"));
                p.pixel(6, 6, p("foam"));
                p.pixel(2, 6, p("foam"));
                p.pixel(6, 2, p("foam"));
                break;
            default: p.ball(4, 4, 2, 1.4, p("pink")); p.pixel(3, 3, p("cream")); break;
        }
        p.outline(8, 8);
    });
    // Sprinkler spray, 80 x 80, anchor (40, 40) (the sprinkler's cell centre): the drops over
    // the cells each kind waters: 0 the plain one (its cell and four neighbours), 1 the advanced
    // one (3 x 3), 2 the magic one (5 x 5).
    make("effects/sprinkle.png", 80, 3, [](Painter& p, int n) {
        const int reach = n == 2 ? 2 : 1;
        for (int cy = -reach; cy <= reach; ++cy)
            for (int cx = -reach; cx <= reach; ++cx) {
                if (n == 0 && cx != 0 && cy != 0) continue;
                for (int i = 0; i < 6; ++i) {
                    const int x = 40 + cx * 16 - 6 + static_cast<int>(hash3(i, cx + 5, cy + 9) % 12);
                    const int y = 40 + cy * 16 - 6 + static_cast<int>(hash3(i, cy + 7, cx + 3) % 12);
                    p.rect(x, y, 1, 2, i % 2 ? p("foam") : p("foam_teal"));
                }
            }
    });
    // Star: a twinkle that swells and shrinks.
    make("effects/star.png", 16, 4, [](Painter& p, int n) {
        const double r = n == 2 ? 7 : (n == 1 || n == 3 ? 5 : 3);
        std::vector<Painter::Point> star;
        for (int i = 0; i < 8; ++i) {
            const double d = i % 2 ? r * 0.3 : r, a = -1.5708 + i * 0.7854;
            star.push_back({8 + std::cos(a) * d, 8 + std::sin(a) * d});
        }
        p.polygon(star, p("yellow"));
        p.ellipse(8, 8, 1.2, 1.2, p("yellow_pale"));
    });
    // The lightning bolt's strip, stretched along the bolt (u) and across it (v): a white core
    // in a pale blue glow, flickering a little along its length. Drawn tinted by the bolt.
    {
        Sheet s = Sheet::blank("effects/bolt.png", 32, 8, 1, 1, Sheet::Kind::Soft);
        Image f(32, 8);
        Painter p(f, palette_);
        for (int x = 0; x < 32; ++x) {
            const int wobble = static_cast<int>(hash3(x / 4, 3, 5) % 2);
            p.rect(x, 1 + wobble, 1, 6 - wobble, p("blue_light"));
            p.rect(x, 2 + wobble, 1, 4 - 2 * wobble, p("foam"));
            p.rect(x, 3, 1, 2, p("cream"));
        }
        s.paste(0, f);
        out.push_back(std::move(s));
    }
    // The gift box of pending rewards, 16 x 16: 0 pink with a red ribbon, 1 blue with a yellow one,
    // 2 a plain crate.
    {
        Sheet s = Sheet::blank("objects/giftbox.png", 16, 16, 3, 1, Sheet::Kind::Soft);
        const char* looks[2][3] = {{"red_dark", "pink", "red"}, {"blue", "blue_light", "yellow"}};
        for (int n = 0; n < 2; ++n) {
            Image f(16, 16);
            Painter p(f, palette_);
            p.rect(3, 7, 10, 7, p(looks[n][1]));
            p.rect(3, 12, 10, 2, p(looks[n][0]));
            p.rect(2, 5, 12, 3, p(looks[n][1]));
            p.rect(2, 7, 12, 1, p(looks[n][0]));
            p.rect(7, 5, 2, 9, p(looks[n][2]));
            p.rect(2, 5, 12, 1, p("cream"));
            p.ball(5.5, 3.5, 2, 1.5, p(looks[n][2]));
            p.ball(10.5, 3.5, 2, 1.5, p(looks[n][2]));
            p.rect(7, 3, 2, 2, p(looks[n][2]));
            p.outline(16, 16);
            s.paste(n, f);
        }
        // 2: the plain wooden crate of the things a new house style swept away.
        {
            Image f(16, 16);
            Painter p(f, palette_);
            p.rect(2, 4, 12, 10, p("wood"));
            p.rect(2, 4, 12, 1, p("wood_light"));
            for (int y : {7, 10}) p.rect(2, y, 12, 1, p("bark"));
            for (int x : {2, 12}) p.rect(x, 4, 2, 10, p("wood_light"));
            p.line(4, 12, 11, 5, p("bark"));
            p.finish(16, 16);
            s.paste(2, f);
        }
        out.push_back(std::move(s));
    }
    return out;
}

}  // namespace qm::art
