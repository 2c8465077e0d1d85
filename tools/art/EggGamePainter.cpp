/*
 * Paints the six egg game sheets, taking rail points and anchors from the stage header so that the
 * pictures line up with the layout defined there. The stage is drawn straight into its sheet. The
 * other five go through paint_frame, which paints one frame on an image of its own, finishes it
 * and pastes it into the strip. The figure's poses and the corner buttons share one corner
 * numbering, which side_of and top_of split into side and height. Right-hand rails and poses are
 * mirrored from the left-hand rail points.
 */
#include "tools/art/EggGamePainter.h"

#include <cmath>

#include "src/Minigames/RodEzeRoruz/RodEzeRoruzStage.h"
#include "tools/art/Painter.h"

namespace qm::art {

namespace {

namespace stage = rod_ezeroruz_stage;

constexpr int kButton = 24;
constexpr int kButtonFrames = 10;
// A multiple of the ten-pixel plank height, so the last of the fifteen wall rows ends exactly on
// the floor line.
constexpr int kFloorTop = 150;
constexpr double kPi = 3.14159265358979;

// A picture of w x h painted by `draw`, finished in the house style, pasted at frame n.
template <typename Draw>
void paint_frame(Sheet& sheet, const Palette& palette, int n, Draw draw) {
    // `draw` works in the coordinates of a single frame, whatever place n has in the strip.
    Image f(sheet.frame_width, sheet.frame_height);
    Painter p(f, palette);
    draw(p);
    // Finishing comes before pasting, so it works on this frame alone and takes in nothing from
    // its neighbours.
    p.finish(sheet.frame_width, sheet.frame_height);
    sheet.paste(n, f);
}

// The corner (0 top left, 1 top right, 2 bottom left, 3 bottom right): its side and height.
double side_of(int corner) { return corner % 2 == 1 ? 1.0 : -1.0; }
// Together the two split a corner number: corner 2 gives -1.0 and false, which is left and bottom.
bool top_of(int corner) { return corner < 2; }

}  // namespace

std::vector<Sheet> EggGamePainter::paint_all() const {
    return {paint_stage(), paint_figure(), paint_chicken(), paint_eggs(), paint_broken(), paint_buttons()};
}

// Later shapes cover earlier ones, so the order runs from the back wall to the frame. Unlike the
// pictures made by paint_frame, this one gets no finish step.
Sheet EggGamePainter::paint_stage() const {
    Sheet s = Sheet::blank("minigames/egg_game_stage.png", stage::kWidth, stage::kHeight);
    s.anchored(0, 0);
    Painter p(s.image, palette_);
    // The coop's plank wall, the straw floor, the frame.
    p.rect(0, 0, stage::kWidth, stage::kHeight, p("wood_light"));
    for (int y = 0; y < kFloorTop; y += 10) {
        p.rect(0, y, stage::kWidth, 1, p("wood"));
        // Joints are 80 pixels apart and shift by half of that from row to row: 30, 110, 190 in
        // the first row, 70, 150, 230 in the second.
        for (int x = (y / 10) % 2 == 0 ? 30 : 70; x < stage::kWidth; x += 80) p.rect(x, y, 1, 10, p("wood"));
    }
    p.rect(0, kFloorTop, stage::kWidth, stage::kHeight - kFloorTop, p("sand"));
    p.rect(0, kFloorTop, stage::kWidth, 1, p("bark"));
    // The remainder scatters the straws over nine rows without a random source: x = 3 gives 160, x
    // = 10 gives 159, x = 17 gives 158.
    for (int x = 3; x < stage::kWidth; x += 7) p.rect(x, kFloorTop + 4 + (x * 5) % 9, 3, 1, p("yellow"));
    // A window with the sky between the upper rails.
    p.rect(140, 26, 40, 28, p("bark"));
    // The pane is inset by two pixels on every side, which leaves the bark rectangle beneath
    // showing as the window frame.
    p.rect(142, 28, 36, 24, p("water_shallow"));
    p.rect(142, 44, 36, 8, p("grass"));
    p.rect(159, 28, 2, 24, p("bark"));
    p.ball(150, 34, 4, 2, p("cream"));
    // The rails and the nest boxes, the right side the mirror of the left.
    for (const bool right : {false, true}) {
        // Mirrors x alone. Heights and the slope are worked out on the left-hand points and hold
        // for both sides.
        auto mx = [right](double x) { return right ? stage::mirror_x(x) : x; };
        for (const bool top : {true, false}) {
            const stage::Point a = top ? stage::kTopLeftStart : stage::kBottomLeftStart;
            const stage::Point b = top ? stage::kTopLeftEnd : stage::kBottomLeftEnd;
            const double below = stage::kRailBelowEgg;
            // Needs a start and an end with different x. The slope carries the rail six pixels
            // before the start and four past the end without a kink: at 0.5, y0 rises by 3 and y1
            // falls by 2.
            const double slope = (b.y - a.y) / (b.x - a.x);
            const double x0 = a.x - 6.0, x1 = b.x + 4.0;
            const double y0 = a.y + below - 6.0 * slope, y1 = b.y + below + 4.0 * slope;
            // Three strokes on the same line: the dark underside first, then the wood, then a thin
            // highlight along the upper edge.
            p.line(mx(x0), y0 + 2.0, mx(x1), y1 + 2.0, p("bark_dark"), 2.0);
            p.line(mx(x0), y0, mx(x1), y1, p("wood"), 3.0);
            p.line(mx(x0), y0 - 1.0, mx(x1), y1 - 1.0, p("sand_light"), 1.0);
            // A post under the rail's end.
            p.rect(static_cast<int>(mx(x1)) - 1, static_cast<int>(y1) + 1, 2, 6, p("bark"));
            // The nest box the chicken sits on.
            const double seat_x = a.x + stage::kChickenFromStart.x;
            const int box_y = static_cast<int>(a.y + stage::kChickenFromStart.y);
            // The seat is mirrored first and half the box width taken off afterwards. Mirroring
            // the box's left edge instead would put the right-hand box a full width off.
            const int box_x = static_cast<int>(mx(seat_x)) - 11;
            p.rect(box_x, box_y - 2, 22, 10, p("bark"));
            p.rect(box_x + 1, box_y - 1, 20, 8, p("wood"));
            p.rect(box_x + 1, box_y - 3, 20, 2, p("yellow"));
            p.rect(box_x + 3, box_y + 2, 16, 1, p("bark"));
        }
    }
    // The frame: dark wood with a light bevel inside.
    const int w = stage::kFrameWidth;
    // Drawn after everything else, because the wall and floor run out to the picture's edges and
    // have to vanish under the border.
    p.rect(0, 0, stage::kWidth, w, p("bark"));
    p.rect(0, stage::kHeight - w, stage::kWidth, w, p("bark"));
    p.rect(0, 0, w, stage::kHeight, p("bark"));
    p.rect(stage::kWidth - w, 0, w, stage::kHeight, p("bark"));
    // The bevel takes the two innermost pixels of the border, dark at the top and left, lighter at
    // the bottom and right.
    p.rect(w - 2, w - 2, stage::kWidth - 2 * (w - 2), 2, p("bark_dark"));
    p.rect(w - 2, w - 2, 2, stage::kHeight - 2 * (w - 2), p("bark_dark"));
    p.rect(w - 2, stage::kHeight - w, stage::kWidth - 2 * (w - 2), 2, p("wood"));
    p.rect(stage::kWidth - w, w - 2, 2, stage::kHeight - 2 * (w - 2), p("wood"));
    for (int x = 16; x < stage::kWidth; x += 48) {
        p.rect(x, 3, 2, 2, p("stone_light"));
        // Two pixels high at height - 5, so the lower nails keep the same three pixels from the
        // edge as the upper ones.
        p.rect(x, stage::kHeight - 5, 2, 2, p("stone_light"));
    }
    return s;
}

Sheet EggGamePainter::paint_figure() const {
    Sheet s = Sheet::blank("minigames/egg_game_figure.png", stage::kPoseWidth, stage::kPoseHeight, 4, 1);
    s.anchored(static_cast<int>(stage::kPoseAnchor.x), static_cast<int>(stage::kPoseAnchor.y));
    // Everything in a pose is placed relative to the feet, which stand on the sheet's anchor.
    const double feet_x = stage::kPoseAnchor.x, feet_y = stage::kPoseAnchor.y;
    for (int corner = 0; corner < 4; ++corner) {
        paint_frame(s, palette_, corner, [&](Painter& p) {
            const double side = side_of(corner);
            const bool top = top_of(corner);
            // The basket sits on the corner's rail end, the body leans toward it.
            const stage::Point end = top ? stage::kTopLeftEnd : stage::kBottomLeftEnd;
            // Carries the distance between feet and rail end over from the stage. With a rail end
            // 50 pixels left of the feet, the basket sits 50 pixels left of the anchor, and 50
            // right for the right corners. That fits the mirrored rails as long as the feet stand
            // on the mirror axis.
            const double bx = feet_x + side * (stage::kFigureFeet.x - end.x);
            const double by = feet_y + (end.y - stage::kFigureFeet.y) + 3.0;
            const double body_x = feet_x + side * 10.0;
            // Signed toward the basket and stronger for the low rails. The shoulders move by the
            // full lean and the head by one and a half times it, so in the bottom left pose they
            // shift by -6 and -9.
            const double lean = side * (top ? 3.0 : 6.0);
            // Legs and boots.
            p.rect(static_cast<int>(body_x) - 6, static_cast<int>(feet_y) - 14, 5, 14, p("blue"));
            p.rect(static_cast<int>(body_x) + 1, static_cast<int>(feet_y) - 14, 5, 14, p("blue"));
            p.rect(static_cast<int>(body_x) - 7, static_cast<int>(feet_y) - 3, 6, 3, p("bark"));
            p.rect(static_cast<int>(body_x) + 1, static_cast<int>(feet_y) - 3, 6, 3, p("bark"));
            // Body in a shirt with dungarees.
            const double chest_y = feet_y - 26.0;
            // The lower edge stays over the legs while the upper edge moves with the lean, which
            // tilts the trunk without moving the feet.
            p.polygon({{body_x - 8.0, feet_y - 13.0},
                       {body_x - 7.0 + lean, chest_y - 8.0},
                       {body_x + 7.0 + lean, chest_y - 8.0},
                       {body_x + 8.0, feet_y - 13.0}},
                      p("red"));
            p.rect(static_cast<int>(body_x) - 6, static_cast<int>(feet_y) - 20, 12, 8, p("blue_light"));
            // The arms reach for the basket.
            const double shoulder_y = chest_y - 6.0;
            for (const double s_off : {-6.0, 6.0}) {
                const double sx = body_x + lean + s_off;
                // The hands stop four pixels short of the basket's middle, and 0.3 draws them
                // together: shoulders 6 pixels off centre give hands 1.8 off.
                const double hx = bx - side * 4.0 + s_off * 0.3;
                p.line(sx, shoulder_y, hx, by - 1.0, p("red"), 3.0);
                p.ball(hx, by - 1.0, 2.0, 2.0, p("sand"));
            }
            // Head with a straw hat, looking toward the basket.
            const double head_x = body_x + lean * 1.5, head_y = chest_y - 16.0;
            p.ball(head_x, head_y, 7.0, 7.0, p("sand"));
            p.rect(static_cast<int>(head_x + side * 3.0), static_cast<int>(head_y), 1, 2, p("outline"));
            p.ellipse(head_x, head_y - 5.0, 11.0, 3.0, p("yellow"));
            p.ball(head_x, head_y - 8.0, 6.0, 4.0, p("yellow"));
            p.rect(static_cast<int>(head_x) - 6, static_cast<int>(head_y) - 6, 12, 1, p("red"));
            // The basket.
            p.ellipse(bx, by + 2.0, 9.0, 5.0, p("bark"));
            p.ellipse(bx, by + 1.0, 8.0, 4.0, p("wood"));
            p.ellipse(bx, by - 1.0, 7.0, 2.0, p("bark_dark"));
            for (int k = -6; k <= 6; k += 3) p.rect(static_cast<int>(bx) + k, static_cast<int>(by) + 1, 1, 4, p("wood_light"));
        });
    }
    return s;
}

Sheet EggGamePainter::paint_chicken() const {
    Sheet s = Sheet::blank("minigames/egg_game_chicken.png", stage::kChickenSize, stage::kChickenSize);
    s.anchored(stage::kChickenSize / 2, stage::kChickenSize);
    // The chicken faces right, with its tail at the left. Its coordinates are plain numbers and do
    // not scale with kChickenSize.
    paint_frame(s, palette_, 0, [](Painter& p) {
        p.polygon({{2.0, 11.0}, {6.0, 14.0}, {5.0, 18.0}}, p("stone_light"));
        p.ball(11.0, 16.0, 8.0, 6.0, p("cream"));
        p.ball(9.0, 16.0, 4.0, 3.0, p("stone_light"));
        p.ball(17.0, 9.0, 4.5, 4.5, p("cream"));
        p.ball(17.0, 4.0, 2.0, 1.5, p("red"));
        p.ball(19.0, 3.5, 1.5, 1.5, p("red"));
        p.polygon({{20.5, 8.0}, {23.5, 9.5}, {20.5, 11.0}}, p("orange"));
        p.rect(20, 11, 1, 2, p("red"));
        p.rect(18, 8, 1, 1, p("outline"));
        p.rect(9, 21, 1, 3, p("orange"));
        p.rect(13, 21, 1, 3, p("orange"));
    });
    return s;
}

Sheet EggGamePainter::paint_eggs() const {
    Sheet s = Sheet::blank("minigames/egg_game_eggs.png", stage::kEggSize, stage::kEggSize, stage::kEggRollFrames, 1);
    for (int frame = 0; frame < stage::kEggRollFrames; ++frame) {
        paint_frame(s, palette_, frame, [&](Painter& p) {
            // An egg a quarter turn further at every step, its speckle turning with it.
            const double turn = frame * kPi / 2.0;
            const double c = stage::kEggSize / 2.0;
            std::vector<Painter::Point> shell;
            for (int k = 0; k < 24; ++k) {
                const double a = k * 2.0 * kPi / 24.0;
                // A negative sine is the upper half. Its longer radius makes the pointed end, 5.0
                // against 4.2 at the blunt one.
                const double rx = 3.6, ry = std::sin(a) < 0.0 ? 5.0 : 4.2;
                const double x = rx * std::cos(a), y = ry * std::sin(a);
                // Rotates the outline about the frame's middle: in frame 1 the tip (0, -5) lands
                // at (5, 0) and points right.
                shell.push_back({c + x * std::cos(turn) - y * std::sin(turn), c + x * std::sin(turn) + y * std::cos(turn)});
            }
            p.polygon(shell, p("cream"));
            p.rect(static_cast<int>(c + 1.8 * std::cos(turn + 0.6)), static_cast<int>(c + 1.8 * std::sin(turn + 0.6)), 1, 1,
                   p("wood_light"));
            p.rect(static_cast<int>(c - 2.0), static_cast<int>(c - 2.0), 1, 1, p("cream"));
        });
    }
    return s;
}

Sheet EggGamePainter::paint_broken() const {
    Sheet s = Sheet::blank("minigames/egg_game_broken.png", stage::kBrokenWidth, stage::kBrokenHeight);
    s.anchored(stage::kBrokenWidth / 2, stage::kBrokenHeight);
    paint_frame(s, palette_, 0, [](Painter& p) {
        // The spilt white lies at the bottom, the yolk on it, and the two jagged shell halves
        // cover the edges of both.
        p.ellipse(12.0, 9.0, 10.0, 2.5, p("yellow_pale"));
        p.ball(12.0, 8.5, 3.5, 2.5, p("yellow"));
        p.polygon({{2.0, 10.0}, {4.0, 4.0}, {6.0, 7.0}, {8.0, 3.0}, {9.0, 10.0}}, p("cream"));
        p.polygon({{15.0, 10.0}, {16.0, 3.0}, {18.0, 6.0}, {20.0, 2.0}, {22.0, 10.0}}, p("cream"));
    });
    return s;
}

Sheet EggGamePainter::paint_buttons() const {
    Sheet s = Sheet::blank("minigames/egg_game_buttons.png", kButton, kButton, kButtonFrames, 1);
    // 0 to 3 the corner buttons (arrows toward top left, top right, bottom left, bottom right),
    // 4 to 7 the same pressed, 8 the exit button and 9 pressed.
    for (int frame = 0; frame < kButtonFrames; ++frame) {
        // True for 4 to 7 and for 9. Frame 8 has to be left out because it is the exit button at
        // rest.
        const bool pressed = frame >= 4 && frame != 8;
        const bool exit = frame >= 8;
        paint_frame(s, palette_, frame, [&](Painter& p) {
            // Face and symbol move down by one pixel while the dark base stays, so the button
            // seems pushed in.
            const double sink = pressed ? 1.0 : 0.0;
            p.ellipse(12.0, 13.0, 11.0, 10.5, p("stone_dark"));
            // The exit button stays red when pressed, so the sinking alone tells its two frames
            // apart.
            p.ball(12.0, 11.5 + sink, 10.0, 9.5, p(exit ? "red" : (pressed ? "stone" : "stone_light")));
            const double cx = 12.0, cy = 11.5 + sink;
            if (exit) {
                p.line(cx - 4.0, cy - 4.0, cx + 4.0, cy + 4.0, p("cream"), 2.0);
                p.line(cx + 4.0, cy - 4.0, cx - 4.0, cy + 4.0, p("cream"), 2.0);
                // Leaves the lambda and not the loop, so the exit frames are still finished and
                // pasted.
                return;
            }
            // Pressed frames fall back to their corner: frame 5 gives 1, top right.
            const int corner = frame % 4;
            const double dx = side_of(corner), dy = top_of(corner) ? -1.0 : 1.0;
            const double tip_x = cx + dx * 5.0, tip_y = cy + dy * 5.0;
            p.line(cx - dx * 4.0, cy - dy * 4.0, tip_x, tip_y, p("outline"), 2.0);
            // A right angle at the tip with both legs running back: for the top left arrow at rest
            // (7, 6.5), (12, 6.5) and (7, 11.5).
            p.polygon({{tip_x, tip_y}, {tip_x - dx * 5.0, tip_y}, {tip_x, tip_y - dy * 5.0}}, p("outline"));
        });
    }
    return s;
}

}  // namespace qm::art
