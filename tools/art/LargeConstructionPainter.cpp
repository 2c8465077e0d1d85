/*
 * Draws the larger constructions from simple shapes at fixed pixel positions. paint compares the
 * id with a chain of known ones; three looks shared by several ids go to the helpers lamp_post,
 * scarecrow and parasol, and the rest are drawn in their own branch. Shapes are laid back to
 * front, so their order is part of the picture. A matching branch ends in the shared finish call,
 * while an unknown id returns false before anything is drawn.
 */
#include "tools/art/LargeConstructionPainter.h"

#include <cmath>

namespace qm::art {

namespace {

// Only the pole and the foot follow h; the lamp head stays at the top. With h = 32 the pole fills
// rows 8 to 29 and the foot rows 29 to 31, so they overlap by one row and no gap shows.
void lamp_post(Painter& p, bool curved, int h) {
    p.rect(7, 8, 2, h - 10, p("shade"));
    p.rect(5, h - 3, 6, 3, p("stone_dark"));
    if (curved) {
        p.line(8, 8, 12, 5, p("shade"), 1.5);
        p.line(12, 5, 13, 8, p("shade"));
        p.ball(13, 10, 2.5, 2.5, p("yellow"), p("yellow_pale"), p("cream"));
    } else {
        p.rect(4, 2, 8, 2, p("shade"));
        p.rect(5, 4, 6, 5, p("yellow_pale"));
        p.rect(7, 4, 2, 5, p("cream"));
        p.rect(4, 9, 8, 1, p("shade"));
    }
}

// Both scarecrows share one body and differ in colours and face. The post and arms come first so
// that the shirt and head cover them, and the hat follows the head to hide its top.
void scarecrow(Painter& p, bool spooky) {
    p.rect(7, 12, 2, 19, p("wood"));
    p.rect(1, 14, 14, 2, p("wood"));
    p.rect(4, 13, 8, 9, spooky ? p("violet") : p("red"));
    p.rect(4, 21, 8, 1, spooky ? p("shade") : p("red_dark"));
    p.ball(8, 9, 4, 4, spooky ? p("orange") : p("sand"));
    if (spooky) {
        p.polygon({{6, 8}, {7, 7}, {7, 9}}, p("outline"));
        p.polygon({{10, 8}, {9, 7}, {9, 9}}, p("outline"));
        p.line(6, 11, 10, 11, p("outline"));
    } else {
        p.pixel(6, 9, p("outline"));
        p.pixel(10, 9, p("outline"));
    }
    p.polygon({{2, 6}, {14, 6}, {11, 4}, {5, 4}}, spooky ? p("shade") : p("wood_light"));
    p.rect(5, 1, 6, 4, spooky ? p("shade") : p("wood_light"));
    for (int x : {2, 13}) p.line(x, 16, x - 1, 18, p("yellow"));
}

void parasol(Painter& p, const char* color, bool frog) {
    p.rect(7, 10, 2, 21, p("wood_light"));
    p.rect(5, 29, 6, 2, p("wood"));
    p.polygon({{0, 12}, {8, 2}, {16, 12}}, p(color));
    // The ribs run from the tip to columns 2, 6, 10 and 14 of the hem. The scallops of the next
    // loop are centred on the same columns and cover the rib ends, so the two steps of 4 belong
    // together.
    for (int x = 2; x < 15; x += 4) p.line(8, 2, x, 12, p.palette().lighter(p(color)));
    for (int x = 0; x < 16; x += 4) p.ball(x + 2, 12, 2, 1.2, p(color));
    if (frog) {
        p.ball(5, 6, 1.6, 1.6, p("cream"));
        p.ball(11, 6, 1.6, 1.6, p("cream"));
        p.pixel(5, 6, p("outline"));
        p.pixel(11, 6, p("outline"));
    }
}

}  // namespace

// The positions in the branches are fixed, so passing another size does not rescale a picture.
// Apart from finish, only the lamp posts (h) and the wheel (w and h) read the size. Ids are
// matched exactly, including upper and lower case.
bool LargeConstructionPainter::paint(const std::string& id, Painter& p, int w, int h) {
    if (id == "4F9GV" || id == "staHt") {  // street lamp, curved street lamp
        lamp_post(p, id == "staHt", h);
    } else if (id == "x5C6u" || id == "E_7CF") {  // scarecrows
        scarecrow(p, id == "E_7CF");
    } else if (id == "5jfgD" || id == "TuF4w" || id == "h7Hu1" || id == "umIcM") {  // parasols
        // Only two ids name a colour of their own; 5jfgD and TuF4w both fall through to grass, and
        // 5jfgD alone gets the frog's eyes.
        parasol(p, id == "h7Hu1" ? "red" : (id == "umIcM" ? "blue_light" : "grass"), id == "5jfgD");
    } else if (id == "2aJgV") {  // brick oven, 32 x 48
        p.rect(4, 20, 24, 26, p("red"));
        // The upright joints shift by half a brick per course: y = 22 gives 22 / 4 = 5, odd, so
        // they start at column 7, and y = 26 gives 6, so they start at column 4.
        for (int y = 22; y < 46; y += 4)
            for (int x = 4 + ((y / 4) % 2) * 3; x < 28; x += 6) p.rect(x, y, 1, 3, p("red_dark"));
        for (int y = 23; y < 46; y += 4) p.rect(4, y, 24, 1, p("red_dark"));
        p.ellipse(16, 20, 12, 6, p("red"));
        // The chimney comes after the dome, which would otherwise cover its lowest rows.
        p.rect(20, 4, 6, 14, p("stone"));
        p.rect(19, 3, 8, 2, p("stone_light"));
        p.ellipse(16, 34, 7, 6, p("outline"));
        p.rect(9, 34, 14, 6, p("outline"));
        p.ellipse(16, 37, 5, 3, p("orange"));
        p.ellipse(16, 38, 3, 1.5, p("yellow"));
        p.rect(6, 44, 20, 2, p("stone_dark"));
    } else if (id == "jCkaZ") {  // chicken coop, 32 x 48
        p.rect(4, 38, 2, 10, p("bark"));
        p.rect(26, 38, 2, 10, p("bark"));
        p.rect(3, 20, 26, 19, p("wood_light"));
        for (int x = 3; x < 29; x += 4) p.rect(x, 20, 1, 19, p("wood"));
        p.polygon({{0, 22}, {16, 8}, {32, 22}}, p("red"));
        p.polygon({{4, 21}, {16, 11}, {28, 21}}, p("red_dark"));
        p.rect(12, 27, 8, 12, p("outline"));
        p.ellipse(16, 27, 4, 3, p("outline"));
        p.line(20, 39, 28, 47, p("wood"), 1.5);
        // The rungs step 2 across and 2 down, the slope of the ramp from (20, 39) to (28, 47):
        // they start at (21, 41), (23, 43) and (25, 45).
        for (int i = 0; i < 3; ++i) p.rect(21 + i * 2, 41 + i * 2, 3, 1, p("bark"));
    } else if (id == "MBdE9") {  // cow barn, 48 x 48
        p.rect(3, 18, 42, 28, p("red"));
        for (int x = 3; x < 45; x += 4) p.rect(x, 18, 1, 28, p("red_dark"));
        p.polygon({{0, 20}, {12, 6}, {36, 6}, {48, 20}}, p("stone_dark"));
        p.polygon({{3, 19}, {13, 9}, {35, 9}, {45, 19}}, p("stone"));
        p.rect(20, 10, 8, 6, p("cream"));
        p.rect(21, 11, 6, 4, p("wood"));
        p.rect(14, 28, 20, 18, p("cream"));
        // Inset by 2 at the left, right and top but level with the cream frame at the bottom, so
        // the door meets the ground without a sill. The crossed lines start from this panel's
        // corners.
        p.rect(16, 30, 16, 16, p("red_dark"));
        p.line(16, 30, 32, 46, p("cream"), 1.5);
        p.line(32, 30, 16, 46, p("cream"), 1.5);
    } else if (id == "mL3ic") {  // windmill, 32 x 32
        p.polygon({{10, 31}, {12, 12}, {20, 12}, {22, 31}}, p("cream"));
        p.polygon({{10, 13}, {16, 7}, {22, 13}}, p("red"));
        p.rect(14, 24, 4, 7, p("bark"));
        for (int i = 0; i < 4; ++i) {
            // 1.5708 is a quarter turn in radians, so the four arms form a cross; the 0.6 tilts it
            // off the upright.
            const double a = 0.6 + i * 1.5708;
            p.line(16, 11, 16 + std::cos(a) * 13, 11 + std::sin(a) * 13, p("wood"), 1.5);
            // Adding a quarter turn to the angle gives the direction across the arm, so the cloth
            // runs beside it, 2 pixels off, from 5 to 12 pixels out; the arm itself reaches 13.
            p.line(16 + std::cos(a) * 5 + std::cos(a + 1.5708) * 2, 11 + std::sin(a) * 5 + std::sin(a + 1.5708) * 2,
                   16 + std::cos(a) * 12 + std::cos(a + 1.5708) * 2, 11 + std::sin(a) * 12 + std::sin(a + 1.5708) * 2,
                   p("sand_light"), 2);
        }
        p.ball(16, 11, 1.6, 1.6, p("stone_dark"));
    } else if (id == "BdJI0") {  // park clock, 16 x 32
        p.rect(7, 12, 2, 17, p("shade"));
        p.rect(4, 28, 8, 4, p("stone_dark"));
        // Case and face share the centre (8, 7), and radius 6 under 4.5 leaves a rim of 1.5. The
        // hour marks sit 3 pixels from that centre, at (8, 4), (11, 7), (8, 10) and (5, 7), and
        // have to move with it.
        p.ball(8, 7, 6, 6, p("shade"));
        p.ball(8, 7, 4.5, 4.5, p("cream"));
        // The hands are the placed clock's own; the face keeps its hour marks.
        for (int i = 0; i < 4; ++i) p.pixel(8 + (i == 1) * 3 - (i == 3) * 3, 7 + (i == 2) * 3 - (i == 0) * 3, p("outline"));
        p.pixel(8, 7, p("outline"));
    } else if (id == "9ZNCD") {  // signpost, 16 x 32
        p.rect(7, 4, 2, 27, p("wood"));
        p.polygon({{1, 6}, {12, 6}, {15, 9}, {12, 12}, {1, 12}}, p("wood_light"));
        p.polygon({{15, 15}, {4, 15}, {1, 18}, {4, 21}, {15, 21}}, p("wood_light"));
        p.line(3, 9, 10, 9, p("bark"));
        p.line(6, 18, 13, 18, p("bark"));
    } else if (id == "D7f0c") {  // birdhouse, 16 x 32
        p.rect(7, 14, 2, 17, p("wood"));
        p.polygon({{1, 7}, {8, 1}, {15, 7}}, p("red"));
        p.rect(3, 7, 10, 8, p("wood_light"));
        p.ball(8, 10, 1.8, 1.8, p("outline"));
        p.rect(7, 13, 2, 1, p("bark"));
    } else if (id == "Tqbxy") {  // festive tree, 16 x 32
        p.rect(7, 26, 2, 4, p("bark"));
        // Each tier is narrower and higher than the one before: the feet go from row 27 to 20 to
        // 13, the tips from 9 to 6 to 3.
        for (int i = 0; i < 3; ++i) p.polygon({{1.0 + i, 27.0 - i * 7}, {8, 9.0 - i * 3}, {15.0 - i, 27.0 - i * 7}}, p("leaf"));
        const char* balls[] = {"red", "yellow", "blue_light", "pink"};
        // The remainder scatters the baubles without a random source: columns 4, 9, 5, 10, 6 and
        // 11 going down the tree. The four colours start again at the fifth bauble.
        for (int i = 0; i < 6; ++i) p.ball(4 + (i * 5) % 9, 12 + i * 2.4, 1, 1, p(balls[i % 4]));
        p.polygon({{8, 0}, {10, 3}, {8, 5}, {6, 3}}, p("yellow"));
    } else if (id == "gvW2n") {  // monstera, 16 x 32
        p.polygon({{4, 25}, {12, 25}, {11, 31}, {5, 31}}, p("orange"));
        for (int i = 0; i < 4; ++i) {
            // Rows grow downwards, so these negative angles (-2.6 to -0.5) fan the stems upwards
            // from the pot. The leaf centre lies just short of the stem's end, so the leaf hides
            // the tip.
            const double a = -2.6 + i * 0.7;
            p.line(8, 25, 8 + std::cos(a) * 10, 25 + std::sin(a) * 14, p("leaf"));
            p.lump(8 + std::cos(a) * 9, 25 + std::sin(a) * 13, 3.5, 3, 0.2, i, p("leaf_dark"), p("leaf"), p("grass"));
        }
    } else if (id == "IeH96") {  // stone columns, 48 x 48: two columns and a fallen one
        for (int x : {6, 30}) {
            p.rect(x, 8, 10, 34, p("stone_light"));
            for (int i = 1; i < 10; i += 3) p.rect(x + i, 10, 1, 30, p("stone"));
            p.rect(x - 2, 4, 14, 4, p("stone"));
            p.rect(x - 2, 42, 14, 4, p("stone"));
        }
        // Drawn after the standing columns so that it lies in front of the left one's base.
        p.rect(16, 36, 12, 8, p("stone_light"));
        p.ellipse(28, 40, 2, 4, p("stone"));
        p.lump(20, 44, 3, 2, 0.2, 2, p("leaf"), p("grass"), p("grass_light"));
    } else if (id == "0w_ft") {  // mossy garden rock, 32 x 32
        p.lump(16, 20, 13, 10, 0.12, 4, p("stone_dark"), p("stone"), p("stone_light"));
        p.lump(12, 13, 8, 3.5, 0.3, 5, p("leaf"), p("grass"), p("grass_light"));
        p.lump(23, 17, 4, 2, 0.3, 6, p("leaf"), p("grass"), p("grass_light"));
    } else if (id == "W6oaA") {  // shell fountain, 32 x 32
        p.ellipse(16, 24, 14, 6, p("stone"));
        p.ellipse(16, 23, 12, 4.5, p("water_shallow"));
        p.rect(14, 10, 4, 13, p("stone_light"));
        p.polygon({{8, 12}, {16, 3}, {24, 12}}, p("pink"));
        for (int i = 0; i < 4; ++i) p.line(16, 4, 10 + i * 4, 12, p("apricot"));
        for (int x : {8, 24}) p.line(x, 13, x + (x < 16 ? -2 : 2), 20, p("foam"));
    } else if (id == "GslQs") {  // carp banner, 32 x 32
        p.rect(3, 2, 2, 29, p("wood"));
        p.ball(4, 2, 1.5, 1.5, p("yellow"));
        const char* carps[] = {"red", "blue_light"};
        for (int i = 0; i < 2; ++i) {
            const double y = 7 + i * 9;
            p.polygon({{5, y - 3}, {24, y - 2}, {30, y - 4}, {28, y}, {30, y + 4}, {24, y + 2}, {5, y + 3}}, p(carps[i]));
            for (int x = 9; x < 24; x += 4) p.line(x, y - 2, x + 1, y + 2, p.palette().darker(p(carps[i])));
            p.ball(8, y, 1.5, 1.5, p("cream"));
            p.pixel(8, static_cast<int>(y), p("outline"));
        }
    } else if (id == "DtV7R") {  // swinging bench, 32 x 32
        p.rect(2, 2, 28, 2, p("wood"));
        for (int x : {2, 28}) p.rect(x, 2, 2, 29, p("bark"));
        for (int x : {8, 23}) p.line(x, 4, x, 18, p("stone_light"));
        p.rect(6, 12, 20, 6, p("wood_light"));
        p.rect(5, 18, 22, 3, p("wood"));
        p.rect(5, 21, 22, 1, p("bark"));
    } else if (id == "4EUDB") {  // colourful wheel, 32 x 32
        p.rect(14, 20, 4, 11, p("wood"));
        const char* slices[] = {"red", "yellow", "grass_light", "blue_light", "violet", "orange"};
        // Coloured pixel by pixel, since a slice is chosen by angle. Distances are taken from
        // pixel centres to (16, 14); beyond 12 nothing is painted, so the post stays visible below
        // the disc, and the ring from 11 to 12 is the cream rim.
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const double dx = x + 0.5 - 16, dy = y + 0.5 - 14;
                const double r = std::hypot(dx, dy);
                if (r > 12) continue;
                // The angle is moved from -pi..pi to 0..6 and cut to a slice number. Pixel (21,
                // 14) has an angle of 0.09, giving 3.09 and so slice 3, blue_light. The final
                // remainder folds a result of 6 back to 0, inside the array.
                const int slice = static_cast<int>((std::atan2(dy, dx) + 3.14159) / 6.28319 * 6) % 6;
                p.pixel(x, y, r > 11 ? p("cream") : p(slices[slice]));
            }
        p.ball(16, 14, 2, 2, p("cream"));
        p.polygon({{14, 0}, {18, 0}, {16, 4}}, p("red_dark"));
    } else if (id == "rC3BP") {  // cupid statue, 32 x 32
        p.rect(10, 24, 12, 7, p("stone"));
        p.rect(9, 23, 14, 2, p("stone_light"));
        p.ball(16, 16, 4, 5, p("stone_light"));
        p.ball(16, 9, 3.5, 3.5, p("stone_light"));
        p.polygon({{12, 13}, {4, 8}, {7, 15}}, p("cream"));
        p.polygon({{20, 13}, {28, 8}, {25, 15}}, p("cream"));
        p.line(20, 16, 26, 12, p("wood_light"));
        p.ball(26, 11, 1.5, 1.5, p("pink"));
    } else if (id == "wcKDz") {  // clothesline, 32 x 32
        for (int x : {2, 28}) p.rect(x, 4, 2, 27, p("wood"));
        p.line(3, 6, 29, 6, p("cream"));
        p.rect(6, 7, 7, 9, p("blue_light"));
        p.rect(6, 7, 7, 2, p("blue"));
        p.polygon({{16, 7}, {23, 7}, {24, 18}, {15, 18}}, p("red"));
        p.rect(25, 7, 2, 6, p("yellow"));
    } else if (id == "vsNt7") {  // moai statue, 16 x 32: a long head with a heavy brow
        p.rect(2, 28, 12, 4, p("stone_dark"));
        p.polygon({{4, 4}, {12, 4}, {13, 28}, {3, 28}}, p("stone"));
        p.rect(4, 2, 8, 3, p("stone_light"));
        p.rect(4, 9, 8, 2, p("stone_dark"));
        p.rect(5, 11, 2, 2, p("shade"));
        p.rect(9, 11, 2, 2, p("shade"));
        p.polygon({{7, 12}, {9, 12}, {10, 19}, {6, 19}}, p("stone_light"));
        p.rect(5, 22, 6, 1, p("stone_dark"));
    } else if (id == "u83a7") {  // spooky tower, 16 x 32: a crooked tower with a lit window
        p.rect(3, 12, 10, 19, p("stone_dark"));
        p.polygon({{1, 13}, {8, 1}, {15, 13}}, p("violet"));
        p.rect(6, 16, 4, 4, p("yellow"));
        p.rect(7, 16, 1, 4, p("shade"));
        p.rect(6, 25, 4, 6, p("shade"));
        for (int y = 14; y < 30; y += 4) p.line(3, y, 5, y, p("stone"));
    } else if (id == "Nnx95") {  // mop, 16 x 32: leaning on its handle, in a bucket
        p.line(11, 2, 7, 22, p("wood_light"), 1.5);
        p.polygon({{4, 21}, {10, 21}, {11, 26}, {3, 26}}, p("cream"));
        // The bucket follows the mop head and hides its lower rows, so the mop stands in it.
        p.polygon({{3, 24}, {13, 24}, {12, 31}, {4, 31}}, p("blue_light"));
        p.rect(3, 24, 10, 1, p("blue"));
    } else if (id == "QHN8f") {  // hourglass, 16 x 32: sand running in a tall frame
        p.rect(2, 6, 12, 2, p("wood"));
        p.rect(2, 28, 12, 3, p("wood"));
        p.rect(2, 8, 1, 20, p("wood_light"));
        p.rect(13, 8, 1, 20, p("wood_light"));
        // The glass has to come before the sand. The upper sand ends at row 17 and the lower heap
        // peaks at row 23, and the thin stream joins the two.
        p.polygon({{4, 8}, {12, 8}, {9, 18}, {12, 28}, {4, 28}, {7, 18}}, p("foam"));
        p.polygon({{6, 12}, {10, 12}, {8, 17}}, p("sand"));
        p.polygon({{5, 28}, {11, 28}, {8, 23}}, p("sand"));
        p.line(8, 17, 8, 23, p("sand"));
    } else if (id == "3H4fF") {  // display case, 16 x 32: glass shelves on a cabinet
        p.rect(1, 4, 14, 27, p("wood"));
        p.rect(3, 6, 10, 15, p("foam_teal"));
        p.rect(3, 13, 10, 1, p("wood_light"));
        p.ball(6, 11, 1.5, 1.5, p("yellow"));
        p.ball(10, 18, 1.5, 1.5, p("red"));
        p.rect(3, 23, 10, 6, p("wood_light"));
        p.rect(7, 25, 2, 1, p("yellow"));
    } else if (id == "Oyk-I") {  // fishing rod stand, 16 x 32: three rods in a rack
        p.rect(2, 26, 12, 5, p("wood"));
        p.rect(2, 26, 12, 1, p("wood_light"));
        for (int i = 0; i < 3; ++i) {
            // The rods fan out: feet at columns 4, 8 and 12, tips at 3, 8 and 13, with the tips
            // lower from left to right.
            p.line(4 + i * 4, 26, 3 + i * 5, 2 + i * 2, p("bark"), 1.2);
            p.pixel(3 + i * 5, 16 + i, p(i == 1 ? "red" : "stone_light"));
        }
    } else if (id == "ZeC_0") {  // suspicious cauldron, 16 x 32: bubbling green over a fire
        p.ball(4, 9, 2, 2, p("grass_light"));
        p.ball(10, 5, 1.5, 1.5, p("grass_light"));
        p.ball(8, 12, 1, 1, p("grass_pale"));
        p.ball(8, 22, 7, 6, p("shade"));
        p.ellipse(8, 17, 6, 2, p("grass"));
        // Painted over the bottom of the pot, so the flames lick up in front of it.
        p.polygon({{4, 28}, {8, 31}, {12, 28}, {10, 27}, {8, 29}, {6, 27}}, p("orange"));
    } else if (id == "LbMzM") {  // fish crates, 16 x 32: two crates stacked, fish on top
        p.rect(1, 20, 14, 11, p("wood"));
        p.rect(2, 10, 12, 10, p("wood_light"));
        for (const int y : {24, 14}) p.line(2, y, 13, y, p("bark"));
        p.ellipse(6, 9, 3, 1.5, p("water_shallow"));
        p.ellipse(10, 8, 3, 1.5, p("stone_light"));
    } else if (id == "IQQyJ") {  // cheese press, 16 x 32: a screw over a plate and a cheese
        p.rect(2, 3, 12, 2, p("wood"));
        p.rect(2, 3, 2, 27, p("wood"));
        p.rect(12, 3, 2, 27, p("wood"));
        p.rect(7, 5, 2, 10, p("stone"));
        p.line(5, 6, 11, 6, p("stone_dark"));
        p.rect(4, 15, 8, 2, p("stone_light"));
        p.ellipse(8, 20, 4, 2.5, p("yellow"));
        p.rect(1, 28, 14, 3, p("wood_light"));
    } else {
        // Leaves before finish, so the picture is just as the caller passed it.
        return false;
    }
    p.finish(w, h);
    return true;
}

}  // namespace qm::art
