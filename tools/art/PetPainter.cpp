/*
 * Draws the pets as small animated sprites, one sheet for each row of a table. An entry picks a
 * body plan, two palette colours and a few extras; paint_pet turns the animation row and frame
 * into offsets, and the chosen plan builds the figure from Painter shapes, back to front, so later
 * shapes cover earlier ones. The finishing passes then light and outline it. paint_all does this
 * for the whole table and portrait for a single frame, each time on a fresh image.
 */
#include "tools/art/PetPainter.h"

#include <cmath>
#include <string>

#include "tools/art/Painter.h"

namespace qm::art {

namespace {

constexpr int PET = 16;
// As wide as the longest row, the four walk frames; shorter rows leave their last cells blank.
constexpr int PET_COLUMNS = 4;
// Rows: idle, walk, walk_one_step, sleep.
constexpr int PET_FRAMES[4] = {2, 4, 2, 2};

enum class Plan { Beast, Bird, Blob, Frog, Shell, Crab, Bee, Sprout };
enum class Ears { None, Pointy, Round, Long };

struct Pet {
    const char* name;  // the pet item's name key after "PET_", in lower case
    const char* file;  // under pets/, named after the pet's scene
    Plan plan;
    // Palette names, not colours. Some plans also compare them as text to choose a feature, so
    // changing a pet's colour can change its shape: a blob with "leaf" grows a stalk.
    const char *main, *second;
    Ears ears;
    // The ears decide which one is drawn: without ears it is the row of spikes, with ears the
    // horn.
    bool spikes = false;  // a dino's back, a unicorn's horn
};

const Pet PETS[] = {
    {"dino", "pet", Plan::Beast, "grass", "grass_pale", Ears::None, true},  // the plain pet scene
    {"froggy", "froggy", Plan::Frog, "grass", "grass_pale", Ears::None},
    {"robin", "robin", Plan::Bird, "wood", "orange", Ears::None},
    {"tulip", "tulip", Plan::Sprout, "pink", "grass", Ears::None},
    {"yuki", "yuki", Plan::Beast, "cream", "pink", Ears::Long},
    {"slimy", "slimy", Plan::Blob, "foam_teal", "foam", Ears::None},
    {"shelly", "shelly", Plan::Shell, "sand", "leaf", Ears::None},
    {"archie", "archie", Plan::Beast, "wood_light", "cream", Ears::Round},
    {"lily", "lily", Plan::Beast, "stone_light", "pink", Ears::Pointy},
    {"isha", "isha", Plan::Beast, "orange", "cream", Ears::Pointy},
    {"otis", "otis", Plan::Beast, "bark", "wood_light", Ears::Round},
    {"niera", "niera", Plan::Bird, "violet", "pink", Ears::None},
    {"pandora", "pandora", Plan::Beast, "cream", "shade", Ears::Round},
    {"lemon", "lemon", Plan::Bird, "yellow", "yellow_pale", Ears::None},
    {"samson", "samson", Plan::Beast, "apricot", "wood", Ears::Round},
    {"ivy", "ivy", Plan::Sprout, "grass_light", "leaf", Ears::None},
    {"quipe", "quipe", Plan::Bird, "shade", "cream", Ears::None},
    {"buzz", "buzz", Plan::Bee, "yellow", "outline", Ears::None},
    {"seraphina", "seraphina", Plan::Beast, "cream", "blue_light", Ears::Pointy, true},
    {"squashy", "squashy", Plan::Blob, "orange", "leaf", Ears::None},
    {"garett", "garett", Plan::Bird, "red", "blue_light", Ears::None},
    {"goober", "goober", Plan::Blob, "pink", "cream", Ears::None},
    {"snappy", "snappy", Plan::Crab, "red", "apricot", Ears::None},
    {"leafy", "leafy", Plan::Sprout, "grass", "leaf_dark", Ears::None},
};

// Open, the eye is one pixel wide and two high; shut, it is a level stroke of two pixels. At x
// 12.5 the stroke covers x 11 and 12.
void eye(Painter& p, double x, double y, bool shut) {
    if (shut) p.line(x - 1, y, x, y, p("outline"));
    else p.rect(static_cast<int>(x), static_cast<int>(y) - 1, 1, 2, p("outline"));
}

// Expects an empty frame of 16 x 16 pixels, a row from 0 to 3 in the order of PET_FRAMES, and a
// frame number within that row.
void paint_pet(Painter& p, const Pet& pet, int row, int f) {
    const Rgba main = p(pet.main), second = p(pet.second);
    const bool sleep = row == 3;
    const bool walking = row == 1 || row == 2;
    // Negative is up. The second frame of row 2 jumps two pixels, idle sinks by half a pixel in
    // its second frame, and the plain walk stays level.
    const double hop = row == 2 ? (f == 1 ? -2 : 0) : (row == 0 ? f * 0.5 : 0);
    // Swings between -1 and 1 in the walk row and is 0 elsewhere, so limbs that use it stand still
    // in the other rows.
    const double step = row == 1 ? (f % 2 ? 1 : -1) : 0;
    // The ground matches the y of the anchor set in paint_all, so the two have to change together.
    const double ground = 14, low = sleep ? 2 : 0;
    switch (pet.plan) {
        case Plan::Beast: {
            const double by = 10 + hop + low;
            if (!sleep)
                for (int i = 0; i < 4; ++i) {
                    // Neighbouring legs swing in opposite directions. Standing, they are at x 5,
                    // 7, 9 and 11; with step 1 they fall on 4, 7, 8 and 11, with step -1 on 5, 6,
                    // 9 and 10.
                    const double x = 5 + i * 2 + (i % 2 ? step : -step) * 0.6;
                    // The height makes up for the hop: standing, the legs start at row 11 and are
                    // 3 tall; in the jump they start at row 9 and are 5 tall. Both end at row 13.
                    p.rect(static_cast<int>(x), static_cast<int>(by + 1), 1, static_cast<int>(ground - by - 1), p.palette().darker(main));
                }
            p.line(3.5, by - 1, 1.5, by - 3 - (walking ? f % 2 : 0), main, 1.5);
            p.ball(7.5, by, 4.5, 2.8, main);
            p.ellipse(7.5, by + 1.2, 3, 1.2, second);
            const double hx = 11.5, hy = by - 3 + (sleep ? 2 : 0);
            // Ears come before the head, whose ball then covers their lower ends.
            if (pet.ears == Ears::Pointy) {
                p.polygon({{9.5, hy - 1}, {10, hy - 5}, {12, hy - 2}}, main);
                p.polygon({{12, hy - 2}, {13.5, hy - 5}, {14, hy - 1}}, main);
            } else if (pet.ears == Ears::Round) {
                // Comparing with a std::string compares the text; two plain char pointers would
                // compare addresses.
                p.ball(9.8, hy - 2.5, 1.5, 1.5, pet.second == std::string("shade") ? second : main);
                p.ball(13.2, hy - 2.5, 1.5, 1.5, pet.second == std::string("shade") ? second : main);
            } else if (pet.ears == Ears::Long) {
                p.rect(10, static_cast<int>(hy) - 6, 1, 4, main);
                p.rect(12, static_cast<int>(hy) - 6, 1, 4, main);
            }
            p.ball(hx, hy, 3, 2.7, main);
            if (pet.spikes && pet.ears == Ears::None)
                for (int i = 0; i < 3; ++i) p.polygon({{4.0 + i * 2.5, by - 2.2}, {5.2 + i * 2.5, by - 4.5}, {6.4 + i * 2.5, by - 2.2}}, second);
            if (pet.spikes && pet.ears != Ears::None) p.line(12.5, hy - 2.5, 14, hy - 6, p("yellow"));
            if (pet.second == std::string("shade")) p.ellipse(12.5, hy, 1.2, 1, second);  // a panda's eye patch
            eye(p, 12.5, hy, sleep);
            p.pixel(14, static_cast<int>(hy) + 1, p("outline"));
            break;
        }
        case Plan::Bird: {
            const double by = 9.5 + hop + low;
            if (!sleep) {
                // The foot moves by the full step and the hip by half, so the leg slants. With
                // step 1 the feet are at x 6 and 10, with step -1 both meet at x 8.
                p.line(7 - step * 0.5, by + 3, 7 - step, ground, p("orange"));
                p.line(9 + step * 0.5, by + 3, 9 + step, ground, p("orange"));
            }
            p.polygon({{4, by}, {1, by - 2}, {1.5, by + 1.5}}, p.palette().darker(main));
            p.ball(7.5, by + 0.5, 4.2, 3.6, main);
            p.ellipse(9, by + 1.5, 2.4, 2, second);
            const double hy = by - 3 + (sleep ? 1.5 : 0);
            p.ball(10, hy, 2.8, 2.6, main);
            p.polygon({{12.5, hy - 0.5}, {15, hy + 0.5}, {12.5, hy + 1.2}}, p("yellow"));
            // The wing. Shade and base are the same dark colour, so only the light spot shows the
            // body colour; with wobble 0 the seed has no effect.
            p.lump(6.5, by, 2.4, 1.6, 0, 3, p.palette().darker(main), p.palette().darker(main), main);
            eye(p, 11, hy, sleep);
            break;
        }
        case Plan::Blob: {
            // The width is multiplied by this and the height divided by it, so the area stays the
            // same: 1.15 gives radii of 5.75 and about 3.65, 0.9 gives 4.5 and about 4.67.
            const double squash = walking ? (f % 2 ? 1.15 : 0.9) : (sleep ? 1.2 : 1.0);
            const double ry = 4.2 / squash, rx = 5 * squash;
            // Measured up from the ground, so that however flat the blob gets, its underside stays
            // put unless it hops.
            const double cy = ground - ry + hop;
            p.ball(8, cy, rx, ry, main);
            if (pet.second == std::string("leaf")) p.rect(7, static_cast<int>(cy - ry) - 1, 2, 2, second);  // a stalk
            else p.ellipse(6, cy - ry * 0.4, 1.4, 0.9, second);
            eye(p, 8.5, cy, sleep);
            eye(p, 11, cy, sleep);
            break;
        }
        case Plan::Frog: {
            const double cy = 11 + hop + low * 0.5;
            p.ball(8, cy, 5.5, 3.3, main);
            p.ellipse(8, cy + 1.5, 3.5, 1.4, second);
            p.ball(6, cy - 3, 1.8, 1.8, main);
            p.ball(10.5, cy - 3, 1.8, 1.8, main);
            // Asleep, the two bumps stay without pupils and read as closed lids.
            if (!sleep) {
                p.pixel(6, static_cast<int>(cy) - 3, p("outline"));
                p.pixel(11, static_cast<int>(cy) - 3, p("outline"));
            }
            p.rect(2, static_cast<int>(cy) + 2, 3, 1, p.palette().darker(main));
            p.rect(11, static_cast<int>(cy) + 2, 3, 1, p.palette().darker(main));
            break;
        }
        case Plan::Shell: {
            // Hop and sinking are both halved, so the shell rises only one pixel in the jump.
            const double cy = 10.5 + hop * 0.5 + low * 0.5;
            // Here the second colour is the shell, and the main colour is left for feet and head.
            p.rect(4 - static_cast<int>(step), static_cast<int>(cy) + 2, 2, 2, main);
            p.rect(10 + static_cast<int>(step), static_cast<int>(cy) + 2, 2, 2, main);
            p.ball(7, cy, 5, 3.5, second);
            // The shell's plates, and the head peeking out in front (tucked in while asleep).
            for (int i = 0; i < 3; ++i) p.ball(4.5 + i * 2.5, cy - 0.5 + (i % 2), 1, 0.9, p.palette().lighter(second));
            if (!sleep) {
                p.ball(13, cy + 0.5 - (f % 2) * 0.5, 2.2, 2, main);
                p.pixel(14, static_cast<int>(cy), p("outline"));
            }
            break;
        }
        case Plan::Crab: {
            const double cy = 10 + hop + low * 0.5;
            // The legs zigzag downwards: x 4, 3, 4 on the left and 11, 12, 11 on the right.
            for (int i = 0; i < 3; ++i) {
                p.pixel(4 - i % 2, static_cast<int>(cy) + 2 + i, main);
                p.pixel(11 + i % 2, static_cast<int>(cy) + 2 + i, main);
            }
            p.ball(8, cy, 4.5, 3, main);
            // Added on one side and subtracted on the other, so one claw goes up as the other goes
            // down.
            const double claw = walking ? (f % 2 ? -1 : 0) : 0;
            p.ball(2.5, cy - 3 + claw, 2, 1.8, main);
            p.ball(13.5, cy - 3 - claw, 2, 1.8, main);
            eye(p, 6.5, cy - 1, sleep);
            eye(p, 9.5, cy - 1, sleep);
            break;
        }
        case Plan::Bee: {
            // The bee hovers instead of using hop or step. 1.6 is close to a quarter turn in
            // radians, so four frames make about one full bob: 0, 1.2, about 0, -1.2.
            const double cy = 8 + (sleep ? 4 : std::sin(f * 1.6) * 1.2);
            p.ball(7, cy, 5, 3.5, main);
            for (int x : {5, 8}) p.rect(x, static_cast<int>(cy - 3), 1, 7, second);
            p.ball(12, cy - 0.5, 2.2, 2.2, main);
            if (!sleep) {
                const double wing = f % 2 ? -1 : 0;
                p.ellipse(6, cy - 4 + wing, 2.5, 1.6, p("foam"));
                p.ellipse(9, cy - 4 - wing, 2.2, 1.4, p("foam"));
            }
            eye(p, 12.5, cy - 1, sleep);
            break;
        }
        case Plan::Sprout: {
            const double by = 11 + hop + low * 0.5;
            // The legs shrink as the body sinks: 3 tall in the jump, 1 when standing, and 0
            // asleep, when the body sits at 12.
            p.rect(6 - static_cast<int>(step), static_cast<int>(by) + 2, 1, static_cast<int>(ground - by - 2), p("leaf"));
            p.rect(9 + static_cast<int>(step), static_cast<int>(by) + 2, 1, static_cast<int>(ground - by - 2), p("leaf"));
            p.ball(8, by, 3.5, 3, second);
            p.polygon({{4.5, by - 1}, {1.5, by - 3}, {4.5, by + 1}}, second);
            p.polygon({{11.5, by - 1}, {14.5, by - 3}, {11.5, by + 1}}, second);
            // The head: a bloom, or a leaf for the leafy ones.
            if (pet.main == std::string("pink")) {
                p.polygon({{4.5, by - 7}, {6.5, by - 5}, {8, by - 8}, {9.5, by - 5}, {11.5, by - 7}, {11, by - 2.5}, {5, by - 2.5}}, main);
            } else {
                // The fixed seed gives the leafy head the same lumps in every frame, so the rim
                // doesn't flicker.
                p.lump(8, by - 5, 3.5, 3, 0.1, 7, p.palette().darker(main), main, p.palette().lighter(main));
            }
            eye(p, 7, by, sleep);
            eye(p, 9.5, by, sleep);
            break;
        }
    }
    // Has to come last: a shape added after it would have no rim and would cover the outline.
    p.finish(PET, PET);
}

}  // namespace

// Looks the pet up by its name, which can differ from its file ("dino" is stored as "pet"), and
// paints the first idle frame. An unknown name gives nullopt.
std::optional<Image> PetPainter::portrait(std::string_view name) const {
    for (const auto& pet : PETS) {
        if (name != pet.name) continue;
        Image frame(PET, PET);
        Painter p(frame, palette_);
        paint_pet(p, pet, 0, 0);
        return frame;
    }
    return std::nullopt;
}

std::vector<Sheet> PetPainter::paint_all() const {
    std::vector<Sheet> out;
    for (const auto& pet : PETS) {
        Sheet s = Sheet::blank(std::string("pets/") + pet.file + ".png", PET, PET, PET_COLUMNS, 4);
        s.anchored(8, 14);
        for (int row = 0; row < 4; ++row)
            for (int f = 0; f < PET_FRAMES[row]; ++f) {
                // Each frame gets its own image, so the finishing passes can't take a neighbouring
                // cell for part of the figure.
                Image frame(PET, PET);
                Painter p(frame, palette_);
                paint_pet(p, pet, row, f);
                // Cells count row by row: the second sleep frame goes to 3 * 4 + 1 = 13.
                s.paste(row * PET_COLUMNS + f, frame);
            }
        out.push_back(std::move(s));
    }
    return out;
}

}  // namespace qm::art
