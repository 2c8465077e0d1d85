/*
 * Paints the pictures of the opening: the scene sheet, the wide layers of scene 1, three tall
 * scenes and a few small pieces for text and dust. paint_all collects them from the other methods,
 * which compose their pictures from the helpers at the top (sky, sea, hills, person and so on).
 * Helpers draw straight into the picture behind the Painter, so a later call covers an earlier
 * one. Scattered details are placed by hash3 from fixed seeds or by plain arithmetic, with no
 * running random state.
 */
#include "tools/art/OpeningPainter.h"

#include <cmath>
#include <string>

#include "tools/art/Hash.h"
#include "tools/art/Painter.h"

namespace qm::art {

namespace {
constexpr int W = OpeningPainter::kWidth;
constexpr int H = OpeningPainter::kHeight;

// The sky in horizontal bands from the top colour to the bottom one, each border dithered
// over two rows so the bands blend in the pixel style.
void sky(Painter& p, int w, int h, const std::vector<const char*>& bands) {
    // bands must hold at least one colour, since n = 0 would make the index below negative.
    const int n = static_cast<int>(bands.size());
    for (int y = 0; y < h; ++y) {
        const double t = static_cast<double>(y) / h * n;
        int band = static_cast<int>(t);
        if (band >= n) band = n - 1;
        const double frac = t - band;
        for (int x = 0; x < w; ++x) {
            int b = band;
            // The dither covers the last 15 percent of a band, so its height follows the band's:
            // with two bands over 100 rows, frac passes 0.85 at row 43, and rows 43 to 49 are
            // mixed. The last band has no neighbour below and stays plain.
            if (frac > 0.85 && band + 1 < n && ((x + y) % 2 == 0)) b = band + 1;
            p.pixel(x, y, p(bands[static_cast<size_t>(b)]));
        }
    }
}

// The tags 11 and 12 keep the column and the row from being drawn from the same number. w and h
// are divisors and must be above 0. The night scenes pass h = 100, which ends the stars above a
// sea that starts at row 110.
void stars(Painter& p, int w, int h, int seed, int count) {
    for (int i = 0; i < count; ++i) {
        const int x = static_cast<int>(hash3(i, seed, 11) % static_cast<uint32_t>(w));
        const int y = static_cast<int>(hash3(i, seed, 12) % static_cast<uint32_t>(h));
        p.pixel(x, y, p(i % 5 == 0 ? "yellow_pale" : "cream"));
    }
}

// h is the row where the sea ends, not its height: the beach scene passes 120 to stop it at the
// sand.
void sea(Painter& p, int top, int w, int h, const char* deep, const char* mid, const char* foam) {
    p.rect(0, top, w, h - top, p(deep));
    for (int y = top; y < h; y += 4) {
        // The dashes repeat every 9 columns, and four rows further down their start moves one
        // column to the right: row 110 gives 770 % 9 = 5, row 114 gives 798 % 9 = 6.
        for (int x = (y * 7) % 9; x < w; x += 9) p.rect(x, y, 4, 1, p(mid));
    }
    p.rect(0, top, w, 1, p(foam));
}

// The low-sun scenes call this before sea, which then cuts off the part of the disc below the
// water line.
void sun(Painter& p, double x, double y, double r, const char* colour) {
    p.ellipse(x, y, r + 2, r + 2, p("yellow_pale"));
    p.ellipse(x, y, r, r, p(colour));
}

void clouds(Painter& p, int w, int y, int seed, const char* colour) {
    for (int i = 0; i < 5; ++i) {
        const double x = static_cast<double>(hash3(i, seed, 21) % static_cast<uint32_t>(w));
        const double cy = y + static_cast<double>(hash3(i, seed, 22) % 20);
        p.ellipse(x, cy, 18, 5, p(colour));
        p.ellipse(x + 10, cy - 3, 10, 5, p(colour));
    }
}

void hills(Painter& p, int w, int base, int height, int seed, const char* colour) {
    for (int x = 0; x < w; ++x) {
        // The two sines keep wave between -0.7 and 0.7, so a hill takes 0.25 to 0.95 of height.
        // With base 140 and height 40, the tops lie between rows 102 and 130.
        const double wave = std::sin((x + seed * 37) / 23.0) * 0.5 + std::sin((x + seed * 11) / 9.0) * 0.2;
        const int top = base - static_cast<int>(height * (0.6 + wave * 0.5));
        // The extra 200 rows carry the hill down past base; what falls outside the picture is
        // dropped by Image.
        p.rect(x, top, 1, base - top + 200, p(colour));
    }
}

// Grey blocks of the city with lit windows.
void skyline(Painter& p, int w, int base, int seed, const char* wall, const char* shade) {
    // There is no step in the header: the width of the block just drawn decides where the next one
    // starts, and bw + 1 leaves a one-pixel gap. bw is at least 12, so the loop ends.
    for (int x = 0; x < w;) {
        const int bw = 12 + static_cast<int>(hash3(x, seed, 31) % 18);
        const int bh = 20 + static_cast<int>(hash3(x, seed, 32) % 60);
        p.rect(x, base - bh, bw, bh + 200, p(wall));
        p.rect(x + bw - 2, base - bh, 2, bh + 200, p(shade));
        for (int wy = base - bh + 4; wy < base - 4; wy += 6) {
            // Stops 4 short of the block's right side so that a window 2 pixels wide stays off the
            // shaded strip. The hash of the position lights about one window in three.
            for (int wx = x + 2; wx < x + bw - 4; wx += 5) {
                if (hash3(wx, wy, seed) % 3 == 0) p.rect(wx, wy, 2, 3, p("yellow"));
            }
        }
        x += bw + 1;
    }
}

// x is the middle and y the first row below the feet. The figure is 18 pixels tall, so y = 160
// covers rows 142 to 159.
void person(Painter& p, int x, int y, const char* coat) {
    p.ellipse(x, y - 14, 3, 3, p("apricot"));
    p.rect(x - 2, y - 18, 5, 2, p("bark_dark"));
    p.rect(x - 3, y - 11, 7, 8, p(coat));
    p.rect(x - 3, y - 3, 3, 3, p("outline"));
    p.rect(x + 1, y - 3, 3, 3, p("outline"));
}

// (x, y) is the middle of the deck line; the hull hangs 6 rows below it and the mast rises twice
// the size above. Size 14 gives a hull 28 wide and a mast of 28. The casts are needed because C++
// braces refuse to turn an int variable into a double.
void boat(Painter& p, int x, int y, int size) {
    p.polygon({{double(x - size), double(y)}, {double(x + size), double(y)}, {double(x + size - 4), double(y + 6)},
               {double(x - size + 4), double(y + 6)}},
              p("bark"));
    p.rect(x - size, y, size * 2, 1, p("wood_light"));
    p.rect(x, y - size * 2, 1, size * 2, p("bark_dark"));
    p.polygon({{double(x + 1), double(y - size * 2)}, {double(x + 1 + size), double(y - 3)}, {double(x + 1), double(y - 3)}},
              p("cream"));
}

// The sand ellipse is centred on base, so it reaches half / 3 below that row. It has to come after
// sea, or the water covers that part.
void island(Painter& p, int cx, int base, int half, const char* land) {
    p.ellipse(cx, base, half, half / 3.0, p("sand"));
    p.ellipse(cx, base - 3, half * 0.8, half / 3.5, p(land));
    p.ellipse(cx - half / 3.0, base - 8, half / 3.0, half / 5.0, p("leaf_dark"));
}

void palm(Painter& p, int x, int base, int height) {
    p.line(x, base, x + 3, base - height, p("bark"), 2.0);
    for (int i = 0; i < 5; ++i) {
        // The fronds run from -2.6 to -0.4 radians. The 5 added in the next line lets the
        // outermost ones droop 2 to 3 rows below the crown, while the middle one ends 1 row above
        // it.
        const double a = -2.6 + i * 0.55;
        p.line(x + 3, base - height, x + 3 + std::cos(a) * 12, base - height + std::sin(a) * 6 + 5, p("leaf"), 2.0);
    }
}

// base is the ground row and w sets the height too: walls of w / 2 and the ridge at w. The door
// stays 10 tall, so w has to be at least 20 for it to fit under the eaves.
void house(Painter& p, int x, int base, int w) {
    p.rect(x, base - w / 2, w, w / 2, p("wood"));
    p.polygon({{double(x - 3), double(base - w / 2)}, {double(x + w / 2), double(base - w)}, {double(x + w + 3), double(base - w / 2)}},
              p("red_dark"));
    p.rect(x + w / 2 - 3, base - 10, 6, 10, p("bark_dark"));
    p.rect(x + 4, base - w / 2 + 4, 6, 5, p("yellow_pale"));
}

void letter(Painter& p, int x, int y, int w, int h, bool open) {
    p.rect(x, y, w, h, p("cream"));
    p.rect(x, y + h - 1, w, 1, p("stone"));
    if (open) {
        for (int ly = y + 8; ly < y + h - 6; ly += 6) p.rect(x + 8, ly, w - 16 - (ly % 3) * 6, 1, p("stone_dark"));
    } else {
        p.line(x, y, x + w / 2.0, y + h / 2.0, p("stone"));
        p.line(x + w, y, x + w / 2.0, y + h / 2.0, p("stone"));
        p.ellipse(x + w / 2.0, y + h / 2.0, 3, 3, p("red"));
    }
}

void rain(Painter& p, int w, int h, int seed) {
    for (int i = 0; i < 120; ++i) {
        const int x = static_cast<int>(hash3(i, seed, 41) % static_cast<uint32_t>(w));
        const int y = static_cast<int>(hash3(i, seed, 42) % static_cast<uint32_t>(h));
        p.line(x, y, x - 2, y + 6, p("blue_light"));
    }
}

// x, y, w and h describe the opening and the frame goes around it, so only the middle bar covers
// the view. It belongs after the view is painted. Scene 2 passes (20, 16, 280, 140), which puts
// the sides at columns 16 to 19 and 300 to 303.
void window_frame(Painter& p, int x, int y, int w, int h) {
    p.rect(x - 4, y - 4, w + 8, 4, p("bark"));
    p.rect(x - 4, y + h, w + 8, 6, p("wood"));
    p.rect(x - 4, y, 4, h, p("bark"));
    p.rect(x + w, y, 4, h, p("bark"));
    p.rect(x + w / 2 - 1, y, 2, h, p("bark"));
}

void gull(Painter& p, int x, int y) {
    p.line(x - 4, y - 2, x, y, p("cream"));
    p.line(x, y, x + 4, y - 2, p("cream"));
}

// As in sea, h is the row where the area ends. The light specks stay within the first 3 rows of
// sand.
void shoreline(Painter& p, int top, int w, int h) {
    p.rect(0, top, w, h - top, p("sand"));
    for (int x = 0; x < w; x += 3) p.rect(x, top + static_cast<int>(hash3(x, top, 51) % 3), 2, 1, p("sand_light"));
}
}  // namespace

std::vector<Sheet> OpeningPainter::paint_all() const {
    std::vector<Sheet> out;
    out.push_back(paint_scenes());
    // The loop keeps the returned vector alive, so its sheets can be moved out instead of copied.
    for (Sheet& s : paint_parallax()) out.push_back(std::move(s));
    out.push_back(paint_tall(7, 568));
    out.push_back(paint_tall(9, 575));
    out.push_back(paint_tall(13, 350));
    out.push_back(paint_box());
    out.push_back(paint_arrow());
    out.push_back(paint_building_dust());
    return out;
}

Sheet OpeningPainter::paint_scenes() const {
    Sheet s = Sheet::blank("opening/scenes.png", W, H, kColumns, kRows);
    // Scenes count from 1 and frames from 0. The grid needs at least kScenes cells.
    for (int n = 1; n <= kScenes; ++n) s.paste(n - 1, paint_scene(n));
    return s;
}

Image OpeningPainter::paint_scene(int n) const {
    Image img(W, H);
    Painter p(img, palette_);
    switch (n) {
        case 1:  // the city's dusk sky behind the four layers
            // Only the sky is painted here: mountains, clouds, city and street lamps are separate
            // sheets from paint_parallax.
            sky(p, W, H, {"blue", "violet", "red_dark", "orange"});
            break;
        case 2:  // rain on the office window
            sky(p, W, H, {"stone_dark", "stone", "stone_dark"});
            skyline(p, W, 150, 2, "stone", "stone_dark");
            rain(p, W, H, 2);
            window_frame(p, 20, 16, 280, 140);
            break;
        case 3:  // the desk under its lamp, papers piled up
            p.rect(0, 0, W, H, p("shade"));
            p.rect(0, 120, W, 60, p("bark"));
            p.rect(0, 120, W, 2, p("wood"));
            // The papers are 5 high and 5 rows apart, so they touch; the stack climbs from row 100
            // to row 75 and shifts 4 columns per sheet.
            for (int i = 0; i < 6; ++i) p.rect(60 + i * 4, 100 - i * 5, 60, 5, p(i % 2 ? "cream" : "stone_light"));
            p.rect(220, 70, 4, 50, p("stone_dark"));
            p.polygon({{200, 70}, {244, 70}, {232, 50}, {212, 50}}, p("yellow"));
            p.ellipse(160, 40, 18, 18, p("stone_light"));
            p.line(160, 40, 160, 28, p("outline"));
            p.line(160, 40, 170, 40, p("outline"));
            break;
        case 4:  // the door with a letter on the mat
            p.rect(0, 0, W, H, p("bark_dark"));
            p.rect(110, 20, 100, 150, p("wood"));
            p.rect(110, 20, 100, 3, p("wood_light"));
            p.ellipse(196, 100, 3, 3, p("yellow"));
            p.rect(0, 160, W, 20, p("red_dark"));
            letter(p, 140, 150, 40, 20, false);
            break;
        case 5:  // the letter in a hand
            p.rect(0, 0, W, H, p("shade"));
            letter(p, 90, 40, 140, 90, false);
            // Painted over the letter's lower left corner, (90, 130), so the hand seems to hold
            // it.
            p.ellipse(90, 130, 20, 12, p("apricot"));
            break;
        case 6:  // the open letter
            p.rect(0, 0, W, H, p("wood"));
            letter(p, 70, 15, 180, 150, true);
            p.ellipse(220, 140, 6, 6, p("pink"));
            break;
        case 8:  // the suitcase packed on the bed
            p.rect(0, 0, W, H, p("stone_dark"));
            p.rect(0, 110, W, 70, p("blue_light"));
            p.rect(90, 70, 140, 60, p("bark"));
            p.rect(90, 70, 140, 4, p("wood_light"));
            p.rect(150, 60, 20, 10, p("bark_dark"));
            p.rect(120, 90, 16, 20, p("yellow"));
            break;
        case 10:  // fields slide past the train window
            sky(p, W, H, {"blue_light", "foam"});
            hills(p, W, 120, 30, 3, "grass");
            p.rect(0, 130, W, 50, p("grass_light"));
            for (int x = 0; x < W; x += 40) p.rect(x, 120, 2, 12, p("bark"));
            window_frame(p, 10, 10, 300, 150);
            break;
        case 11:  // the harbour at the end of the line
            sky(p, W, H, {"blue_light", "foam_teal"});
            sea(p, 110, W, H, "water", "water_shallow", "foam");
            p.rect(0, 100, 140, 20, p("wood"));
            for (int x = 10; x < 140; x += 24) p.rect(x, 110, 3, 30, p("bark"));
            boat(p, 200, 120, 14);
            boat(p, 270, 126, 10);
            break;
        case 12:  // a ticket booth
            sky(p, W, H, {"blue_light", "foam"});
            p.rect(100, 50, 120, 110, p("red"));
            p.rect(120, 70, 80, 40, p("foam"));
            person(p, 160, 110, "blue");
            p.rect(0, 160, W, 20, p("stone"));
            break;
        case 14:  // the sea all round
            sky(p, W, H, {"blue", "blue_light", "foam"});
            sea(p, 100, W, H, "water_deep", "water", "foam_teal");
            boat(p, 160, 110, 12);
            break;
        case 15:  // gulls over the waves
            sky(p, W, H, {"blue_light", "foam"});
            sea(p, 120, W, H, "water", "water_shallow", "foam");
            // The remainder makes the heights jump about: rows 40, 57, 74, 51, 68 and 45.
            for (int i = 0; i < 6; ++i) gull(p, 40 + i * 45, 40 + (i * 17) % 40);
            break;
        case 16:  // the sun low over the sea
            sky(p, W, H, {"violet", "orange", "apricot"});
            // Centre row 100 with radius 20 reaches down to row 120, and the sea from row 104
            // hides the lower part, leaving a setting sun.
            sun(p, 160, 100, 20, "orange");
            sea(p, 104, W, H, "water", "violet", "apricot");
            boat(p, 90, 112, 10);
            break;
        case 17:  // the night sea
            sky(p, W, H, {"outline", "water_deep"});
            stars(p, W, 100, 17, 60);
            sea(p, 110, W, H, "water_deep", "water", "blue");
            break;
        case 18:  // a star falls towards the horizon
            sky(p, W, H, {"outline", "water_deep", "blue"});
            stars(p, W, 100, 18, 50);
            p.line(220, 20, 120, 90, p("yellow_pale"), 2.0);
            p.ellipse(120, 90, 4, 4, p("yellow"));
            sea(p, 110, W, H, "water_deep", "water", "blue");
            break;
        case 19:  // dawn
            sky(p, W, H, {"blue", "pink", "apricot", "yellow_pale"});
            sun(p, 250, 112, 14, "yellow");
            sea(p, 112, W, H, "water", "pink", "yellow_pale");
            break;
        case 20:  // a green shape on the horizon
            sky(p, W, H, {"blue_light", "foam", "yellow_pale"});
            sea(p, 110, W, H, "water", "water_shallow", "foam");
            island(p, 220, 110, 40, "grass");
            boat(p, 80, 126, 12);
            break;
        case 21:  // the island close, its palms
            sky(p, W, H, {"blue_light", "foam"});
            sea(p, 120, W, H, "water_shallow", "foam_teal", "foam");
            island(p, 160, 122, 110, "grass");
            palm(p, 120, 110, 30);
            palm(p, 200, 112, 26);
            break;
        case 22:  // the old farmhouse on the hill
            sky(p, W, H, {"blue_light", "foam"});
            hills(p, W, 140, 40, 22, "grass");
            p.rect(0, 140, W, 40, p("leaf"));
            house(p, 140, 110, 40);
            break;
        case 23:  // the overgrown fields
            p.rect(0, 0, W, H, p("leaf"));
            for (int i = 0; i < 200; ++i) {
                const int x = static_cast<int>(hash3(i, 23, 1) % W);
                const int y = static_cast<int>(hash3(i, 23, 2) % H);
                p.line(x, y, x + 1, y - 5, p(i % 3 ? "grass_light" : "leaf_dark"));
            }
            for (int y = 30; y < H; y += 40) p.rect(0, y, W, 3, p("soil"));
            p.rect(40, 60, 30, 30, p("stone"));
            break;
        case 24:  // something big sleeps in the dark under the house
            p.rect(0, 0, W, H, p("outline"));
            p.rect(110, 60, 100, 80, p("shade"));
            p.rect(130, 40, 20, 30, p("shade"));
            p.ellipse(160, 100, 14, 14, p("stone_dark"));
            p.ellipse(160, 100, 6, 6, p("yellow"));
            break;
        case 25:  // the beach
            sky(p, W, H, {"blue_light", "foam"});
            sea(p, 80, W, 120, "water", "water_shallow", "foam");
            shoreline(p, 120, W, H);
            break;
        case 26:  // waves on the sand
            shoreline(p, 0, W, H);
            for (int i = 0; i < 3; ++i) p.ellipse(160, 20 + i * 8, 200 - i * 30, 12, p(i == 0 ? "water_shallow" : "foam"));
            break;
        case 27:  // footprints
            shoreline(p, 0, W, H);
            for (int i = 0; i < 8; ++i) p.ellipse(60 + i * 28, 150 - i * 16 + (i % 2) * 6, 4, 6, p("sand"));
            // The same positions as the loop above with radii one smaller, which leaves a rim of
            // lighter sand, so the two formulas must stay alike. Odd steps are pushed 6 rows down,
            // which sets left and right feet apart.
            for (int i = 0; i < 8; ++i) p.ellipse(60 + i * 28, 150 - i * 16 + (i % 2) * 6, 3, 5, p("soil"));
            break;
        case 28:  // a crab says hello
            shoreline(p, 0, W, H);
            p.ellipse(160, 110, 24, 14, p("red"));
            p.ellipse(130, 96, 8, 6, p("red"));
            p.ellipse(190, 96, 8, 6, p("red"));
            p.ellipse(152, 96, 3, 3, p("cream"));
            p.ellipse(168, 96, 3, 3, p("cream"));
            p.pixel(152, 96, p("outline"));
            p.pixel(168, 96, p("outline"));
            break;
        case 29:  // the sky clears
            sky(p, W, H, {"blue", "blue_light", "foam"});
            clouds(p, W, 40, 29, "cream");
            sun(p, 60, 40, 16, "yellow");
            break;
        case 30:  // the player looks over the island
            sky(p, W, H, {"blue_light", "foam"});
            hills(p, W, 130, 30, 30, "grass");
            p.rect(0, 130, W, 50, p("sand"));
            person(p, 160, 160, "red");
            break;
        case 31:  // tools waiting in the sand
            shoreline(p, 0, W, H);
            p.line(100, 140, 140, 60, p("bark"), 3.0);
            p.rect(130, 52, 24, 8, p("stone"));
            p.line(200, 150, 180, 70, p("bark"), 3.0);
            p.polygon({{170, 70}, {192, 70}, {186, 56}}, p("stone_light"));
            break;
        case 32:  // the sun over the island
            sky(p, W, H, {"blue_light", "foam", "yellow_pale"});
            sun(p, 160, 50, 22, "yellow");
            sea(p, 130, W, H, "water", "water_shallow", "foam");
            island(p, 160, 132, 120, "grass");
            palm(p, 100, 120, 30);
            house(p, 170, 120, 24);
            break;
        case 33:  // landing at home
            sky(p, W, H, {"blue_light", "foam"});
            sea(p, 100, W, H, "water_shallow", "foam_teal", "foam");
            shoreline(p, 130, W, H);
            boat(p, 100, 120, 16);
            person(p, 180, 160, "red");
            house(p, 240, 120, 30);
            break;
        // Reached by 7, 9 and 13, which have no case above; their full pictures are the sheets
        // from paint_tall.
        default: {  // the tall scenes keep a small look of their own here
            sky(p, W, H, {"blue", "blue_light"});
            break;
        }
    }
    return img;
}

std::vector<Sheet> OpeningPainter::paint_parallax() const {
    std::vector<Sheet> out;
    constexpr int kWide = 480;
    {
        Sheet s = Sheet::blank("opening/scene1_mountains.png", kWide, 120);
        // The Painter draws into s.image, so the painting has to be done before s is moved into
        // the list.
        Painter p(s.image, palette_);
        hills(p, kWide, 120, 70, 1, "stone_dark");
        hills(p, kWide, 120, 40, 5, "shade");
        out.push_back(std::move(s));
    }
    {
        Sheet s = Sheet::blank("opening/scene1_clouds.png", kWide, 80);
        Painter p(s.image, palette_);
        clouds(p, kWide, 20, 1, "pink");
        clouds(p, kWide, 40, 2, "apricot");
        out.push_back(std::move(s));
    }
    {
        Sheet s = Sheet::blank("opening/scene1_city.png", kWide, 100);
        Painter p(s.image, palette_);
        skyline(p, kWide, 100, 1, "stone_dark", "shade");
        out.push_back(std::move(s));
    }
    {
        Sheet s = Sheet::blank("opening/scene1_front.png", kWide, 50);
        Painter p(s.image, palette_);
        p.rect(0, 20, kWide, 30, p("outline"));
        // 480 / 60 gives 8 whole lamp spacings, so the pattern carries on evenly if the sheet's
        // two ends are joined.
        for (int x = 0; x < kWide; x += 60) {
            p.rect(x + 20, 0, 3, 22, p("outline"));
            p.ellipse(x + 21, 2, 5, 3, p("yellow"));
        }
        out.push_back(std::move(s));
    }
    return out;
}

// n selects the picture: 7 and 9 have branches, and any other number gets the mast. Parts near the
// bottom are placed by subtracting from height and so follow it, while those near the top are
// fixed.
Sheet OpeningPainter::paint_tall(int n, int height) const {
    Sheet s = Sheet::blank("opening/scene" + std::to_string(n) + ".png", W, height);
    Painter p(s.image, palette_);
    if (n == 7) {  // a map slides down out of the letter: the sea, and the island inked on it
        p.rect(0, 0, W, height, p("wood"));
        p.rect(30, 10, W - 60, height - 20, p("sand_light"));
        for (int y = 30; y < height - 30; y += 12) {
            // As y goes 30, 42, 54, y % 24 is 6, 18, 6, so the rows of dashes are staggered by
            // half their spacing of 24.
            for (int x = 40 + (y % 24); x < W - 40; x += 24) p.line(x, y, x + 8, y + 2, p("water_shallow"));
        }
        island(p, 160, height - 120, 70, "grass");
        p.line(150, height - 200, 170, height - 180, p("red"), 2.0);
        p.line(170, height - 200, 150, height - 180, p("red"), 2.0);
    } else if (n == 9) {  // from the rooftops down to the station platform
        sky(p, W, height, {"blue", "blue_light", "foam", "stone_light"});
        skyline(p, W, height - 200, 9, "stone", "stone_dark");
        // Has to follow skyline, whose blocks run 200 rows below their base.
        p.rect(0, height - 200, W, 200, p("stone_dark"));
        p.rect(0, height - 90, W, 10, p("stone_light"));
        // With height 575 the train fills rows 425 to 484 and the platform edge begins at row 485,
        // so it stands there without a gap.
        p.rect(20, height - 150, 280, 60, p("red"));
        for (int x = 30; x < 290; x += 30) p.rect(x, height - 140, 20, 20, p("foam"));
        person(p, 160, height - 30, "red");
    } else {  // the little boat's mast, from its flag down to the water
        sky(p, W, height, {"blue_light", "foam"});
        // The mast stops at height - 100, the deck line given to boat below.
        p.rect(158, 20, 4, height - 120, p("bark_dark"));
        p.polygon({{162, 24}, {200, 34}, {162, 44}}, p("red"));
        p.polygon({{162, 60}, {250, height - 130.0}, {162, height - 130.0}}, p("cream"));
        boat(p, 160, height - 100, 60);
        sea(p, height - 80, W, height, "water", "water_shallow", "foam");
    }
    return s;
}

Sheet OpeningPainter::paint_box() const {
    // A cream card with a plum rim and a warm inner line, stretched under the text.
    Sheet s = Sheet::blank("opening/box.png", 240, 40);
    Painter p(s.image, palette_);
    // Two overlapping rectangles, one narrower and one shorter, leave the four corner pixels empty
    // and so round the card. The cream inset of 2 makes the rim.
    p.rect(1, 0, 238, 40, p("outline"));
    p.rect(0, 1, 240, 38, p("outline"));
    p.rect(2, 2, 236, 36, p("cream"));
    p.rect(4, 4, 232, 1, p("apricot"));
    p.rect(4, 35, 232, 1, p("apricot"));
    return s;
}

Sheet OpeningPainter::paint_arrow() const {
    Sheet s = Sheet::blank("opening/arrow.png", 8, 8);
    Painter p(s.image, palette_);
    p.polygon({{0, 1}, {8, 1}, {4, 7}}, p("orange"));
    p.finish(8, 8);
    return s;
}

Sheet OpeningPainter::paint_building_dust() const {
    Sheet s = Sheet::blank("effects/building.png", 4, 4);
    Painter p(s.image, palette_);
    p.rect(1, 0, 2, 4, p("sand_light"));
    // The upright and the lying bar cross, leaving the corners of the 4 x 4 picture empty for a
    // round speck.
    p.rect(0, 1, 4, 2, p("sand_light"));
    p.pixel(1, 1, p("cream"));
    return s;
}

}  // namespace qm::art
