/*
 * Paints the player and the companion frame by frame, and a set of hats, into sprite sheets. For
 * each animation, facing and frame, pose() turns the indices into hand positions, a bob and a tool
 * direction; paint_body() and paint_tool() then draw from that one pose onto two separate layers,
 * which keeps them aligned. Right-facing frames are painted as left and mirrored before being
 * pasted. A JSON descriptor grows alongside the pixels and lists a hat position for each cell of
 * the body sheet. The enum orders double as table indices and row numbers, so tables and enums
 * have to change together.
 */
#include "tools/art/PlayerPainter.h"

#include <cmath>

#include "tools/art/Painter.h"

namespace qm::art {

namespace {

constexpr int FRAME = 32;
constexpr int AX = 16, AY = 28;  // the player's position: between the feet
// The longest animations have four frames, so the last two columns of each row stay blank and get
// null in the hat list.
constexpr int COLUMNS = 6;
constexpr int FACINGS = 4;  // rows of an animation: down, left, up, right
// The values are row offsets in the body sheets, columns in the hat sheets and indices into the
// key tables. Those tables have three rows, so RIGHT has to be turned into LEFT before it is used
// as an index.
enum Facing { DOWN = 0, LEFT = 1, UP = 2, RIGHT = 3 };
enum class Tool { None, Hoe, Axe, Pickaxe, Can, Rod, Hammer, Chisel, Needle };
// Hats: 16 x 16 frames whose anchor (8, 13) sits on the hat position of the player's frame.
constexpr int HAT = 16;
constexpr int HAT_AX = 8, HAT_AY = 13;
// Where a standing player's hat sits, from the player's position.
constexpr int HAT_X = 0, HAT_Y = -19;

// pose() reads tables of four entries by frame number, so a longer animation needs longer tables
// as well as enough columns.
struct Animation {
    const char* name;
    int frames;
    int fps;
    bool loop;
    int hit;  // the frame where the tool strikes (the game's mid-action moment), -1 for none
};
// Indexed by Anim, so both lists must keep the same order. The index also fixes the sheet rows:
// "axe" is entry 4 and takes rows 16 to 19.
const Animation ANIMATIONS[] = {
    {"idle", 2, 2, true, -1},          {"walk", 4, 8, true, -1},          {"run", 4, 12, true, -1},
    {"hoe", 4, 10, false, 2},          {"axe", 4, 10, false, 2},          {"pickaxe", 4, 10, false, 2},
    {"watering", 4, 6, false, 2},      {"fishing_cast", 4, 8, false, 3},  {"fishing_idle", 2, 2, true, -1},
    {"fishing_pull", 4, 8, false, 3},  {"hold", 4, 8, true, -1},          {"item_got", 2, 4, false, -1},
    {"sleep", 2, 1, true, -1},         {"fishing_throw_error", 2, 4, false, -1},
    {"fishing_pull_win", 4, 8, false, 2}, {"craft_hammer", 4, 8, true, 2}, {"craft_chisel", 4, 10, true, 1},
    {"craft_needle", 4, 6, true, -1},
};
// Names for the positions in ANIMATIONS; pose() switches on them, so an entry inserted in one list
// alone would give the later animations the wrong poses.
enum Anim {
    IDLE, WALK, RUN, HOE, AXE, PICKAXE, WATERING, CAST, FISH_IDLE, PULL, HOLD, ITEM_GOT, SLEEP,
    CAST_ERROR, PULL_WIN, CRAFT_HAMMER, CRAFT_CHISEL, CRAFT_NEEDLE
};
constexpr int ANIMATION_COUNT = static_cast<int>(std::size(ANIMATIONS));

// Positions are in frame pixels before the bob is applied; both painters add the bob to the hand's
// y themselves, so the tool stays in the hand when the body moves.
struct Pose {
    int bob = 0;     // the upper body moves up (negative) or down
    // Seen from the front or back, -1 lifts the foot on the left of the picture and 1 the one on
    // the right. In the side view the sign sets which way the legs spread.
    int step = 0;    // -1 or 1: which foot is forward or lifted
    int lift = 1;    // how far a stepping foot lifts
    // These defaults suit the front and back views, where the torso is eight pixels wide; pose()
    // moves the x values inward for the narrower side view.
    double hand[2][2] = {{20, 21}, {11, 21}};  // [front/tool hand, other hand][x, y]
    Tool tool = Tool::None;
    // Image y grows downward, so negative angles point up: -90 is straight up.
    double angle = 0;  // tool direction, degrees, 0 to the right, 90 down
    // Distance in pixels from the hand to the tool's tip. The watering can ignores it, which is
    // why its keys hold 0.
    double length = 0;
    bool drops = false;      // water falls from the can
    bool line = false;       // the fishing line hangs from the rod's tip
    bool happy = false;      // eyes shut in a smile
    bool lying = false;      // asleep
};

struct Key {
    double x, y, angle, length;
};

// Tool swings for facing down, left and up (right mirrors left), four frames each.
const Key SWING[3][4] = {
    {{19, 14, -100, 9}, {17, 11, -90, 10}, {17, 22, 90, 8}, {18, 21, 60, 8}},
    {{17, 15, -60, 9}, {15, 12, -100, 9}, {10, 21, 160, 9}, {11, 21, 130, 8}},
    {{19, 16, -60, 6}, {18, 12, -90, 7}, {17, 10, -90, 10}, {18, 13, -80, 8}},
};
// Later poses borrow from this table: frame 3 is also the resting rod for idling, pulling and the
// failed cast, and frame 1 is the raised rod for pulling and winning. Changing either one changes
// those animations too.
const Key CAST_KEYS[3][4] = {
    {{19, 14, -95, 13}, {18, 12, -80, 13}, {18, 19, 50, 13}, {18, 20, 75, 13}},
    {{17, 14, -50, 13}, {15, 12, -110, 13}, {11, 17, 200, 13}, {11, 18, 170, 13}},
    {{19, 17, 70, 10}, {18, 12, -70, 13}, {18, 12, -95, 13}, {18, 13, -95, 13}},
};
// The last two frames are equal on purpose of the pouring pose: the can holds still while the
// water drops are shown.
const Key CAN_KEYS[3][4] = {
    {{20, 20, 30, 0}, {20, 19, 50, 0}, {19, 19, 70, 0}, {19, 19, 70, 0}},
    {{10, 20, 160, 0}, {10, 19, 140, 0}, {9, 19, 115, 0}, {9, 19, 115, 0}},
    {{20, 18, -60, 0}, {20, 17, -75, 0}, {19, 16, -85, 0}, {19, 16, -85, 0}},
};

// Depends on nothing but its arguments, so both layers can share one result. The frame must be
// below the animation's frame count, because it indexes the key tables unchecked.
Pose pose(int anim, int frame, int facing) {
    Pose p;
    const int f = facing == RIGHT ? LEFT : facing;  // right is painted as left and mirrored
    if (f == LEFT) {
        p.hand[0][0] = 14;
        p.hand[1][0] = 17;
    }
    // Moves the front hand and leaves the other at its default, so a two-handed pose has to place
    // the second hand after this call.
    auto tool_key = [&](const Key& k, Tool t) {
        p.tool = t;
        p.hand[0][0] = k.x;
        p.hand[0][1] = k.y;
        p.angle = k.angle;
        p.length = k.length;
    };
    switch (anim) {
        case IDLE: p.bob = frame == 1 ? 1 : 0; break;
        case WALK:
        case RUN:
        case HOLD: {
            // Frames 0 and 2 are the strides with opposite feet; frames 1 and 3 pass through the
            // middle, where the body rises by one pixel.
            const int steps[4] = {-1, 0, 1, 0};
            p.step = steps[frame];
            p.bob = steps[frame] == 0 ? -1 : 0;
            p.lift = anim == RUN ? 2 : 1;
            const double swing = anim == RUN ? 2 : 1;
            // The arms swing against each other: sideways in the side view, up and down in the
            // others. Running left at frame 0, step is -1 and swing 2, so the front hand goes from
            // x 14 to 12 and the other from 17 to 19.
            if (f == LEFT) {
                p.hand[0][0] += p.step * swing;
                p.hand[1][0] -= p.step * swing;
            } else {
                p.hand[0][1] += p.step * swing;
                p.hand[1][1] -= p.step * swing;
            }
            // Replaces the arm swing computed just above, so it has to come after it. What remains
            // of the walk is the legs and the bob, under two raised hands.
            if (anim == HOLD) {
                p.hand[0][0] = f == LEFT ? 14 : 20;
                p.hand[1][0] = f == LEFT ? 17 : 12;
                p.hand[0][1] = p.hand[1][1] = 8;
            }
            break;
        }
        case HOE: tool_key(SWING[f][frame], Tool::Hoe); break;
        case AXE: tool_key(SWING[f][frame], Tool::Axe); break;
        case PICKAXE: tool_key(SWING[f][frame], Tool::Pickaxe); break;
        case WATERING:
            tool_key(CAN_KEYS[f][frame], Tool::Can);
            // The drops start at frame 2, the same frame the animation table gives as its hit; the
            // two need to move together.
            p.drops = frame >= 2;
            break;
        case CAST:
            tool_key(CAST_KEYS[f][frame], Tool::Rod);
            p.line = frame == 3;
            break;
        case FISH_IDLE:
            tool_key(CAST_KEYS[f][3], Tool::Rod);
            p.line = true;
            // The frame number, 0 or 1, serves as the bob, so body, hand and rod sink together by
            // one pixel.
            p.bob = frame;
            break;
        case PULL: {
            const Key& low = CAST_KEYS[f][3];
            const Key& high = CAST_KEYS[f][1];
            // Runs from 0 at frame 0 to 1 at frame 3, blending the resting rod into the raised
            // one. Facing down, the hand's y goes from 20 to 12 and the angle from 75 to -80.
            const double t = frame / 3.0;
            tool_key({low.x + (high.x - low.x) * t, low.y + (high.y - low.y) * t,
                      low.angle + (high.angle - low.angle) * t * (f == LEFT ? -1 : 1), low.length},
                     Tool::Rod);
            p.line = true;
            break;
        }
        case CAST_ERROR: {
            // The cast fails: the rod droops and shakes.
            const Key& k = CAST_KEYS[f][3];
            // The offset grows with the frame. Facing down, the angle of 75 becomes 87.5 and then
            // 100, with the rod cut from 13 to 11 pixels.
            tool_key({k.x, k.y + 1, k.angle + (f == LEFT ? -25 : 25) * (frame + 1) * 0.5, k.length - 2}, Tool::Rod);
            p.bob = frame;
            break;
        }
        case PULL_WIN: {
            // The catch comes up: the rod swings high and the player cheers on the last frames.
            const Key& high = CAST_KEYS[f][1];
            // The lift here and the bob below add up. Facing down, the hand is drawn at y 12 for
            // two frames, then at 11, then at 10.
            tool_key({high.x, high.y - (frame >= 2 ? 1 : 0), high.angle, high.length}, Tool::Rod);
            p.line = true;
            p.happy = frame >= 2;
            p.bob = frame == 3 ? -1 : 0;
            break;
        }
        case CRAFT_HAMMER: {
            // Borrows the raised and the striking key of the tool swing, two frames each, and
            // nudges odd frames down by one. Facing down, the hand's y runs 11, 12, 22, 23, so the
            // blow lands at frame 2, the table's hit.
            const Key& k = SWING[f][frame < 2 ? 1 : 2];
            tool_key({k.x, k.y + (frame % 2), k.angle, 5}, Tool::Hammer);
            break;
        }
        case CRAFT_CHISEL:
        case CRAFT_NEEDLE: {
            // Both hands at work in front of the body.
            const double fx = f == LEFT ? 11 : (f == UP ? 16 : 17), fy = f == UP ? 16 : 20;
            // The chisel moves the front hand down on odd frames, while for the needle the other
            // hand moves instead. The tool stays at 150 degrees facing left; otherwise it turns
            // through 45, 55, 65 and 75.
            tool_key({fx, fy + (frame % 2) * (anim == CRAFT_CHISEL ? 1 : 0), f == LEFT ? 150.0 : 45.0 + frame * 10, 4},
                     anim == CRAFT_CHISEL ? Tool::Chisel : Tool::Needle);
            p.hand[1][0] = fx + (f == LEFT ? 2 : -3);
            p.hand[1][1] = fy + (anim == CRAFT_NEEDLE ? (frame % 2) : 0);
            break;
        }
        case ITEM_GOT:
            p.hand[0][0] = f == LEFT ? 13 : 22;
            p.hand[1][0] = f == LEFT ? 18 : 10;
            p.hand[0][1] = p.hand[1][1] = 8;
            p.happy = true;
            // A negative bob raises the whole upper body, so the second frame is a small hop of
            // one pixel with the feet still on the ground.
            p.bob = -frame;
            break;
        case SLEEP:
            p.lying = true;
            p.bob = frame;
            break;
        default: break;
    }
    return p;
}

// Palette names resolved to colours, once per character. paint_character() fills this by position,
// so the field order must match its initialiser.
struct Colors {
    Rgba skin, hair, hair_light, shirt, shirt_shade, pants, pants_shade, shoes, eye, blush;
    bool long_hair;
};

// The people drawn on the paper doll: the player, and the companion who lives on the island.
struct Look {
    // Prefix of the output names: the sheets become body.png and overhead.png under it.
    const char* folder;
    const char *skin, *hair, *hair_light, *shirt, *shirt_shade, *pants, *pants_shade, *shoes;
    bool long_hair;
};
// The colour strings are palette names in the field order of Look. Adding an entry is enough to
// get another pair of sheets, since paint_all() loops over the array.
const Look LOOKS[] = {
    {"player", "sand", "bark", "wood", "red", "red_dark", "blue", "shade", "bark_dark", false},
    {"npc/companion", "sand_light", "orange", "apricot", "leaf", "leaf_dark", "wood", "bark", "bark_dark", true},
};

// Draws the sleeve first so that the skin covers its end. The hand is a 2 x 2 square ending at the
// rounded-down point: for (20, 21) it fills x 19 to 20 and y 20 to 21. paint_tool() repeats the
// same formula.
void arm(Painter& p, const Colors& c, double sx, double sy, double hx, double hy) {
    p.line(sx, sy, hx, hy, c.shirt, 2.0);
    p.rect(static_cast<int>(std::floor(hx)) - 1, static_cast<int>(std::floor(hy)) - 1, 2, 2, c.skin);
}

// Later shapes cover earlier ones, so the order of the calls is the depth order. Expects f to be
// DOWN, LEFT or UP, with right already turned into left.
void paint_body(Painter& p, const Colors& c, const Pose& pose, int f) {
    const int b = pose.bob;
    // Leaves early, so facing, hands, step and tool play no part in the sleeping picture. The bob
    // moves just the shirt, which reads as breathing.
    if (pose.lying) {
        // Asleep on the back, head to the left (the bed's pillow end).
        p.rect(12, 17 + b, 10, 7, c.shirt);
        p.rect(21, 18, 6, 5, c.pants);
        p.rect(27, 18, 1, 2, c.shoes);
        p.rect(27, 21, 1, 2, c.shoes);
        p.ellipse(8.5, 20.5, 4.6, 5, c.skin);
        p.ellipse(6.5, 20.5, 3, 5.2, c.hair);
        p.pixel(10, 19, c.eye);
        p.pixel(10, 22, c.eye);
        p.finish(FRAME, FRAME);
        return;
    }
    // A lifted leg is shortened from below and its shoe raised by the same amount. For a run with
    // step -1, the left leg shrinks from 5 to 3 pixels and its shoe moves from row 27 to 25.
    const int lift0 = pose.step < 0 ? pose.lift : 0, lift1 = pose.step > 0 ? pose.lift : 0;
    if (f == LEFT) {
        // In the side view this arm is on the far side, so it goes in before the legs and torso
        // that cover it. The other views draw it near the end.
        arm(p, c, 16.5, 17 + b, pose.hand[1][0], pose.hand[1][1] + b);
        // Legs in stride: the far leg darker.
        const int stride = pose.step * 2;
        p.rect(15 - stride, 22, 2, 5, c.pants_shade);
        p.rect(14 - stride, 27, 3, 1, c.shoes);
        // The near leg is one pixel shorter while striding. With step -1 the stride is -2, putting
        // the near leg at x 13 and the far one at x 17.
        p.rect(15 + stride, 22, 2, 5 - (stride != 0 ? 1 : 0), c.pants);
        p.rect(14 + stride, 27 - (stride != 0 ? 1 : 0), 3, 1, c.shoes);
        p.rect(13, 16 + b, 6, 6, c.shirt);
        p.rect(13, 21 + b, 6, 2, c.pants);
    } else {
        p.rect(13, 22, 2, 5 - lift0, c.pants);
        p.rect(17, 22, 2, 5 - lift1, c.pants);
        p.rect(12, 27 - lift0, 3, 1, c.shoes);
        p.rect(17, 27 - lift1, 3, 1, c.shoes);
        p.rect(12, 16 + b, 8, 6, c.shirt);
        // The waist moves with the bob while the legs start at a fixed row 22. At bob -1 it covers
        // rows 20 and 21, so it still meets the legs without a gap.
        p.rect(12, 21 + b, 8, 2, c.pants);
        if (f == DOWN) p.rect(15, 16 + b, 2, 1, c.skin);  // the collar's opening
    }
    // Shirt shading: the side away from the light, and the hem.
    for (int y = 16 + b; y < 21 + b; ++y) p.pixel(f == LEFT ? 18 : 19, y, c.shirt_shade);
    p.rect(f == LEFT ? 13 : 12, 20 + b, f == LEFT ? 6 : 8, 1, c.shirt_shade);
    // The head, with the face and hair by facing.
    p.ellipse(16, 11 + b, 5.2, 4.8, c.skin);
    if (f == DOWN) {
        p.ellipse(16, 8.6 + b, 5.7, 3.5, c.hair);
        p.rect(10, 8 + b, 2, 5, c.hair);
        p.rect(21, 8 + b, 1, 5, c.hair);
        // A jagged fringe and a shine across the crown.
        for (int x : {12, 15, 16, 19}) p.pixel(x, 11 + b, c.hair);
        p.rect(13, 10 + b, 2, 1, c.hair);
        p.line(13, 6 + b, 17, 6 + b, c.hair_light);
        p.pixel(12, 7 + b, c.hair_light);
        // A smile replaces each two-pixel upright eye with a slanted pair of pixels, the two sides
        // mirroring each other.
        if (pose.happy) {
            p.pixel(13, 12 + b, c.eye);
            p.pixel(14, 11 + b, c.eye);
            p.pixel(18, 11 + b, c.eye);
            p.pixel(19, 12 + b, c.eye);
        } else {
            p.rect(13, 12 + b, 1, 2, c.eye);
            p.rect(18, 12 + b, 1, 2, c.eye);
        }
        p.pixel(12, 14 + b, c.blush);
        p.pixel(20, 14 + b, c.blush);
    } else if (f == LEFT) {
        p.ellipse(17, 9 + b, 5.2, 3.7, c.hair);
        p.rect(17, 9 + b, 5, 5, c.hair);
        p.pixel(12, 10 + b, c.hair);
        p.pixel(13, 11 + b, c.hair);
        // This spot lies inside the hair block painted above, so it has to be set afterwards to
        // show. Long hair covers it again further down.
        p.pixel(17, 12 + b, c.skin);
        p.line(14, 6 + b, 18, 6 + b, c.hair_light);
        if (pose.happy) {
            p.pixel(12, 12 + b, c.eye);
            p.pixel(13, 11 + b, c.eye);
        } else {
            p.rect(12, 12 + b, 1, 2, c.eye);
        }
        p.pixel(12, 14 + b, c.blush);
    } else {
        // The hair is slightly larger than the head's ellipse and hides it; there is no face here,
        // so a happy pose looks the same from behind.
        p.ellipse(16, 10.5 + b, 5.5, 5, c.hair);
        p.line(13, 7 + b, 18, 7 + b, c.hair_light);
        p.pixel(16, 14 + b, c.hair_light);
    }
    // Comes after the shirt and before the arms, so the locks fall over the shoulders and the arms
    // pass in front of them.
    if (c.long_hair) {
        // Hair down to the shoulders: locks beside the face, or the whole back seen from behind.
        if (f == DOWN) {
            p.rect(10, 9 + b, 2, 9, c.hair);
            p.rect(21, 9 + b, 2, 9, c.hair);
        } else if (f == LEFT) {
            p.rect(17, 9 + b, 5, 9, c.hair);
        } else {
            p.rect(11, 10 + b, 11, 8, c.hair);
            p.line(13, 12 + b, 13, 17 + b, c.hair_light);
        }
    }
    if (f != LEFT) arm(p, c, 12, 17 + b, pose.hand[1][0], pose.hand[1][1] + b);
    // The tool hand is drawn with the tool on the overhead layer.
    if (pose.tool == Tool::None) arm(p, c, f == LEFT ? 15 : 19.5, 17 + b, pose.hand[0][0], pose.hand[0][1] + b);
    else arm(p, c, f == LEFT ? 15 : 19.5, 17 + b, (f == LEFT ? 15 : 19.5) + (pose.hand[0][0] - (f == LEFT ? 15 : 19.5)) * 0.5,
             17 + b + (pose.hand[0][1] - 17) * 0.5);
    p.finish(FRAME, FRAME);
}

// Draws nothing for a pose without a tool, which leaves that overhead cell blank.
void paint_tool(Painter& p, const Colors& c, const Pose& pose) {
    if (pose.tool == Tool::None) return;
    const double a = pose.angle * 3.14159265 / 180.0;
    // (dx, dy) is the unit vector along the tool and (px, py) the one a quarter turn clockwise on
    // screen. Tool heads are built from these two, so they turn with the angle: at 0 degrees the
    // tool points right and p points down.
    const double dx = std::cos(a), dy = std::sin(a), px = -dy, py = dx;
    const double hx = pose.hand[0][0], hy = pose.hand[0][1] + pose.bob;
    const double tx = hx + dx * pose.length, ty = hy + dy * pose.length;
    const Rgba metal = p("stone_light"), metal_dark = p("stone"), wood = p("wood");
    switch (pose.tool) {
        case Tool::Hoe:
            // Handles start one pixel behind the hand, so the grip shows on both sides of the
            // fist.
            p.line(hx - dx, hy - dy, tx, ty, wood, 1.3);
            p.line(tx, ty, tx + px * 3 + dx, ty + py * 3 + dy, metal, 2.0);
            break;
        case Tool::Axe:
            p.line(hx - dx, hy - dy, tx, ty, wood, 1.3);
            p.polygon({{tx + dx, ty + dy}, {tx - dx * 3, ty - dy * 3}, {tx - dx * 4 + px * 4, ty - dy * 4 + py * 4},
                       {tx + dx * 1.5 + px * 3.5, ty + dy * 1.5 + py * 3.5}},
                      metal);
            // The bright cutting edge joins the two outer corners of the polygon above, so the
            // offsets in both calls have to stay equal.
            p.line(tx - dx * 4 + px * 4, ty - dy * 4 + py * 4, tx + dx * 1.5 + px * 3.5, ty + dy * 1.5 + py * 3.5, p("cream"));
            break;
        case Tool::Pickaxe:
            p.line(hx - dx, hy - dy, tx, ty, wood, 1.3);
            // The two arms leave the tip in opposite directions and sweep back by 1.5 pixels,
            // which gives the curve; the second is darker.
            p.line(tx, ty, tx + px * 4 - dx * 1.5, ty + py * 4 - dy * 1.5, metal, 1.6);
            p.line(tx, ty, tx - px * 4 - dx * 1.5, ty - py * 4 - dy * 1.5, metal_dark, 1.6);
            break;
        case Tool::Can: {
            // The can hangs from the hand, its spout along the tool direction.
            p.rect(static_cast<int>(hx) - 3, static_cast<int>(hy), 6, 5, p("blue_light"));
            p.rect(static_cast<int>(hx) - 3, static_cast<int>(hy) + 4, 6, 1, p("blue"));
            p.line(hx - 2, hy, hx + 1, hy - 2, p("blue"));
            // The can's body stays upright and only the spout turns. The spout starts just beside
            // the body, which spans hx - 3 to hx + 2, on the side the direction points to.
            const double sx = hx + (dx >= 0 ? 3 : -4), sy = hy + 1;
            p.line(sx, sy, sx + dx * 4, sy + dy * 4, p("blue_light"), 1.5);
            if (pose.drops)
                for (int i = 1; i <= 3; ++i) p.pixel(static_cast<int>(sx + dx * 4 + (i % 2)), static_cast<int>(sy + dy * 4 + i * 2), p("foam_teal"));
            break;
        }
        case Tool::Rod:
            // The thick grip reaches five pixels past the hand and the thin rod continues from
            // there, so the pose's length has to be greater than 5.
            p.line(hx - dx * 2, hy - dy * 2, hx + dx * 5, hy + dy * 5, p("bark"), 1.5);
            p.line(hx + dx * 5, hy + dy * 5, tx, ty, wood);
            // The line falls six pixels straight down from the tip whatever the rod's angle.
            if (pose.line) p.line(tx, ty, tx + 0.5, ty + 6, p("cream"));
            break;
        case Tool::Hammer:
            p.line(hx - dx, hy - dy, tx, ty, wood, 1.3);
            p.polygon({{tx + px * 2.5, ty + py * 2.5}, {tx - px * 2.5, ty - py * 2.5},
                       {tx - px * 2.5 + dx * 2.5, ty - py * 2.5 + dy * 2.5}, {tx + px * 2.5 + dx * 2.5, ty + py * 2.5 + dy * 2.5}},
                      metal_dark);
            break;
        case Tool::Chisel:
            p.line(hx, hy, tx, ty, metal, 1.2);
            p.line(hx - dx, hy - dy, hx + dx, hy + dy, wood, 1.5);
            break;
        case Tool::Needle:
            p.line(hx, hy, tx, ty, p("cream"));
            p.line(tx, ty, tx - 2, ty + 3, p("red"));
            break;
        case Tool::None: break;
    }
    // Painted after the tool so that the fingers close over the handle.
    p.rect(static_cast<int>(std::floor(hx)) - 1, static_cast<int>(std::floor(hy)) - 1, 2, 2, c.skin);
    p.outline(FRAME, FRAME);
}

// Hat shapes: each hat paints itself for the front, the left side and the back; right mirrors
// the left. The brim line is at y 13, the head's top at about y 10.
void paint_hat_shape(Painter& p, size_t i, int f) {
    const bool front = f == DOWN, side = f == LEFT, back = f == UP;
    // The dome is centred at the brim line, so its lower half reaches below the hat and is removed
    // with cut_below().
    auto dome = [&](double rx, double ry, const char* color) { p.ball(8, 12.5, rx, ry, p(color)); };
    // Overwrites whole rows from y down, so it belongs right after the dome: called later, it
    // would wipe the part of the brim drawn in those rows.
    auto cut_below = [&](int y) {
        for (int yy = y; yy < HAT; ++yy)
            for (int x = 0; x < HAT; ++x) p.pixel(x, yy, {});
    };
    // The case numbers are positions in hats(), so reordering that list gives hats the wrong
    // shapes. The sixteenth hat, index 15, is the default case, and so is any higher index.
    switch (i) {
        case 0:  // wizard hat: a tall blue cone with stars
            p.polygon({{3, 13}, {8, 0}, {13, 13}}, p("blue"));
            p.polygon({{5, 13}, {8, 2}, {9, 13}}, p("blue_light"));
            p.rect(1, 12, 14, 2, p("blue"));
            if (!back) p.pixel(7, 8, p("yellow"));
            p.pixel(10, 11, p("yellow_pale"));
            break;
        case 1:  // beanie: a knitted red dome with a pompom
            dome(6, 5, "red");
            cut_below(14);
            p.rect(2, 12, 12, 2, p("red_dark"));
            p.ball(8, 6.5, 2, 2, p("cream"));
            break;
        case 2:  // beret: a soft violet disc tilted to one side
            p.ball(side ? 8 : 7, 11, 6.5, 2.6, p("violet"));
            p.rect(7, 8, 1, 1, p("violet"));
            break;
        case 3:  // bowler hat
            dome(4.5, 5, "shade");
            cut_below(13);
            p.rect(2, 12, 12, 2, p("shade"));
            p.rect(3, 11, 10, 1, p("red_dark"));
            break;
        case 4:  // cap
        case 5: {  // cap with visor
            dome(5.5, 4.5, i == 4 ? "red" : "blue_light");
            cut_below(13);
            const char* brim = i == 4 ? "red_dark" : "blue";
            const int visor = i == 4 ? 3 : 5;
            if (front) p.rect(3, 12, 10, 2, p(brim));
            // A longer visor grows to the left while its right end stays at column 6: a visor of 3
            // starts at x 1 and is 6 wide, one of 5 starts at x -1 and is 8 wide.
            if (side) p.rect(1 - (visor - 3), 12, visor + 3, 2, p(brim));
            if (back) p.rect(6, 11, 4, 1, p("cream"));
            break;
        }
        case 6:  // cat headphones: a pink band, cat ears and ear cups
            p.line(3, 12, 8, 8, p("pink"), 1.5);
            p.line(8, 8, 13, 12, p("pink"), 1.5);
            p.polygon({{3, 9}, {4, 5}, {6.5, 8}}, p("pink"));
            p.polygon({{9.5, 8}, {12, 5}, {13, 9}}, p("pink"));
            // From the side a single ear cup shows, in the middle of the head.
            if (!side) {
                p.ball(2.5, 13, 2, 2.5, p("violet"));
                p.ball(13.5, 13, 2, 2.5, p("violet"));
            } else {
                p.ball(9, 13, 2.5, 2.5, p("violet"));
            }
            break;
        case 7:  // chef hat: a puffed white top over a band
            p.ball(5, 5, 3.5, 3.5, p("cream"));
            p.ball(11, 5, 3.5, 3.5, p("cream"));
            p.ball(8, 4, 3.8, 3.8, p("cream"));
            p.rect(4, 6, 8, 7, p("cream"));
            p.rect(4, 11, 8, 2, p("stone_light"));
            break;
        case 8:  // crown
            p.polygon({{3, 13}, {3, 7}, {5, 9.5}, {8, 5}, {11, 9.5}, {13, 7}, {13, 13}}, p("yellow"));
            p.rect(3, 11, 10, 2, p("apricot"));
            if (!back) p.pixel(8, 9, p("red"));
            p.pixel(5, 11, p("blue_light"));
            p.pixel(11, 11, p("blue_light"));
            break;
        case 9:  // propeller cap
            dome(5.5, 4.5, "yellow");
            cut_below(13);
            p.rect(2, 10, 12, 1, p("red"));
            p.rect(7, 4, 2, 3, p("stone"));
            p.rect(2, 3, 12, 1, p("blue_light"));
            if (front) p.rect(3, 12, 10, 2, p("blue"));
            if (side) p.rect(1, 12, 6, 2, p("blue"));
            break;
        case 10:  // jester hat: two drooping points with bells
            p.polygon({{3, 13}, {1, 5}, {8, 10}}, p("red"));
            p.polygon({{8, 10}, {15, 5}, {13, 13}}, p("yellow"));
            p.rect(3, 11, 10, 2, p("violet"));
            p.ball(1.5, 5, 1.5, 1.5, p("yellow"));
            p.ball(14.5, 5, 1.5, 1.5, p("yellow"));
            break;
        case 11:  // top hat
            p.rect(4, 2, 8, 10, p("shade"));
            p.rect(5, 2, 2, 10, p("stone_dark"));
            p.rect(4, 9, 8, 2, p("red"));
            p.rect(1, 12, 14, 2, p("shade"));
            break;
        case 12:  // viking helmet
            dome(5.5, 5, "stone");
            cut_below(13);
            p.rect(2, 11, 12, 2, p("wood"));
            if (!side) {
                p.polygon({{2, 10}, {0, 5}, {1, 3}, {3, 8}}, p("cream"));
                p.polygon({{14, 10}, {16, 5}, {15, 3}, {13, 8}}, p("cream"));
            } else {
                p.polygon({{9, 9}, {13, 5}, {14, 2}, {11, 8}}, p("cream"));
            }
            break;
        case 13:  // pirate hat: a black tricorn with a white badge
            p.polygon({{0, 12}, {3, 6}, {8, 4}, {13, 6}, {16, 12}, {8, 10}}, p("shade"));
            p.rect(2, 11, 12, 2, p("shade"));
            p.rect(2, 10, 12, 1, p("yellow"));
            if (front) {
                p.rect(7, 6, 2, 2, p("cream"));
                p.pixel(7, 8, p("cream"));
                p.pixel(8, 8, p("cream"));
            }
            break;
        case 14:  // red beret
            p.ball(side ? 8 : 9, 11, 6.5, 2.8, p("red"));
            p.rect(8, 8, 1, 1, p("red_dark"));
            break;
        default:  // romantic hat: a wide straw brim, a pink ribbon and a flower
            dome(4.5, 4.5, "sand");
            cut_below(13);
            p.ellipse(8, 12.5, 8, 2, p("sand_light"));
            p.ellipse(8, 12.5, 4.5, 1, p("sand"));
            p.rect(4, 10, 8, 2, p("pink"));
            if (!back) p.ball(side ? 5 : 11, 10.5, 1.6, 1.6, p("red"));
            break;
    }
    p.finish(HAT, HAT);
}

// One entry of the descriptor's hat list. The facing is the caller's hat code, not a value of the
// Facing enum.
std::string hat_json(int x, int y, int facing) {
    return "[" + std::to_string(x) + ", " + std::to_string(y) + ", " + std::to_string(facing) + "]";
}

}  // namespace

const std::vector<PlayerPainter::Hat>& PlayerPainter::hats() {
    // Built on the first call and kept for the rest of the program, so the returned reference
    // stays valid.
    static const std::vector<Hat> all = {
        {"hu4WQ", "wizard_hat"}, {"IpA58", "beanie"},   {"QcxN7", "beret"},          {"TYef0", "bowler_hat"},
        {"pYd3t", "cap"},        {"Ppnfz", "cap_with_visor"}, {"aB5II", "cat_headphones"}, {"dJupK", "chef_hat"},
        {"oEkZr", "crown"},      {"dMdCj", "helicopter_hat"}, {"AvNOo", "jester_hat"},     {"jPdsw", "top_hat"},
        {"bZWHA", "viking_hat"}, {"6krR3", "pirate_hat"}, {"8hQyw", "red_beret"},      {"FQ15M", "romantic_hat"},
    };
    return all;
}

// The sheets come out in a fixed order: body and overhead for each look, then one per hat.
std::vector<Sheet> PlayerPainter::paint_all() const {
    std::vector<Sheet> out;
    for (size_t i = 0; i < std::size(LOOKS); ++i)
        for (auto& s : paint_character(i)) out.push_back(std::move(s));
    for (auto& s : paint_hats()) out.push_back(std::move(s));
    return out;
}

std::vector<Sheet> PlayerPainter::paint_character(size_t look) const {
    const int rows = ANIMATION_COUNT * FACINGS;
    const Look& l = LOOKS[look];
    Sheet body = Sheet::blank(std::string(l.folder) + "/body.png", FRAME, FRAME, COLUMNS, rows);
    Sheet over = Sheet::blank(std::string(l.folder) + "/overhead.png", FRAME, FRAME, COLUMNS, rows);
    body.anchored(AX, AY);
    over.anchored(AX, AY);
    // Filled by position in the order of the Colors fields. Eyes and blush use the same palette
    // entries for every look.
    const Colors c{palette_[l.skin],   palette_[l.hair],        palette_[l.hair_light], palette_[l.shirt],
                   palette_[l.shirt_shade], palette_[l.pants], palette_[l.pants_shade], palette_[l.shoes],
                   palette_["outline"], palette_["pink"],       l.long_hair};
    std::string animations, hat_keys;
    for (int a = 0; a < ANIMATION_COUNT; ++a) {
        const Animation& anim = ANIMATIONS[a];
        // The row written here is the animation's first; a facing adds 0 to 3 to it. A hit of -1
        // leaves the "hit" key out altogether.
        animations += std::string(a ? ",\n" : "") + "    \"" + anim.name + "\": { \"row\": " + std::to_string(a * FACINGS) +
                      ", \"frames\": " + std::to_string(anim.frames) + ", \"fps\": " + std::to_string(anim.fps) +
                      ", \"loop\": " + (anim.loop ? "true" : "false") +
                      (anim.hit >= 0 ? ", \"hit\": " + std::to_string(anim.hit) : std::string()) + " }";
        for (int facing = 0; facing < FACINGS; ++facing) {
            const int row = a * FACINGS + facing;
            for (int frame = 0; frame < COLUMNS; ++frame) {
                // The cell number, counted along the rows. Walking up at frame 3 is row 1 * 4 + 2
                // = 6, so cell 6 * 6 + 3 = 39.
                const int n = row * COLUMNS + frame;
                if (frame >= anim.frames) {
                    // Unused cells still get an entry, so that a position in the hat list equals
                    // the cell number.
                    hat_keys += std::string(n ? ", " : "") + "null";
                    continue;
                }
                const Pose ps = pose(a, frame, facing);
                const int f = facing == RIGHT ? LEFT : facing;
                Image b(FRAME, FRAME), o(FRAME, FRAME);
                Painter pb(b, palette_), po(o, palette_);
                paint_body(pb, c, ps, f);
                paint_tool(po, c, ps);
                // Asleep the player lies the same way whatever the facing (head to the left,
                // where the hat goes).
                if (facing == RIGHT && !ps.lying) {
                    // Mirrors about x 16, the same x as the anchor, so the player's position does
                    // not shift. Both layers need the same flip or the tool would leave the hand.
                    b = b.warped(FRAME / 2.0, 0, -1, 1);
                    o = o.warped(FRAME / 2.0, 0, -1, 1);
                }
                body.paste(n, b);
                over.paste(n, o);
                // The sleeping hat is placed by the game itself.
                const int hat_facing = ps.lying ? 2 : (facing == DOWN ? 1 : facing == LEFT ? 2 : facing == UP ? 4 : 8);
                hat_keys += std::string(n ? ", " : "") +
                            (ps.lying ? hat_json(0, -12, hat_facing) : hat_json(HAT_X, HAT_Y + ps.bob, hat_facing));
            }
        }
    }
    // The descriptor is attached to the body sheet; the overhead sheet has the same grid and
    // anchor. The facing names must stay in the order of the Facing enum.
    body.descriptor = "{\n  \"frame_size\": [" + std::to_string(FRAME) + ", " + std::to_string(FRAME) +
                      "],\n  \"columns\": " + std::to_string(COLUMNS) + ",\n  \"anchor\": [" + std::to_string(AX) + ", " +
                      std::to_string(AY) + "],\n  \"facings\": [\"down\", \"left\", \"up\", \"right\"],\n" +
                      "  \"animations\": {\n" + animations + "\n  },\n  \"hat\": [" + hat_keys + "]\n}\n";
    return {body, over};
}

Image PlayerPainter::paint_hat(size_t i, int facing) const {
    Image hat(HAT, HAT);
    Painter p(hat, palette_);
    paint_hat_shape(p, i, facing == RIGHT ? LEFT : facing);
    // Flips about x 8, which is also the hat's anchor column, so the anchor holds for the mirrored
    // frame too.
    return facing == RIGHT ? hat.warped(HAT / 2.0, 0, -1, 1) : hat;
}

Image PlayerPainter::hat_front(size_t i) const { return paint_hat(i, DOWN); }

std::vector<Sheet> PlayerPainter::paint_hats() const {
    // Frames in the order the hat sprite uses: bottom (facing down), left, top, right.
    std::vector<Sheet> out;
    for (size_t i = 0; i < hats().size(); ++i) {
        Sheet s = Sheet::blank(std::string("cosmetics/hats/") + hats()[i].file + ".png", HAT, HAT, FACINGS, 1);
        s.anchored(HAT_AX, HAT_AY);
        // The facing value is used as the column, so the enum's order is the frame order in the
        // file.
        for (int facing = 0; facing < FACINGS; ++facing) s.paste(facing, paint_hat(i, facing));
        out.push_back(std::move(s));
    }
    return out;
}

}  // namespace qm::art
