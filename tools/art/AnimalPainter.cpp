/*
 * Draws the sprite sheets of the chicken, chick, cow, calf, egg, bee and cricket from simple
 * shapes. Each paint method makes a blank sheet with its anchor, draws each frame into a small
 * image of its own through a Painter, and pastes it into the sheet by cell index. For the larger
 * animals a row is an animation state and the cell is row * ANIMAL_COLUMNS + frame; shorter states
 * leave the rest of their row blank. Chicken poses come from chicken_pose, while the cow works out
 * its pose in place. Shapes are drawn back to front, so their order matters.
 */
#include "tools/art/AnimalPainter.h"

#include <cmath>
#include <string>

#include "tools/art/Painter.h"

namespace qm::art {

namespace {

// One animation row of an animal sheet.
struct State {
    const char* name;
    // Must not exceed ANIMAL_COLUMNS, or the extra frames would be pasted into the next row.
    int frames;
};
// The position in this table is the row in the sheet. The first ten states are shared; Transform
// and Birth must stay last, because the adult's sheet stops after ten rows.
const State CHICKEN_STATES[] = {{"Idle", 2}, {"Walk", 4},   {"Peek", 2},   {"Pet", 2},   {"LookAround", 4}, {"Poke", 4},
                                {"JumpLay", 3}, {"IdleLay", 2}, {"GetUp", 3}, {"Sleep", 2}, {"Transform", 4}, {"Birth", 4}};
// The sheet's row count is taken from this table, so a state added here gets its row without
// another change, though its pose has to be added in paint_cow.
const State COW_STATES[] = {{"Idle", 2}, {"Walk", 4}, {"Pet", 2}, {"Eat", 4}, {"Lay", 3}, {"IdleLay", 2}, {"GetUp", 3}, {"Sleep", 2}};
constexpr int ANIMAL_COLUMNS = 4;

// How a frame poses the figure.
struct Pose {
    double body_y = 0;  // the body lowered (positive) toward the ground
    // Offsets in pixels from the resting head. The animals face left, so a negative head_x reaches
    // forward and a negative head_y lifts the head.
    double head_x = 0, head_y = 0;
    double step = 0;    // walking: the legs' stride
    bool legs = true;   // lying down hides the legs
    bool eyes_shut = false;
    bool head_back = false;  // looking the other way
};

// Turns a state's name and frame number into offsets for the drawing code. A name it does not list
// gets the default standing pose; Transform relies on that and then adjusts it.
Pose chicken_pose(const std::string& state, int f, int frames) {
    Pose p;
    // Runs from 0 on the first frame to 1 on the last. A state with a single frame gets 0, which
    // avoids dividing by zero.
    const double t = frames > 1 ? f / double(frames - 1) : 0;
    if (state == "Idle") p.body_y = f;
    else if (state == "Walk") {
        // The stride changes sign from frame to frame, so the legs swap sides, and the body rises
        // one pixel on the even frames.
        p.step = (f % 2 ? 1 : -1);
        p.body_y = f % 2 ? 0 : -1;
    } else if (state == "Peek") p.head_y = -1 - f;
    else if (state == "Pet") {
        p.eyes_shut = true;
        p.body_y = f;
    } else if (state == "LookAround") p.head_back = f == 1 || f == 2;
    else if (state == "Poke") {
        p.head_x = f % 2 ? -1 : 0;
        p.head_y = f % 2 ? 4 : 1;
    } else if (state == "JumpLay") {
        // A hop up to -2, then down to 1 and 2 over the three frames. It ends at the height and
        // without the legs that IdleLay starts from, so the two states join.
        p.body_y = f == 0 ? -2 : 2 * t;
        p.legs = f < 2;
    } else if (state == "IdleLay") {
        p.body_y = 2;
        p.legs = false;
        p.head_y = f;
    } else if (state == "GetUp") {
        // The way back from lying: 2, 1, 0 over three frames, with the legs showing from the
        // second one.
        p.body_y = 2 - 2 * t;
        p.legs = f > 0;
    } else if (state == "Sleep") {
        p.body_y = 2;
        p.legs = false;
        p.eyes_shut = true;
        p.head_y = 1 + f * 0.5;
    }
    return p;
}

}  // namespace

std::vector<Sheet> AnimalPainter::paint_all() const {
    // The flags choose the variant: adult then young for chicken and cow, bee then cricket for the
    // bugs.
    return {paint_chicken(false), paint_chicken(true), paint_cow(false), paint_cow(true), paint_egg(), paint_bug(true),
            paint_bug(false)};
}

Sheet AnimalPainter::paint_chicken(bool chick) const {
    // 16 x 16 frames, anchor (8, 14): the feet. The chick has two more rows, Transform and Birth.
    const int rows = chick ? 12 : 10;
    Sheet s = Sheet::blank(chick ? "animals/chick.png" : "animals/chicken.png", 16, 16, ANIMAL_COLUMNS, rows);
    s.anchored(8, 14);
    for (int r = 0; r < rows; ++r) {
        const State& st = CHICKEN_STATES[r];
        for (int f = 0; f < st.frames; ++f) {
            Image frame(16, 16);
            Painter p(frame, palette_);
            const std::string name = st.name;
            if (name == "Birth") {
                // The egg rocks, cracks and opens on the chick.
                const double tilt = f == 0 ? -1 : (f == 1 ? 1 : 0);
                if (f < 3) {
                    p.ball(8 + tilt, 10, 3.5, 4.2, p("sand_light"));
                    if (f == 2) p.line(5, 10, 11, 9, p("wood"));
                } else {
                    p.ball(8, 10, 3.2, 3, p("yellow"));
                    p.rect(4, 11, 8, 3, p("sand_light"));
                    p.pixel(6, 9, p("outline"));
                    p.pixel(4, 10, p("orange"));
                }
                p.finish(16, 16);
                s.paste(r * ANIMAL_COLUMNS + f, frame);
                // Birth is drawn completely above, so it skips the posed figure below.
                continue;
            }
            Pose ps = chicken_pose(name, f, st.frames);
            if (name == "Transform") {
                // A little growth spurt: the chick swells toward a chicken's size.
                ps.body_y = -f * 0.5;
            }
            // Scales the radii by 1.0, 1.12, 1.24 and 1.36. The body's 3.6 ends near 4.9, close to
            // the adult's radius of 5.
            const double grow = name == "Transform" ? 1.0 + f * 0.12 : 1.0;
            // Height of the body, which the head and tail follow.
            const double by = 9 + ps.body_y;
            const Rgba body = chick ? p("yellow") : p("cream");
            if (ps.legs) {
                // The upper ends move with the body but the feet stay at y 14, the anchor's row,
                // so the animal does not slide off the ground when it bobs. The stride spreads the
                // feet twice as far as the hips.
                p.line(7 - ps.step * 0.5, by + 2, 7 - ps.step, 14, p("orange"));
                p.line(9 + ps.step * 0.5, by + 2, 9 + ps.step, 14, p("orange"));
            }
            if (chick) {
                p.ball(8, by + 1, 3.6 * grow, 3.2 * grow, body);
                // The chick uses only half of the head's vertical offset, to suit its smaller
                // body: the 4 pixels of a peck become 2.
                const double hx = 5 + ps.head_x, hy = by - 2 + ps.head_y * 0.5;
                p.ball(hx + 1, hy, 2.4 * grow, 2.2 * grow, body);
                p.pixel(static_cast<int>(hx - 1.5), static_cast<int>(hy + 0.5), p("orange"));
                // A shut eye is drawn in a tone near the body's instead of the outline colour, so
                // it fades into the face.
                p.pixel(static_cast<int>(hx + (ps.head_back ? 1.5 : 0)), static_cast<int>(hy - 0.5), ps.eyes_shut ? p("apricot") : p("outline"));
            } else {
                // Tail feathers, the body, the wing, then the head with comb, beak and wattle.
                p.polygon({{10, by}, {14, by - 5}, {14.5, by - 1}, {12, by + 2}}, p("stone_light"));
                p.ball(8.5, by + 0.5, 5, 3.8, body);
                p.lump(9.5, by + 0.5, 2.8, 1.8, 0, 3, p("stone_light"), p("stone_light"), body);
                const double hx = 4 + ps.head_x, hy = by - 4 + ps.head_y;
                p.ball(hx, hy, 2.6, 2.6, body);
                p.rect(static_cast<int>(hx) - 1, static_cast<int>(hy) - 4, 3, 2, p("red"));
                // Mirrors beak, wattle and eye about the centre of the head. With the head at x 4
                // the beak sits at 1, or at 7 when looking back.
                const int beak = ps.head_back ? 1 : -1;
                p.pixel(static_cast<int>(hx) + beak * 3, static_cast<int>(hy), p("yellow"));
                p.pixel(static_cast<int>(hx) + beak * 2, static_cast<int>(hy) + 2, p("red"));
                p.pixel(static_cast<int>(hx) + beak, static_cast<int>(hy) - 1, ps.eyes_shut ? p("stone_light") : p("outline"));
            }
            p.finish(16, 16);
            // Row 2, frame 1 goes to cell 2 * 4 + 1 = 9.
            s.paste(r * ANIMAL_COLUMNS + f, frame);
        }
    }
    return s;
}

Sheet AnimalPainter::paint_cow(bool calf) const {
    // 32 x 32 frames, anchor (16, 28): the middle between the hooves.
    const int rows = static_cast<int>(std::size(COW_STATES));
    Sheet s = Sheet::blank(calf ? "animals/calf.png" : "animals/cow.png", 32, 32, ANIMAL_COLUMNS, rows);
    s.anchored(16, 28);
    // Scale of the calf. Most body measures are multiplied by it, while positions on the ground
    // are not.
    const double k = calf ? 0.72 : 1.0;
    for (int r = 0; r < rows; ++r) {
        const State& st = COW_STATES[r];
        const std::string name = st.name;
        for (int f = 0; f < st.frames; ++f) {
            Image frame(32, 32);
            Painter p(frame, palette_);
            const double t = st.frames > 1 ? f / double(st.frames - 1) : 0;
            double drop = 0, head_y = 0, step = 0;
            bool legs = true, shut = false;
            // Offsets in unscaled pixels. Lay sinks through 0, 2.5 and 5 and GetUp rises through
            // the same values, so both meet the 5 that IdleLay and Sleep hold.
            if (name == "Idle") drop = f * 0.5;
            else if (name == "Walk") step = f % 2 ? 1.5 : -1.5;
            else if (name == "Pet") shut = true;
            else if (name == "Eat") head_y = f % 2 ? 7 : 5;
            else if (name == "Lay") drop = 5 * t, legs = f < 2;
            else if (name == "IdleLay") drop = 5, legs = false, head_y = f * 0.5;
            else if (name == "GetUp") drop = 5 - 5 * t, legs = f > 0;
            else if (name == "Sleep") drop = 5, legs = false, shut = true, head_y = 1;
            // The body's centre is measured up from the ground line at y 28, so the smaller calf
            // stands lower and does not float: 28 - 12 = 16 for the cow, about 19.4 for the calf.
            const double cx = 17, body_y = 28 - 12 * k + drop * k;
            const double w = 10 * k, h = 6 * k;
            if (legs)
                for (int i = 0; i < 4; ++i) {
                    // Four legs half a body radius apart, at x 9.5, 14.5, 19.5 and 24.5 for a
                    // standing cow. Neighbours take the step with opposite signs, so they swing
                    // against each other.
                    const double lx = cx - w * 0.75 + i * w * 0.5 + (i % 2 ? step : -step) * k;
                    // The height is whatever remains down to y 28. For a standing cow the leg
                    // starts at 19 and is 9 tall, so its last row is the one the hoof is painted
                    // over.
                    p.rect(static_cast<int>(lx), static_cast<int>(body_y + h * 0.5), 2, static_cast<int>(28 - (body_y + h * 0.5)), p("cream"));
                    p.rect(static_cast<int>(lx), 27, 2, 1, p("shade"));
                }
            p.line(cx + w, body_y - h * 0.3, cx + w + 2, body_y + h * 0.8, p("stone_light"));
            p.ball(cx, body_y, w, h, p("cream"));
            // Black patches, and a pink udder under an adult.
            p.lump(cx + w * 0.3, body_y - h * 0.2, w * 0.35, h * 0.5, 0.2, 5, p("outline"), p("shade"), p("stone_dark"));
            p.lump(cx - w * 0.45, body_y + h * 0.25, w * 0.2, h * 0.35, 0.2, 6, p("outline"), p("shade"), p("stone_dark"));
            if (!calf && legs) p.ball(cx + w * 0.2, body_y + h * 0.9, 2, 1.2, p("pink"));
            // The head sits in front of the body and follows its height. At rest the cow's is at
            // about (5.5, 12.4), and grazing lowers it to 19.4 at most.
            const double hx = cx - w - 1.5 * k, hy = body_y - h * 0.6 + head_y * k;
            p.ball(hx, hy, 4 * k, 3.6 * k, p("cream"));
            p.ball(hx - 2 * k, hy + 2 * k, 2.6 * k, 2 * k, p("pink"));
            p.pixel(static_cast<int>(hx - 3 * k), static_cast<int>(hy + 2 * k), p("red_dark"));
            if (!calf) {
                p.line(hx + 1, hy - 3, hx + 3, hy - 5, p("stone_light"));
                p.line(hx - 1, hy - 3, hx - 2, hy - 5, p("stone_light"));
            }
            p.ellipse(hx + 3.5 * k, hy - 1.5 * k, 1.6 * k, 1 * k, p("shade"));
            // A shut eye is a short level line. An open one is a block two pixels tall.
            if (shut) p.line(hx - 1, hy - 1, hx + 0.5, hy - 1, p("outline"));
            else p.rect(static_cast<int>(hx) - 1, static_cast<int>(hy) - 2, 1, 2, p("outline"));
            p.finish(32, 32);
            s.paste(r * ANIMAL_COLUMNS + f, frame);
        }
    }
    return s;
}

Sheet AnimalPainter::paint_egg() const {
    // 16 x 16, anchor (8, 12): the egg at rest and the two tilts of its "roll".
    Sheet s = Sheet::blank("animals/egg.png", 16, 16, 3, 1);
    s.anchored(8, 12);
    for (int f = 0; f < 3; ++f) {
        Image frame(16, 16);
        Painter p(frame, palette_);
        // Upright first, then one pixel to the left and one to the right.
        const double tilt = f == 1 ? -1 : (f == 2 ? 1 : 0);
        // The tip moves by 1.5 tilts, the base by one and the shoulders by half, so the egg leans
        // as well as shifting. Tilted left, the tip goes from x 8 to 6.5.
        p.polygon({{5.5 + tilt, 12}, {10.5 + tilt, 12}, {11 + tilt * 0.5, 8}, {8 + tilt * 1.5, 5}, {5 + tilt * 0.5, 8}}, p("sand_light"));
        p.ball(8 + tilt * 0.6, 9.5, 3, 3, p("sand_light"));
        p.finish(16, 16);
        s.paste(f, frame);
    }
    return s;
}

Sheet AnimalPainter::paint_bug(bool bee) const {
    // 8 x 8 frames, anchor (4, 4): two wing beats (the bee) or the cricket's glow off and on.
    Sheet s = Sheet::blank(bee ? "creatures/bee.png" : "creatures/cricket.png", 8, 8, 2, 1);
    s.anchored(4, 4);
    for (int f = 0; f < 2; ++f) {
        Image frame(8, 8);
        Painter p(frame, palette_);
        if (bee) {
            p.rect(2, 3, 4, 3, p("yellow"));
            p.rect(3, 3, 1, 3, p("outline"));
            p.rect(5, 3, 1, 3, p("outline"));
            // The wings keep their lower edge on row 2, right above the body, and grow upward from
            // one row to two on the second frame.
            p.rect(2, f ? 1 : 2, 2, f ? 2 : 1, p("cream"));
            p.rect(4, f ? 1 : 2, 2, f ? 2 : 1, p("foam"));
        } else {
            p.rect(2, 4, 4, 2, p("leaf"));
            p.line(2, 4, 0, 1, p("leaf_dark"));
            p.line(6, 5, 7, 7, p("leaf_dark"));
            // The glow is the only difference between the cricket's two frames, so switching
            // between them blinks it.
            if (f) p.rect(5, 3, 2, 2, p("yellow_pale"));
        }
        // The bugs are pasted as drawn, without the finish call that the other animals get.
        s.paste(f, frame);
    }
    return s;
}

}  // namespace qm::art
