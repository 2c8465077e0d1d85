/*
 * Paints two one-row sheets, the speakers' portraits and the skill icons. Each frame is drawn in
 * its own image, finished and then pasted at its number, so the switch cases fix the order of the
 * frames. Shapes are laid from back to front, and a later one covers what lies under it.
 * Coordinates are plain pixel numbers, so changing a frame size does not scale the drawings.
 */
#include "tools/art/DialoguePainter.h"

#include "tools/art/Image.h"
#include "tools/art/Painter.h"

namespace qm::art {

namespace {

// A round sky behind each face, so the portrait reads as a picture in the box.
void backdrop(Painter& p, const char* colour) {
    p.ball(24, 24, 22, 22, p(colour));
}

// A person from the chest up: shoulders in the shirt, a head of skin, hair over it, two eyes.
struct Person {
    // The strings are palette names, looked up when the person is drawn.
    const char* shirt;
    const char* shirt_shade;
    const char* hair;
    const char* hair_light;
    bool bun;
};

// The order matters: the head covers the top of the neck, the hair covers the top of the head, and
// the face comes last.
void person(Painter& p, const Person& who) {
    p.lump(24, 46, 17, 10, 0.05, 3, p(who.shirt_shade), p(who.shirt), p(who.shirt));
    p.rect(20, 30, 8, 6, p("apricot"));
    p.ball(24, 22, 11, 12, p("orange"), p("apricot"), p("sand_light"));
    p.lump(24, 14, 12, 7, 0.2, 7, p(who.hair), p(who.hair), p(who.hair_light));
    // Side locks at the edges of the head, which spans x 13 to 35.
    p.rect(13, 14, 3, 10, p(who.hair));
    p.rect(32, 14, 3, 10, p(who.hair));
    // Reaches down to y 10, into the top of the hair, so it doesn't float above the head.
    if (who.bun) p.ball(24, 6, 5, 4, p(who.hair), p(who.hair), p(who.hair_light));
    for (int x : {19, 28}) {
        p.rect(x, 22, 2, 3, p("outline"));
        p.pixel(x, 22, p("cream"));
    }
    p.rect(22, 28, 4, 1, p("red_dark"));
    p.pixel(17, 26, p("pink"));
    p.pixel(31, 26, p("pink"));
}

// Zuro, who fell with the stars: a round glowing body with two star-tipped feelers.
void zuro(Painter& p) {
    // The feelers end at (13, 5) and (35, 5), the centres of the tips drawn next.
    p.line(18, 14, 13, 5, p("violet"), 2);
    p.line(30, 14, 35, 5, p("violet"), 2);
    for (int x : {13, 35}) {
        // A diamond round the feeler's end; for x = 13 its corners are (10, 5), (13, 1), (16, 5)
        // and (13, 9).
        p.polygon({{x - 3.0, 5.0}, {x + 0.0, 1.0}, {x + 3.0, 5.0}, {x + 0.0, 9.0}}, p("yellow"));
    }
    p.ball(24, 30, 16, 15, p("blue"), p("blue_light"), p("foam"));
    for (int x : {17, 27}) {
        // With the added 2 the eyes centre on x 19 and 29, evenly about the body's middle at 24.
        p.ball(x + 2, 27, 3.5, 4.5, p("outline"));
        p.rect(x + 2, 25, 2, 2, p("cream"));
    }
    p.line(21, 35, 27, 35, p("outline"));
    p.pixel(14, 32, p("pink"));
    p.pixel(34, 32, p("pink"));
}

}  // namespace

std::vector<Sheet> DialoguePainter::paint_all() const {
    std::vector<Sheet> out;
    out.push_back(paint_portraits());
    out.push_back(paint_skills());
    return out;
}

Sheet DialoguePainter::paint_portraits() const {
    Sheet s = Sheet::blank("ui/portraits.png", kPortrait, kPortrait, kPortraits, 1);
    for (int n = 0; n < kPortraits; ++n) {
        Image f(kPortrait, kPortrait);
        Painter p(f, palette_);
        switch (n) {
            case 0:
                backdrop(p, "grass_light");
                // Filled in field order: shirt, its shade, hair, its light, bun.
                person(p, {"red", "red_dark", "bark", "wood", false});
                break;
            case 1:
                backdrop(p, "violet");
                zuro(p);
                break;
            // Takes every frame from 2 up, so a larger kPortraits would repeat this picture until
            // it gets a case of its own.
            default:
                backdrop(p, "water_shallow");
                person(p, {"blue", "blue", "stone_light", "cream", true});
                // The walkie-talkie in her hand.
                p.rect(34, 34, 6, 10, p("stone_dark"));
                // The aerial, ending at y 33, just above the body of the set.
                p.rect(36, 30, 1, 4, p("stone_dark"));
                p.rect(35, 36, 4, 3, p("grass_pale"));
                break;
        }
        // Comes after all drawing on the frame and before the paste, which takes the picture as it
        // then stands.
        p.finish(kPortrait, kPortrait);
        s.paste(n, f);
    }
    return s;
}

Sheet DialoguePainter::paint_skills() const {
    // CodexPainter picks these frames by path and number for its stickers, badges and pictures, so
    // reordering the cases would change its icons too.
    Sheet s = Sheet::blank("ui/skills.png", kSkill, kSkill, kSkills, 1);
    for (int n = 0; n < kSkills; ++n) {
        Image f(kSkill, kSkill);
        Painter p(f, palette_);
        switch (n) {
            case 0:  // farming: a sprout from a mound of soil
                p.lump(12, 19, 9, 4, 0.1, 2, p("soil_dark"), p("soil"), p("wood"));
                p.line(12, 17, 12, 9, p("leaf"), 2);
                p.lump(8, 9, 4, 2.5, 0.1, 4, p("leaf"), p("grass"), p("grass_light"));
                p.lump(16, 7, 4, 2.5, 0.1, 5, p("leaf"), p("grass"), p("grass_light"));
                break;
            case 1:  // mining: a pickaxe
                p.line(6, 19, 15, 9, p("wood"), 2);
                p.polygon({{8.0, 4.0}, {20.0, 10.0}, {18.0, 12.0}, {10.0, 7.0}}, p("stone_light"));
                // Shares the edge from (8, 4) to (10, 7) with the lighter piece, so the head has
                // no gap.
                p.polygon({{8.0, 4.0}, {10.0, 7.0}, {6.0, 9.0}}, p("stone"));
                break;
            case 2:  // foraging: a little tree
                p.rect(11, 14, 3, 7, p("bark"));
                p.lump(12, 10, 8, 7, 0.15, 9, p("leaf_dark"), p("leaf"), p("grass"));
                p.ball(9, 9, 1.5, 1.5, p("red"));
                break;
            case 3:  // crafting: a hammer
                p.line(6, 19, 14, 11, p("wood_light"), 2);
                p.polygon({{11.0, 5.0}, {19.0, 13.0}, {16.0, 16.0}, {8.0, 8.0}}, p("stone"));
                break;
            default:  // fishing: a fish
                p.lump(11, 12, 7, 4.5, 0.05, 6, p("water"), p("water_shallow"), p("foam_teal"));
                // The body reaches to about x 18, so a tail starting at 17 overlaps it and joins.
                p.polygon({{17.0, 12.0}, {22.0, 7.0}, {22.0, 17.0}}, p("water"));
                p.pixel(7, 11, p("outline"));
                break;
        }
        p.finish(kSkill, kSkill);
        s.paste(n, f);
    }
    return s;
}

}  // namespace qm::art
