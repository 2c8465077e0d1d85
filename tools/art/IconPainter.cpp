/*
 * Draws 16 by 16 pixel pictures for the records of an items table and lays them out on two sheets,
 * items.png and constructions.png. Each sheet method first collects the colours by name and hands
 * them with every record to icon_of, which works out the key and the tint, tries a pet portrait
 * and otherwise lets paint_icon choose a picture by words found in the key. Those word tests run
 * in a fixed order and the first picture that matches is drawn, so their order is part of the
 * result. A frame outside its sheet is logged and ends that sheet with false.
 */
#include "tools/art/IconPainter.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Log.h"
#include "tools/art/LargeConstructionPainter.h"
#include "tools/art/Painter.h"
#include "tools/art/PetPainter.h"
#include "tools/art/PlayerPainter.h"

namespace qm::art {

namespace {

// The side of an icon in pixels. The coordinates in the drawing code below are plain numbers laid
// out for 16, so changing this constant alone would resize the canvas but not the pictures.
constexpr int ICON = 16;

// A plain substring test, true wherever the word stands in the key: "BERRY" is found in
// "STRAWBERRY" as well. Callers must therefore test a longer or more particular word before a
// shorter one it contains.
bool has(const std::string& key, const char* word) { return key.find(word) != std::string::npos; }

// The palette colour nearest to an "#rrggbb" text, a neutral one when it is no colour.
Rgba nearest(const Palette& palette, const std::string& html) {
    const auto c = Color::from_html(html);
    if (!c) return palette["stone"];
    Rgba best = palette["stone"];
    // -1 marks that nothing has been compared yet, so the first palette entry is taken whatever
    // its distance. A real distance is a sum of squares and can't be negative.
    long best_d = -1;
    for (const auto& e : palette.entries()) {
        const long dr = e.color.r - c->r8(), dg = e.color.g - c->g8(), db = e.color.b - c->b8();
        // Squared distance with green weighing most and blue least: a gap of 10 costs 300 in red,
        // 400 in green and 200 in blue. No root is needed, as the values are just compared with
        // each other.
        const long d = dr * dr * 3 + dg * dg * 4 + db * db * 2;
        // The strict comparison keeps the earlier entry when two are equally near, so the order of
        // the palette settles ties.
        if (best_d < 0 || d < best_d) {
            best_d = d;
            best = e.color;
        }
    }
    return best;
}

// Shared shapes for paint_icon, drawn through a borrowed Painter that must outlive the Icon.
// dark() and light() are worked out from tint at each call, so a caller that changes its own tint
// has to store it here too before drawing.
struct Icon {
    Painter& p;
    Rgba tint;
    Rgba dark() const { return p.palette().darker(tint); }
    Rgba light() const { return p.palette().lighter(tint); }
    Rgba c(const char* name) const { return p(name); }

    // Three strokes of greenery that meet at (x, y + 1), one pixel below the given point; the
    // caller passes the top of the root and draws the root first.
    void leaf_top(double x, double y) {
        p.polygon({{x - 3, y - 3}, {x - 1, y + 1}, {x, y + 1}}, c("grass"));
        p.polygon({{x + 3, y - 4}, {x + 1, y + 1}, {x, y + 1}}, c("leaf"));
        p.line(x, y + 1, x, y - 4, c("grass"));
    }
    // The fruit sits centred on (8, 9) and the radii change just the body. The shine, stalk and
    // leaf stay at fixed places and are painted afterwards so that they lie over its upper edge.
    void round_fruit(Rgba base, double rx = 5, double ry = 5) {
        p.ball(8, 9, rx, ry, base);
        p.pixel(6, 6, c("cream"));
        p.line(8, 4, 9, 2, c("bark"));
        p.polygon({{9, 3}, {13, 1}, {12, 4}}, c("leaf"));
    }
    // With straw set it draws one large strawberry and returns; otherwise it draws five small
    // balls in a cluster under a leaf.
    void berries(Rgba base, bool straw) {
        if (straw) {
            p.polygon({{3, 5}, {13, 5}, {8, 14}}, base);
            p.ellipse(8, 6, 5, 2.5, base);
            for (int i = 0; i < 5; ++i) p.pixel(5 + i * 2 - (i % 2), 7 + (i % 3) * 2, c("yellow"));
            p.rect(5, 3, 6, 2, c("grass"));
            return;
        }
        // Centres of the five berries. At a radius of 2.3 neighbours overlap a little, so the
        // cluster reads as one bunch, and later berries lie over earlier ones.
        const double spots[5][2] = {{6, 7}, {10, 7}, {8, 10}, {5, 11}, {11, 11}};
        for (const auto& s : spots) p.ball(s[0], s[1], 2.3, 2.3, base);
        p.polygon({{7, 2}, {11, 3}, {9, 5}}, c("leaf"));
    }
    // The number look is split by remainders: % 3 sets the body's half height, % 2 the tail's
    // spread and % 4 the marks, so the looks repeat after 12. Look 5 gives a half height of 4.2, a
    // tail from 3.5 to 12.5 and dark stripes at x 5, 7 and 9. Tail, fin and stripes take dark()
    // from the Icon's tint, not from body, so the two must agree for a fish of one colour.
    void fish(Rgba body, int look) {
        // A side-on fish facing left: body, tail, fin, eye; looks vary height and marks.
        const double h = 3.0 + (look % 3) * 0.6;
        p.polygon({{11, 8}, {15, 4.5 - look % 2}, {15, 11.5 + look % 2}}, dark());
        p.ball(7, 8, 5.5, h, body);
        // The back fin hangs on the body's top edge at 8 - h, so it moves up with a taller fish:
        // its tip is at 3.5 for a half height of 3 and at 2.3 for 4.2.
        p.polygon({{5, 8 - h + 0.5}, {9, 8 - h - 1.5}, {10, 8 - h + 1}}, dark());
        if (look % 4 == 1)
            for (int x = 5; x < 11; x += 2) p.line(x, 8 - h + 1, x, 8 + h - 1, dark());
        if (look % 4 == 2) p.line(3, 9, 11, 9, light());
        p.rect(3, 7, 1, 1, c("outline"));
        p.pixel(2, 9, dark());
    }
    // Painted from back to front: glass, neck, cork over the top row of the neck, then the liquid.
    // The liquid is smaller than the glass, so a rim of glass shows round it; in the square bottle
    // that rim is one pixel at the sides and the bottom.
    void bottle(Rgba liquid, bool round) {
        if (round) p.ellipse(8, 10, 4.5, 4.5, c("foam"));
        else p.rect(4, 6, 8, 9, c("foam"));
        p.rect(6, 2, 4, 4, c("foam"));
        p.rect(6, 1, 4, 2, c("wood"));
        if (round) p.ellipse(8, 11, 3.5, 3, liquid);
        else p.rect(5, 9, 6, 5, liquid);
        p.pixel(5, 8, c("cream"));
    }
    // Has to be drawn before the food, which is then painted over its middle.
    void plate() {
        p.ellipse(8, 11, 7, 3.5, c("stone_light"));
        p.ellipse(8, 10.5, 5, 2.2, c("cream"));
    }
    // The lid covers the box's top rows and is one pixel wider on either side. It takes light() of
    // the Icon's tint, whatever base is passed. The clasp comes last because it reaches from the
    // lid's lowest row down onto the front.
    void box(Rgba base, bool lid) {
        p.rect(2, 5, 12, 9, base);
        if (lid) p.rect(1, 4, 14, 3, light());
        p.rect(7, 6, 2, 3, c("yellow"));
    }
};

// Works down a list of kinds: fish, seed packets, saplings, hats, pets, houses, juices, tonics,
// dishes, constructions and at last materials and crops. Each kind before the last returns once
// drawn, so an earlier one wins when a key would fit several. The id matters just for hats and the
// record for its fish_tier, construction and dish fields; the rest goes by key, tint and frame.
// The frame number also serves as a source of variety, so items that share a picture can still
// differ.
void paint_icon(Painter& p, const std::string& id, const std::string& key, const Value& record, Rgba tint, int frame) {
    Icon ic{p, tint};
    const Palette& pal = p.palette();
    auto c = [&](const char* name) { return p(name); };
    const bool fish = record.contains("fish_tier");
    const bool construction = record.contains("construction");
    const bool dish = record.value("dish", false);
    if (fish) {
        // Fish share few colours in the database; well-known ones get their own, the rest one
        // of a set picked by name.
        static const std::pair<const char*, const char*> FISH_COLORS[] = {
            {"SALMON", "apricot"},   {"SNAPPER", "red"},      {"CLOWN", "orange"},   {"YELLOWTAIL", "yellow"},
            {"TUNA", "blue"},        {"LION", "red"},         {"SUNFISH", "stone_light"}, {"MOON", "yellow_pale"},
            {"LANTERN", "violet"},   {"PARROT", "grass_light"}, {"CATFISH", "wood"},   {"COD", "stone"},
            {"FLOUNDER", "sand"},    {"ROCKFISH", "stone_dark"}, {"AROWANA", "yellow"}, {"COELACANTH", "blue"},
            {"ANGLER", "shade"},     {"OCTOPUS", "pink"},     {"CRAB", "red"},       {"SQUID", "stone_light"},
            {"BREAM", "pink"},       {"MULLET", "stone"},     {"BONITO", "blue"},    {"ELECTRIC", "yellow"},
            {"MIST", "foam"},        {"HORSE", "foam_teal"},  {"OARFISH", "stone_light"},
        };
        // The fallback colours, taken in turn by frame number: frame 42 leaves 2 when divided by 4
        // and gets foam_teal. A word found in FISH_COLORS then replaces this choice, and the first
        // match in that table wins.
        static const char* const OTHERS[] = {"water_shallow", "blue_light", "foam_teal", "stone"};
        tint = pal[OTHERS[frame % std::size(OTHERS)]];
        for (const auto& [word, color] : FISH_COLORS)
            if (has(key, word)) {
                tint = pal[color];
                break;
            }
        // ic was built with the tint passed in, so it needs the new colour as well; without this
        // the fins from ic.dark() would keep the shade of the old one.
        ic.tint = tint;
        if (has(key, "SQUID")) {
            p.ellipse(8, 6, 4, 5, tint);
            // The arms start 2 pixels apart and end 2.5 apart, from x 5 to 4 at one side and from
            // 11 to 11.5 at the other, so they spread towards the bottom.
            for (int i = 0; i < 4; ++i) p.line(5 + i * 2, 10, 4 + i * 2.5, 15, tint);
            p.rect(6, 6, 1, 1, c("outline"));
            p.rect(9, 6, 1, 1, c("outline"));
        } else if (has(key, "OCTOPUS")) {
            p.ball(8, 6, 5, 4.5, tint);
            for (int i = 0; i < 5; ++i) p.line(4 + i * 2, 9, 3 + i * 2.5, 14 - (i % 2), tint, 1.5);
            p.rect(6, 6, 1, 1, c("outline"));
            p.rect(10, 6, 1, 1, c("outline"));
        } else if (has(key, "CRAB")) {
            p.ball(8, 9, 5, 3.5, tint);
            p.ball(3, 5, 2, 2, tint);
            p.ball(13, 5, 2, 2, tint);
            // Three legs a side, one row each; i % 2 moves the middle one a pixel outwards, so the
            // legs look jointed.
            for (int i = 0; i < 3; ++i) {
                p.pixel(3 - i % 2, 11 + i, tint);
                p.pixel(12 + i % 2, 11 + i, tint);
            }
            p.rect(6, 7, 1, 1, c("outline"));
            p.rect(9, 7, 1, 1, c("outline"));
        } else if (has(key, "EEL") || has(key, "OARFISH")) {
            // The body is a row of upright blocks whose top follows a sine wave between rows 5 and
            // 10. Each block is two wide while x moves by one, so neighbours overlap and the steep
            // parts of the wave show no gaps. This test stands before the one for RAY, so a key
            // such as MORAY_EEL, which holds both words, is drawn as an eel.
            for (int x = 1; x < 15; ++x) p.rect(x, static_cast<int>(8 + std::sin(x * 0.7) * 3), 2, 3, tint);
            p.pixel(2, 8, c("outline"));
            if (has(key, "ELECTRIC")) p.line(6, 2, 9, 5, c("yellow"));
            // The oarfish's red crest along its back.
            if (has(key, "OARFISH"))
                for (int x = 2; x < 14; x += 2) p.pixel(x, static_cast<int>(8 + std::sin(x * 0.7) * 3) - 1, c("red"));
        } else if (has(key, "RAY")) {
            p.polygon({{8, 2}, {15, 8}, {8, 12}, {1, 8}}, tint);
            p.line(8, 12, 10, 15, ic.dark());
            p.pixel(6, 7, c("outline"));
            p.pixel(10, 7, c("outline"));
        } else if (has(key, "PUFFER")) {
            p.ball(8, 8, 5.5, 5, tint);
            // Eight spines at steps of 0.785, an eighth of a turn. They lie one pixel outside the
            // body, whose radii are 5.5 and 5: the first is at (14, 8), just right of it.
            for (int i = 0; i < 8; ++i) p.pixel(static_cast<int>(8 + std::cos(i * 0.785) * 6.5), static_cast<int>(8 + std::sin(i * 0.785) * 6), ic.dark());
            p.rect(5, 7, 1, 1, c("outline"));
        } else if (has(key, "SWORD")) {
            // Look 0 is the plain slim fish without marks; the pale line then lengthens its snout
            // to the left edge.
            ic.fish(tint, 0);
            p.line(0, 8, 3, 8, c("stone_light"));
        } else {
            // Passing the frame as the look lets fish with neighbouring frame numbers differ in
            // height, tail or marks even when they share a colour.
            ic.fish(tint, frame);
        }
        return;
    }
    // The part of the key before the suffix names the crop: "WHEAT_SEEDS" leaves "WHEAT". A key
    // with neither suffix falls out of the loop and goes on to the tests below.
    for (const char* suffix : {"_SEEDS", "_BULBS"}) {
        const auto at = key.find(suffix);
        if (at == std::string::npos) continue;
        // A paper packet with a small picture of its crop on the label.
        p.rect(3, 1, 10, 14, c("sand_light"));
        p.rect(3, 1, 10, 2, c("sand"));
        p.rect(4, 5, 8, 8, c("cream"));
        // The crop is painted at full size on its own image, because the drawing code knows just
        // the one size; it is shrunk onto the label afterwards.
        Image crop(ICON, ICON);
        Painter cp(crop, pal);
        // A recursive call with an empty record, so the fish, construction and dish flags are all
        // off and the crop is found by its key alone. The key gets shorter with each call, so the
        // recursion ends.
        paint_icon(cp, "", key.substr(0, at), Value::object(), tint, frame);
        cp.finish(ICON, ICON);
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x) {
                // Halves the picture by taking one pixel of each 2 by 2 block, the lower right
                // one: label column 0 reads column 1 and label column 7 reads column 15. Details
                // one pixel wide on an even row or column are dropped.
                const Rgba px = crop.get(x * 2 + 1, y * 2 + 1);
                // Empty pixels are skipped so that the cream of the label stays as the background.
                if (px.a != 0) p.pixel(4 + x, 5 + y, px);
            }
        p.rect(4, 14, 8, 1, c("wood_light"));
        return;
    }
    if (has(key, "_SAPLING")) {
        // A tree sapling is a stem with two leaves, a bush sapling a low round tuft; the fruit
        // it will bear hangs on it.
        static const std::pair<const char*, const char*> FRUIT[] = {
            {"PEAR", "grass_pale"}, {"PEACH", "apricot"},       {"ORANGE", "orange"}, {"APPLE", "red"},
            {"BLACK", "violet"},    {"BLUEBERRY", "blue_light"}, {"STRAW", "red"},
        };
        // BERRY or HEDGE in the key makes it a bush. The choice also moves the fruit below, since
        // the bush is one low clump and the tree has two separate leaves.
        const bool bush = has(key, "BERRY") || has(key, "HEDGE");
        p.ellipse(8, 13, 5, 2, c("soil"));
        if (bush) {
            p.lump(8, 9, 5, 3.5, 0.15, frame, c("leaf"), c("grass"), c("grass_light"));
        } else {
            p.line(8, 13, 8, 5, c("bark"));
            p.lump(5, 6, 3, 2, 0, 1, c("leaf"), c("grass"), c("grass_light"));
            p.lump(11, 5, 3, 2, 0, 2, c("leaf"), c("grass"), c("grass_light"));
        }
        // The first word that matches decides the colour, and two fruits are drawn over the
        // leaves. A key with BLACKBERRY is a bush by BERRY and gets violet fruit by BLACK; a
        // sapling with none of these words stays without fruit.
        for (const auto& [word, color] : FRUIT)
            if (has(key, word)) {
                p.ball(bush ? 6 : 5, bush ? 9 : 9, 1.6, 1.6, c(color));
                p.ball(bush ? 10.5 : 11, bush ? 8 : 8, 1.6, 1.6, c(color));
                break;
            }
        return;
    }
    const auto& hats = PlayerPainter::hats();
    // Hats are found by item id, not by key. The position in hats() is also the number hat_front
    // takes, so the index is needed and not just the entry. The picture is copied as it is, and
    // icon_of makes the same id test to leave it unfinished.
    for (size_t i = 0; i < hats.size(); ++i)
        if (id == hats[i].id) {
            p.image().blit(PlayerPainter(pal).hat_front(i), 0, 0);
            return;
        }
    if (has(key, "PET_")) {
        // A round face with ears, in the pet's colour.
        const int ears = frame % 3;
        // The frame picks the ears: remainder 0 gives pointed ones, 1 round ones and 2 none. They
        // are painted before the head so that it covers their lower ends.
        if (ears == 0) {
            p.polygon({{2, 7}, {3, 1}, {7, 4}}, tint);
            p.polygon({{14, 7}, {13, 1}, {9, 4}}, tint);
        } else if (ears == 1) {
            p.ball(3.5, 4, 2.5, 2.5, tint);
            p.ball(12.5, 4, 2.5, 2.5, tint);
        }
        p.ball(8, 9, 6, 5.5, tint);
        p.rect(5, 8, 1, 2, c("outline"));
        p.rect(10, 8, 1, 2, c("outline"));
        p.pixel(4, 11, c("pink"));
        p.pixel(11, 11, c("pink"));
        p.pixel(7, 11, c("outline"));
        p.pixel(8, 11, c("outline"));
        return;
    }
    if (has(key, "HOUSE_")) {
        // The house styles share one colour in the database; each gets its own roof and walls so
        // the shop's list of houses tells them apart.
        struct Style {
            // A word to look for in the key, and the palette names of the roof and the walls that
            // go with it.
            const char* word;
            const char* roof;
            const char* walls;
        };
        static const Style STYLES[] = {{"COTTAGE", "red", "cream"},         {"SEASIDE", "blue", "sand_light"},
                                       {"GARDEN", "leaf", "cream"},         {"LONG", "bark", "wood_light"},
                                       {"STONE", "stone_dark", "stone_light"}, {"VILLA", "violet", "sand_light"}};
        // A house whose key holds none of the words still gets a style, by its frame: with six
        // styles, frame 20 takes number 2, the garden one.
        const Style* chosen = &STYLES[frame % std::size(STYLES)];
        // There is no break here, so the last matching style wins, unlike the colour tables above:
        // a key with both COTTAGE and GARDEN comes out as the garden style.
        for (const auto& style : STYLES)
            if (has(key, style.word)) chosen = &style;
        const Style& style = *chosen;
        p.polygon({{1, 8}, {8, 2}, {15, 8}}, c(style.roof));
        p.rect(3, 8, 10, 7, c(style.walls));
        p.rect(7, 10, 3, 5, c("bark"));
        p.rect(4, 9, 2, 2, c("water_shallow"));
        p.rect(11, 9, 2, 2, c("water_shallow"));
        return;
    }
    // Constructions are kept out so that a machine with JUICE in its name is drawn as a
    // construction further down and not as a glass.
    if (has(key, "JUICE") && !construction) {
        // A glass with a straw, filled with the colour of what was pressed: the fruit's own
        // colours in the database are too alike to tell the glasses apart.
        static const std::pair<const char*, const char*> JUICE_COLORS[] = {
            {"STRAWBERRY", "red"}, {"APPLE", "yellow_pale"}, {"PEAR", "grass_pale"},   {"PEACH", "apricot"},
            {"ORANGE", "yellow"},  {"BERRY", "violet"},      {"WATERMELON", "pink"},   {"TOMATO", "red_dark"},
            {"CARROT", "orange"},  {"CACTUS", "grass_light"}, {"STAR", "foam_teal"},
        };
        // The item's own tint remains for a juice whose fruit isn't in the table.
        Rgba liquid = tint;
        // Stops at the first match, so STRAWBERRY has to stand before BERRY: a strawberry juice
        // turns red, while a blueberry juice passes on to BERRY and turns violet.
        for (const auto& [word, name] : JUICE_COLORS) {
            if (has(key, word)) {
                liquid = c(name);
                break;
            }
        }
        p.polygon({{3, 4}, {13, 4}, {12, 15}, {4, 15}}, c("foam"));
        // The liquid is inset from the glass on all sides and starts three rows below the rim. The
        // straw comes after it, so it shows in front of the liquid down to its end.
        p.polygon({{4, 7}, {12, 7}, {11.5, 14}, {4.5, 14}}, liquid);
        p.line(10, 1, 9, 8, c("red"));
        p.pixel(5, 8, ic.light());
        return;
    }
    if (has(key, "TONIC")) {
        ic.bottle(tint, true);
        return;
    }
    // Sweets are let in by name as well as by the dish flag. This block returns before the
    // construction one, so an item that fits both is drawn as food.
    if (dish || has(key, "CHOCOLATE") || has(key, "COOKIE") || has(key, "CANDY") || has(key, "CARAMEL") ||
        has(key, "CRACKERS")) {
        if (has(key, "CHOCOLATES")) {
            p.ellipse(8, 9, 7, 5, c("red"));
            // i % 2 picks the column and i / 2 the row, which puts the four chocolates at x 5 and
            // 11 and y 7 and 11.
            for (int i = 0; i < 4; ++i) p.ball(5 + (i % 2) * 6, 7 + (i / 2) * 4, 1.8, 1.6, c("bark"));
        } else if (has(key, "HEART")) {
            // Two balls make the lobes and the triangle the point; its top edge runs at row 7,
            // across the middle of the balls, and closes the gap between them.
            p.ball(5, 6, 3.5, 3.5, tint);
            p.ball(11, 6, 3.5, 3.5, tint);
            p.polygon({{1.6, 7}, {14.4, 7}, {8, 14}}, tint);
            p.pixel(5, 6, c("pink"));
        } else if (has(key, "CHOCOLATE_EGG")) {
            // Half unwrapped: chocolate above, a zigzag of blue foil below.
            p.ball(8, 8.5, 4.5, 5.5, c("bark"));
            p.polygon({{3.5, 9}, {5, 8}, {6.5, 9.5}, {8, 8}, {9.5, 9.5}, {11, 8}, {12.5, 9}, {12, 13}, {8, 14.5}, {4, 13}},
                      c("blue_light"));
            p.pixel(6, 5, c("wood_light"));
        } else if (has(key, "CANDY_CORN")) {
            // Three triangles share the tip at (8, 2) and are painted from the largest to the
            // smallest, which leaves bands of colour. The smaller ones follow the same slant: at
            // row 9 the large one is about 2.9 wide to each side, and the orange one starts with
            // 3.
            p.polygon({{3, 14}, {13, 14}, {8, 2}}, c("yellow"));
            p.polygon({{5, 9}, {11, 9}, {8, 2}}, c("orange"));
            p.polygon({{6.8, 5}, {9.2, 5}, {8, 2}}, c("cream"));
        } else if (has(key, "CARAMEL_APPLE")) {
            p.line(8, 1, 8, 6, c("wood_light"));
            p.ball(8, 10, 5, 4.5, c("red"));
            // The caramel lies over the upper part of the apple and also covers the lower end of
            // the stick, so the stick seems to go in.
            p.ellipse(8, 7.5, 5, 2, c("wood_light"));
        } else if (has(key, "CRACKERS")) {
            for (int i = 0; i < 3; ++i) p.ball(4 + i * 4, 6 + (i % 2) * 5, 2.5, 1.5, c("apricot"));
        } else if (has(key, "SOUP") || has(key, "SALAD")) {
            // The rim and the contents are drawn as full ovals first, then the bowl's front is
            // painted over everything below row 8, so just the far half of the ovals is left to
            // see.
            p.ellipse(8, 8, 7, 3, c("cream"));
            p.ellipse(8, 8, 5.5, 2, tint);
            p.polygon({{1, 8}, {15, 8}, {12, 14}, {4, 14}}, c("stone_light"));
            if (has(key, "SALAD")) {
                // The salad's pieces come after the bowl, so they stand up over its front edge
                // instead of being cut off by it.
                p.ball(6, 7, 2, 1.5, c("grass"));
                p.ball(10, 7, 1.5, 1.2, c("red"));
            }
        } else if (has(key, "PIE") || has(key, "TART") || has(key, "COBBLER")) {
            p.ellipse(8, 10, 7, 4, c("wood_light"));
            p.ellipse(8, 9, 5.5, 3, tint);
            // Slanted strips of crust over the filling, which keeps the item's tint and shows
            // between them.
            for (int x = 3; x < 14; x += 3) p.line(x, 7, x + 2, 11, c("wood_light"));
        } else if (has(key, "CAKE") && !has(key, "CRAB")) {
            // A slice seen from the side: the icing below shares its sloping top edge, from (2, 8)
            // to (14, 5), and the row at 11 is a layer of filling. A key with CRAB is kept out of
            // this branch, so a crab cake goes to the plate at the end instead.
            p.polygon({{2, 8}, {14, 5}, {14, 13}, {2, 14}}, c("sand_light"));
            p.polygon({{2, 8}, {14, 5}, {14, 7}, {2, 10}}, tint);
            p.rect(2, 11, 12, 1, tint);
            p.ball(10, 4, 1.5, 1.5, c("red"));
        } else if (has(key, "BREAD") || has(key, "TOAST")) {
            p.ball(8, 9, 6.5, 4.5, c("wood_light"));
            if (has(key, "TOAST")) p.ellipse(8, 7, 4, 2, c("yellow"));
            else for (int x = 4; x < 13; x += 3) p.line(x, 6, x + 1, 9, c("wood"));
        } else if (has(key, "FRIED_EGG")) {
            // In its pan, so the white stands out.
            p.line(11, 10, 15, 13, c("bark_dark"), 1.5);
            p.ellipse(7, 9, 6.5, 4.5, c("shade"));
            p.lump(7, 9, 4.5, 3, 0.2, 3, c("stone_light"), c("cream"), c("cream"));
            p.ball(7, 8.5, 1.8, 1.6, c("yellow"));
        } else if (has(key, "PANCAKES")) {
            ic.plate();
            for (int i = 0; i < 3; ++i) p.ellipse(8, 9 - i * 2, 5, 2, c("apricot"));
            p.ellipse(8, 5, 3, 1, c("yellow"));
        } else if (has(key, "POPCORN")) {
            p.polygon({{4, 6}, {12, 6}, {11, 15}, {5, 15}}, c("red"));
            p.rect(6, 6, 2, 9, c("cream"));
            p.rect(9, 6, 1, 9, c("cream"));
            for (int i = 0; i < 5; ++i) p.ball(4.5 + i * 1.8, 4 + (i % 2), 1.6, 1.5, c("yellow_pale"));
        } else {
            // The fallback for dishes: a plate with either a whole fish or a heap in shades of the
            // tint. The heap is also given the frame number.
            ic.plate();
            if (has(key, "FISH") || has(key, "EEL") || has(key, "SQUID")) {
                p.ball(8, 8.5, 5, 2, tint);
                p.polygon({{12, 8.5}, {15, 6.5}, {15, 10.5}}, ic.dark());
                p.line(5, 8, 10, 8, c("bark_dark"));
            } else {
                p.lump(8, 8.5, 4.5, 2.8, 0.2, frame, ic.dark(), tint, ic.light());
            }
        }
        return;
    }
    // Every construction that gets here is drawn in this block, which ends in a crate for names it
    // doesn't know. Single pieces and longer words come first because the tests look for parts of
    // words: SIGNPOST must precede SIGN, GIFTPILE precede GIFT, and MUSH_CHAIR and SWINGING
    // precede CHAIR and BENCH. Put a new word ahead of any family whose word it contains.
    if (construction) {
        // Pieces with a look of their own first, then families by their name's last word.
        if (has(key, "HAY")) {
            p.rect(2, 5, 12, 9, c("yellow"));
            for (int y = 7; y < 14; y += 3) p.line(2, y, 13, y, c("apricot"));
            p.rect(2, 5, 12, 1, c("yellow_pale"));
        } else if (has(key, "WAGON")) {
            p.rect(2, 5, 12, 5, c("wood"));
            p.rect(2, 5, 12, 1, c("wood_light"));
            p.ball(5, 12, 2.5, 2.5, c("bark"));
            p.ball(11, 12, 2.5, 2.5, c("bark"));
            p.line(13, 7, 15, 3, c("bark"));
            p.ball(6, 4, 1.6, 1.6, c("red"));
            p.ball(9, 4, 1.6, 1.6, c("grass"));
        } else if (has(key, "ANT_FARM") || has(key, "HAMSTER") || has(key, "TRAP")) {
            // One box with upright bars serves all three words, which merely swap its colours; the
            // slanting line across the filling is added for the ant farm.
            p.rect(2, 3, 12, 11, has(key, "TRAP") ? c("wood") : c("foam"));
            p.rect(3, 8, 10, 5, has(key, "HAMSTER") ? c("wood_light") : c("sand"));
            for (int x = 4; x < 13; x += 3) p.line(x, 3, x, 13, has(key, "TRAP") ? c("bark") : c("stone_light"));
            if (has(key, "ANT")) p.line(4, 10, 11, 12, c("bark"));
        } else if (has(key, "TOOLBOX")) {
            p.rect(2, 6, 12, 8, c("red"));
            p.rect(2, 9, 12, 1, c("red_dark"));
            p.rect(5, 3, 6, 3, c("stone_dark"));
            // Writes the empty colour over the middle of the grip. The grip is six wide and the
            // hole four, so a frame one pixel thick is left as the handle.
            p.rect(6, 4, 4, 2, {});
        } else if (key == "SAFE") {
            // This picture asks for the exact key. A longer key with SAFE in it that meets no
            // earlier word ends at the crate below, where the word gives it a lid.
            p.rect(2, 2, 12, 12, c("stone"));
            p.ball(8, 8, 3, 3, c("stone_light"));
            p.line(8, 8, 10, 6, c("outline"));
            p.rect(3, 14, 2, 1, c("stone_dark"));
            p.rect(11, 14, 2, 1, c("stone_dark"));
        } else if (has(key, "COOLER")) {
            p.rect(2, 6, 12, 8, c("blue_light"));
            p.rect(1, 4, 14, 3, c("cream"));
            p.rect(6, 8, 4, 1, c("blue"));
        } else if (has(key, "MOP") || has(key, "BROOM")) {
            p.line(4, 1, 11, 11, c("wood"), 1.3);
            p.polygon({{9, 10}, {14, 9}, {15, 15}, {8, 15}}, has(key, "MOP") ? c("cream") : c("yellow"));
            if (has(key, "BROOM")) p.line(6, 6, 9, 3, c("violet"));
        } else if (has(key, "CLOTHESLINE")) {
            p.rect(1, 3, 2, 12, c("wood"));
            p.rect(13, 3, 2, 12, c("wood"));
            p.line(2, 4, 14, 4, c("cream"));
            p.rect(4, 5, 4, 5, c("blue_light"));
            p.rect(9, 5, 3, 6, c("red"));
        } else if (has(key, "CARP") || has(key, "ANCHOVY_MODEL") || has(key, "DRYING") || has(key, "FISH_CONTAINERS")) {
            if (has(key, "CONTAINERS")) {
                p.rect(1, 8, 14, 7, c("wood"));
                p.rect(1, 8, 14, 1, c("wood_light"));
            } else if (has(key, "DRYING")) {
                // Two posts and a bar, the fish hung below it.
                p.line(2, 15, 2, 1, c("wood"), 1.5);
                p.line(14, 15, 14, 1, c("wood"), 1.5);
                p.line(1, 2, 15, 2, c("wood_light"));
                for (const int x : {5, 8, 11}) {
                    p.line(x, 2, x, 4, c("bark_dark"));
                    p.ball(x, 8, 1.3, 3.5, c("stone_light"));
                    p.polygon({{x - 1.5, 12}, {x + 1.5, 12}, {static_cast<double>(x), 10.5}}, c("stone"));
                }
                // The rack has its three hanging fish already and must not get the shared one that
                // the other pieces of this branch receive below.
                return;
            } else if (has(key, "ANCHOVY_MODEL")) {
                p.rect(3, 13, 10, 2, c("wood"));
                p.line(8, 13, 8, 9, c("bark"));
            } else {
                p.line(3, 15, 3, 1, c("wood"), 1.5);
            }
            // f just carries the colour. The fish is painted on an image of its own because
            // Icon::fish draws at a fixed place; the copy below is what moves it.
            Icon f{p, has(key, "CARP") ? c("red") : c("water_shallow")};
            Image fish_image(ICON, ICON);
            Painter fp(fish_image, pal);
            // The second Icon is given the same tint that is passed as the body colour, so the
            // fins and stripes come out as a darker shade of the body.
            Icon fi{fp, f.tint};
            fi.fish(f.tint, 1);
            // Moves the fish two pixels right. On a pole or stand it also goes up by two, while
            // over the container it keeps its height and lies across the top edge of the box.
            p.image().blit(fish_image, 0, 0, ICON, ICON, 2, has(key, "CONTAINERS") ? 0 : -2);
        } else if (has(key, "BIRDHOUSE") || has(key, "BEE_HOUSE")) {
            p.rect(7, 9, 2, 6, c("wood"));
            p.polygon({{2, 5}, {8, 0}, {14, 5}}, c("red"));
            p.rect(4, 5, 8, 6, has(key, "BEE") ? c("yellow") : c("wood_light"));
            p.ball(8, 8, 1.5, 1.5, c("bark_dark"));
        } else if (has(key, "HOURGLASS")) {
            p.rect(3, 1, 10, 2, c("wood"));
            p.rect(3, 13, 10, 2, c("wood"));
            // A single outline for both bulbs: it runs down the right side, narrows to a neck one
            // pixel wide at row 8, and comes back up the left side.
            p.polygon({{4, 3}, {12, 3}, {8.5, 8}, {12, 13}, {4, 13}, {7.5, 8}}, c("foam"));
            p.polygon({{6, 10}, {10, 10}, {11, 13}, {5, 13}}, c("sand"));
        } else if (has(key, "DISPLAY_CASE") || has(key, "LIBRARY")) {
            p.rect(2, 1, 12, 14, c("wood"));
            p.rect(3, 2, 10, 5, has(key, "LIBRARY") ? c("red") : c("foam"));
            p.rect(3, 8, 10, 5, has(key, "LIBRARY") ? c("blue_light") : c("foam"));
            if (has(key, "LIBRARY"))
                for (int x = 4; x < 13; x += 2) {
                    p.line(x, 2, x, 6, c("yellow"));
                    p.line(x, 8, x, 12, c("grass"));
                }
            else
                p.ball(8, 10, 1.8, 1.8, c("yellow"));
        } else if (has(key, "FOUNTAIN")) {
            p.ellipse(8, 12, 7, 3, c("stone"));
            p.ellipse(8, 11.5, 5.5, 2, c("water_shallow"));
            p.rect(7, 4, 2, 7, c("stone_light"));
            p.ball(8, 4, 3, 2, c("pink"));
            p.pixel(5, 6, c("foam"));
            p.pixel(11, 6, c("foam"));
        } else if (has(key, "ROD_STAND") || has(key, "UMBRELLA_STAND")) {
            p.rect(4, 10, 8, 5, c("wood"));
            // Three sticks that fan out: their feet stand 3 pixels apart at x 5, 8 and 11, their
            // tops 4 apart at 4, 8 and 12. Umbrellas get a red one in the middle, rods are all one
            // colour.
            for (int i = 0; i < 3; ++i)
                p.line(5 + i * 3, 10, 4 + i * 4, 1, has(key, "ROD") ? c("bark") : (i == 1 ? c("red") : c("blue_light")), 1.2);
        } else if (has(key, "SANDBOX")) {
            p.rect(1, 5, 14, 9, c("wood"));
            p.rect(2, 6, 12, 7, c("sand"));
            p.ball(11, 9, 2, 1.5, c("red"));
        } else if (has(key, "ZOMBIE")) {
            p.ellipse(8, 14, 5, 1.5, c("soil"));
            p.rect(6, 6, 5, 8, c("grass_light"));
            // Four fingers, each a column of its own, with tops on rows 2 and 3 in turn so that
            // the hand looks uneven.
            for (int i = 0; i < 4; ++i) p.rect(6 + i, 2 + (i % 2), 1, 4, c("grass_light"));
        } else if (has(key, "HALLOWEEN")) {
            p.polygon({{2, 8}, {14, 8}, {12, 14}, {4, 14}}, c("orange"));
            for (int i = 0; i < 4; ++i) p.ball(4.5 + i * 2.5, 7, 1.5, 1.5, i % 2 ? c("violet") : c("yellow"));
        } else if (key == "LAND_TILE" || key == "WATER_TILE") {
            // These two are matched by their whole keys and have fixed colours. Other keys with
            // TILE in them go on to the paving further down, which uses the item's tint.
            const bool water = key == "WATER_TILE";
            p.rect(1, 1, 14, 14, water ? c("water") : c("grass"));
            for (int i = 0; i < 4; ++i)
                p.line(3 + i * 3, 4 + (i % 2) * 5, 5 + i * 3, 4 + (i % 2) * 5, water ? c("water_shallow") : c("grass_light"));
        } else if (has(key, "MUSH_CHAIR") || has(key, "MUSH_DESK")) {
            // A mushroom cut to a seat or a table: a spotted cap on a thick stem.
            const bool desk = has(key, "DESK");
            // The desk is the same mushroom made wider: its stem is 6 pixels instead of 4 and its
            // cap reaches 7 to each side instead of 5. The cap is painted second and covers the
            // top of the stem.
            p.rect(desk ? 5 : 6, 8, desk ? 6 : 4, 7, c("cream"));
            p.ball(8, 7, desk ? 7 : 5, 3, tint);
            p.pixel(5, 6, c("cream"));
            p.pixel(10, 7, c("cream"));
        } else if (has(key, "SWINGING")) {
            // A seat hung from a bar by two chains, without legs; painting the seat after the
            // chains makes them end behind it.
            p.line(2, 1, 14, 1, c("bark"), 1.5);
            p.line(3, 1, 3, 9, c("stone"));
            p.line(13, 1, 13, 9, c("stone"));
            p.rect(2, 5, 12, 4, tint);
            p.rect(2, 9, 12, 2, ic.light());
        } else if (has(key, "CHAIR") || has(key, "BENCH")) {
            // The back is in the tint itself, the seat a shade lighter and the legs a shade
            // darker, so the parts stay distinct whatever colour the item has.
            p.rect(4, 2, 8, 7, tint);
            p.rect(3, 8, 10, 2, ic.light());
            p.rect(4, 10, 2, 5, ic.dark());
            p.rect(10, 10, 2, 5, ic.dark());
        } else if (has(key, "DESK")) {
            p.rect(1, 5, 14, 3, ic.light());
            p.rect(2, 8, 12, 1, ic.dark());
            p.rect(2, 9, 2, 6, tint);
            p.rect(12, 9, 2, 6, tint);
        } else if (has(key, "CANDLE")) {
            p.rect(2, 13, 12, 2, c("stone"));
            p.rect(6, 6, 4, 8, tint);
            p.rect(6, 6, 1, 8, ic.light());
            p.line(8, 4, 8, 6, c("outline"));
            p.ball(8, 3, 1.5, 2.2, c("yellow"), c("yellow_pale"), c("cream"));
        } else if (has(key, "CURVED")) {
            // A post that bends over at the top, the lamp hanging from the hook.
            p.line(4, 15, 4, 3, c("shade"), 1.5);
            p.line(4, 2, 10, 2, c("shade"), 1.5);
            p.line(11, 3, 11, 5, c("shade"));
            p.ball(11, 7, 2.5, 2.5, c("yellow"), c("yellow_pale"), c("cream"));
            p.rect(9, 4, 5, 2, tint);
        } else if (has(key, "LAMP") || has(key, "LANTERN")) {
            // A street lamp and a table lamp share the glowing ball but not its height. On the
            // post, which starts at row 5, the ball is centred on row 4 with its cap at row 0; on
            // the short foot it is centred on row 8 with its shade at row 3.
            if (has(key, "STREET")) p.rect(7, 5, 2, 10, c("shade"));
            else p.rect(6, 12, 4, 3, c("shade"));
            p.ball(8, has(key, "STREET") ? 4 : 8, 4, 4, c("yellow"), c("yellow_pale"), c("cream"));
            // A mushroom lamp wears a broad round cap in the tint in place of the flat shade.
            if (has(key, "MUSH")) p.ball(8, 5, 6, 3.5, tint);
            else p.rect(5, has(key, "STREET") ? 0 : 3, 6, 2, tint);
        } else if (has(key, "SIGNPOST")) {
            p.rect(7, 2, 2, 13, c("bark"));
            // The two boards point opposite ways: this one has its tip at the right, at (14, 4.5),
            // the lower one at the left, at (2, 9.5).
            p.polygon({{3, 3}, {12, 3}, {14, 4.5}, {12, 6}, {3, 6}}, tint);
            p.polygon({{13, 8}, {4, 8}, {2, 9.5}, {4, 11}, {13, 11}}, ic.light());
        } else if (has(key, "SIGN")) {
            p.rect(7, 8, 2, 7, c("bark"));
            p.rect(2, 3, 12, 6, tint);
            p.line(4, 5, 11, 5, ic.dark());
            p.line(4, 7, 9, 7, ic.dark());
        } else if (has(key, "SPRINKLER")) {
            p.rect(6, 8, 4, 6, tint);
            p.ellipse(8, 7, 4, 2, ic.light());
            p.pixel(3, 3, c("foam_teal"));
            p.pixel(12, 3, c("foam_teal"));
            p.pixel(8, 1, c("foam_teal"));
        } else if (has(key, "PARASOL")) {
            p.polygon({{1, 8}, {8, 1}, {15, 8}}, tint);
            // Ribs from the tip to the lower rim at x 3, 7 and 11, in a lighter shade so that they
            // show on the canopy.
            for (int x = 3; x < 14; x += 4) p.line(8, 1, x, 8, ic.light());
            p.line(8, 8, 8, 15, c("wood"));
            if (has(key, "FROG")) {
                p.ball(5.5, 3, 1.6, 1.6, c("cream"));
                p.ball(10.5, 3, 1.6, 1.6, c("cream"));
                p.pixel(6, 3, c("outline"));
                p.pixel(10, 3, c("outline"));
            }
        } else if (has(key, "GIFTPILE")) {
            // Three boxes heaped up.
            p.rect(1, 8, 8, 7, c("red"));
            p.rect(8, 9, 7, 6, c("grass"));
            p.rect(4, 2, 7, 6, c("blue_light"));
            p.rect(4, 8, 1, 7, c("yellow"));
            p.rect(11, 9, 1, 6, c("yellow"));
            p.rect(7, 2, 1, 6, c("yellow"));
        } else if (has(key, "GIFT")) {
            // The clasp that box() puts on the front lies in the same two columns as the ribbon,
            // so the ribbon painted next covers it and the box reads as a present.
            ic.box(tint, true);
            p.rect(7, 4, 2, 10, c("yellow"));
            p.ball(6, 3, 2, 1.5, c("yellow"));
            p.ball(10, 3, 2, 1.5, c("yellow"));
        } else if (has(key, "BOTTLED")) {
            // A bottle on its side with a little sailing ship inside.
            p.ellipse(7, 9, 6, 4, c("foam_teal"));
            p.rect(13, 8, 2, 2, c("wood"));
            p.rect(4, 10, 6, 2, c("wood"));
            p.polygon({{7, 10}, {7, 5}, {10, 9}}, c("cream"));
        } else if (has(key, "AQUARIUM")) {
            p.rect(1, 4, 14, 10, c("foam_teal"));
            p.rect(1, 4, 14, 1, c("foam"));
            p.rect(1, 13, 14, 2, c("sand"));
            p.ellipse(7, 9, 2.5, 1.2, tint);
            p.line(9, 9, 11, 7, tint);
            p.pixel(12, 6, c("foam"));
        } else if (has(key, "GLOBE")) {
            p.rect(3, 12, 10, 3, c("wood"));
            // The glass goes first and the figure over it, or the ball would hide what is inside.
            // A globe without one of the three figure words gets a plain ball in the item's tint.
            p.ball(8, 7, 5.5, 5.5, c("foam_teal"), c("foam"), c("cream"));
            if (has(key, "SNOWMAN")) {
                p.ball(8, 9.5, 2.2, 2, c("cream"));
                p.ball(8, 6.5, 1.6, 1.5, c("cream"));
                p.pixel(9, 6, c("orange"));
            } else if (has(key, "PENGUIN")) {
                p.ball(8, 8, 2.2, 3, c("outline"));
                p.ellipse(8, 8.5, 1.2, 2, c("cream"));
                p.pixel(8, 6, c("orange"));
            } else if (has(key, "SANTA")) {
                p.ball(8, 9, 2.3, 2.3, c("red"));
                p.ball(8, 6.5, 1.5, 1.5, c("apricot"));
                p.polygon({{6, 5.5}, {10, 5.5}, {8, 3}}, c("red"));
            } else {
                p.ball(8, 8, 2.5, 2.5, tint);
            }
        } else if (has(key, "TV")) {
            p.rect(1, 3, 14, 10, tint);
            p.rect(3, 5, 10, 6, c("water"));
            p.rect(4, 6, 3, 2, c("water_shallow"));
            p.rect(4, 13, 2, 2, c("shade"));
            p.rect(10, 13, 2, 2, c("shade"));
        } else if (has(key, "BEAR")) {
            // A sitting bear: round ears, a muzzle, and the panda's dark patches.
            const bool panda = has(key, "PANDA");
            // The ears take this colour on every bear, and the panda's eye patches take it too.
            // Other bears use a darker shade of their own tint.
            const Rgba patch = panda ? c("outline") : ic.dark();
            p.ball(8, 11, 5.5, 4, tint);
            p.ball(4.5, 3.5, 1.8, 1.8, patch);
            p.ball(11.5, 3.5, 1.8, 1.8, patch);
            p.ball(8, 6.5, 4.5, 4, tint);
            if (panda) {
                p.ball(6, 6.5, 1.3, 1.5, patch);
                p.ball(10, 6.5, 1.3, 1.5, patch);
            }
            p.ellipse(8, 8.5, 2, 1.3, panda ? c("cream") : ic.light());
            // The panda's eyes lie on the dark patches, so they are cream; on a bear without
            // patches the dark outline colour stands out instead.
            p.pixel(6, 6, panda ? c("cream") : c("outline"));
            p.pixel(10, 6, panda ? c("cream") : c("outline"));
            p.pixel(8, 8, c("outline"));
        } else if (has(key, "COLUMNS")) {
            // Two fluted pillars on a plinth, one broken short.
            p.rect(1, 13, 14, 2, c("stone_dark"));
            for (const int x : {3, 10}) {
                // The left pillar starts at row 2 and the broken one at row 6. The shaft's height,
                // 13 - top - 1, comes to 10 or 6 and ends at row 12 either way, right on the
                // plinth at row 13.
                const int top = x == 3 ? 2 : 6;
                p.rect(x, top + 1, 3, 13 - top - 1, tint);
                p.rect(x - 1, top, 5, 1, pal.lighter(tint));
                p.line(x + 1, top + 2, x + 1, 12, pal.darker(tint));
            }
        } else if (has(key, "STATUE") || has(key, "ROCK")) {
            p.rect(3, 12, 10, 3, c("stone_dark"));
            p.lump(8, 7, 4.5, 5.5, 0.1, frame, pal.darker(tint), tint, pal.lighter(tint));
            p.rect(6, 6, 1, 1, c("outline"));
            p.rect(9, 6, 1, 1, c("outline"));
        } else if (has(key, "PATH") || has(key, "TILE") || has(key, "BRIDGE")) {
            p.rect(1, 1, 14, 14, tint);
            // Dark joints at rows 1, 6 and 11. The light edge painted next covers the one at row
            // 1, so two joints remain visible.
            for (int i = 1; i < 15; i += 5) p.rect(1, i, 14, 1, ic.dark());
            p.rect(1, 1, 14, 1, ic.light());
            if (has(key, "BRIDGE")) {
                // The side rails take the full height of the icon, two rows more than the planks,
                // so they stick out at both ends.
                p.rect(1, 0, 2, 16, c("bark"));
                p.rect(13, 0, 2, 16, c("bark"));
            }
        } else if (has(key, "FENCE")) {
            for (int x : {2, 11}) p.rect(x, 3, 3, 12, tint);
            p.rect(1, 6, 14, 2, ic.light());
            p.rect(1, 11, 14, 2, ic.light());
        } else if (has(key, "SCARECROW")) {
            p.line(8, 5, 8, 15, c("wood"));
            p.line(2, 8, 14, 8, c("wood"));
            p.rect(5, 7, 6, 5, tint);
            p.ball(8, 4, 3, 3, c("sand"));
            p.rect(4, 1, 8, 2, c("wood_light"));
        } else if (has(key, "CAKE")) {
            // Two tiers with icing and candles.
            p.rect(2, 9, 12, 5, c("sand_light"));
            // The tint goes to the icing, two rows on the lower tier and one on the upper. A cake
            // with the dish flag never gets here, since the food block above has returned by then.
            p.rect(2, 9, 12, 2, tint);
            p.rect(4, 5, 8, 4, c("sand_light"));
            p.rect(4, 5, 8, 1, tint);
            // Candles at x 5, 8 and 11: three rows of stick down to the top of the upper tier at
            // row 5, with a flame one pixel above.
            for (int x = 5; x <= 11; x += 3) {
                p.line(x, 2, x, 4, c("blue_light"));
                p.pixel(x, 1, c("yellow"));
            }
            p.rect(1, 14, 14, 1, c("stone_light"));
        } else if (has(key, "FESTIVE")) {
            // A fir in three tiers with baubles and a star.
            p.rect(7, 13, 2, 2, c("bark"));
            // The tiers are painted from the bottom up, and each one reaches down over the tip of
            // the tier below it, so the fir has no gaps. The baubles follow once all the green is
            // in place.
            p.polygon({{2, 13}, {14, 13}, {8, 7}}, c("leaf"));
            p.polygon({{3.5, 9.5}, {12.5, 9.5}, {8, 4}}, c("leaf"));
            p.polygon({{5, 6.5}, {11, 6.5}, {8, 2}}, c("grass"));
            p.pixel(5, 12, c("red"));
            p.pixel(10, 11, c("yellow"));
            p.pixel(7, 8, c("blue_light"));
            p.pixel(9, 6, c("red"));
            p.ball(8, 2, 1.5, 1.5, c("yellow"));
        } else if (has(key, "TREE") || has(key, "PLANT") || has(key, "GRASS") || has(key, "MONSTERA")) {
            // The pot comes first, and the foliage then hangs a little over its rim.
            p.rect(5, 11, 6, 4, c("orange"));
            p.lump(8, 6, 5, 5, 0.15, frame, c("leaf"), c("grass"), c("grass_light"));
            if (has(key, "FLOWER")) p.ball(8, 5, 2, 2, c("red"));
        } else if (has(key, "BATHTUB")) {
            // The water is an oval centred on the tub's top edge at row 6, so half of it rises
            // behind the tub and the other half lies over the front.
            p.rect(1, 6, 14, 9, tint);
            p.ellipse(8, 6, 7, 2, c("water_shallow"));
            for (const int y : {9, 12}) p.rect(1, y, 14, 1, c("stone_dark"));
        } else if (has(key, "BUCKET") || has(key, "BIN") || has(key, "CAULDRON") || has(key, "BATHTUB") || has(key, "BARREL")) {
            p.polygon({{2, 4}, {14, 4}, {12, 15}, {4, 15}}, tint);
            // The oval in the darker shade lies on the top edge of the body and makes it look
            // hollow; the lighter row at 9 is a hoop.
            p.ellipse(8, 4, 6, 2, ic.dark());
            p.rect(3, 9, 10, 1, ic.light());
        } else if (has(key, "TENT")) {
            // Down to the ground, with its flap open.
            p.polygon({{1, 14}, {15, 14}, {8, 2}}, tint);
            p.polygon({{6, 14}, {10, 14}, {8, 7}}, c("shade"));
            p.line(8, 2, 8, 7, ic.dark());
        } else if (has(key, "COOP") || has(key, "BARN") || has(key, "HOUSE") || has(key, "TOWER") ||
                   has(key, "LIBRARY") || has(key, "WINDMILL")) {
            p.polygon({{1, 8}, {8, 1}, {15, 8}}, c("red"));
            p.rect(3, 8, 10, 7, tint);
            p.rect(7, 10, 3, 5, c("bark_dark"));
            // The windmill is the common building with two crossed bars over it, painted last so
            // that they run in front of the roof and the walls.
            if (has(key, "WINDMILL")) {
                p.line(2, 2, 14, 14, c("cream"));
                p.line(14, 2, 2, 14, c("cream"));
            }
        } else if (has(key, "CLOCK")) {
            // A round face on its post, hands at ten past ten.
            p.rect(7, 12, 2, 3, c("shade"));
            p.ball(8, 7, 6, 6, tint);
            // The pale face is 1.5 pixels smaller all round than the ball beneath it, which leaves
            // a ring of the item's tint as the case.
            p.ball(8, 7, 4.5, 4.5, c("cream"));
            p.line(8, 7, 8, 4, c("outline"));
            p.line(8, 7, 10.5, 5.5, c("outline"));
        } else if (has(key, "WHEEL")) {
            // A pinwheel of coloured sails on a stick.
            p.line(8, 8, 8, 15, c("bark"));
            const char* sails[] = {"red", "yellow", "blue_light", "grass"};
            // The same triangle turned by a quarter each time round (8, 8): the outer corner goes
            // from (8, 1) to (15, 8), (8, 15) and (1, 8).
            p.polygon({{8, 8}, {8, 1}, {12, 4}}, c(sails[0]));
            p.polygon({{8, 8}, {15, 8}, {12, 12}}, c(sails[1]));
            p.polygon({{8, 8}, {8, 15}, {4, 12}}, c(sails[2]));
            p.polygon({{8, 8}, {1, 8}, {4, 4}}, c(sails[3]));
            p.pixel(8, 8, c("cream"));
        } else if (has(key, "BALL")) {
            p.ball(8, 8, 6, 6, tint);
            p.line(8, 2, 8, 14, c("cream"));
            p.line(2, 8, 14, 8, c("red"));
        } else if (has(key, "MINING_CAR")) {
            // A mine cart heaped with ore on two wheels.
            p.ball(8, 7, 5, 3, c("stone"));
            // The cart's front is painted over the lower half of the ore, so the heap shows from
            // row 7 upwards.
            p.polygon({{1, 7}, {15, 7}, {13, 13}, {3, 13}}, tint);
            p.rect(2, 8, 12, 1, ic.light());
            p.ball(5, 13.5, 1.8, 1.8, c("outline"));
            p.ball(11, 13.5, 1.8, 1.8, c("outline"));
        } else if (has(key, "PUMP")) {
            // A hand pump: the barrel, its spout and the handle.
            p.rect(5, 4, 5, 11, tint);
            p.rect(4, 3, 7, 2, ic.dark());
            p.rect(10, 7, 4, 2, ic.dark());
            p.line(7, 3, 2, 1, c("bark"), 1.2);
            p.pixel(13, 10, c("water_shallow"));
            p.pixel(13, 12, c("water_shallow"));
        } else if (has(key, "OVEN")) {
            // A brick dome with the fire in its mouth.
            p.ball(8, 9, 7, 6, tint);
            // Brick joints at rows 5, 8 and 11, drawn before the mouth so that it interrupts them.
            for (int y = 5; y < 14; y += 3) p.line(2, y, 14, y, ic.dark());
            p.ball(8, 11, 3, 2.5, c("shade"));
            p.ball(8, 12, 1.8, 1.2, c("orange"));
            p.rect(1, 14, 14, 1, c("stone_dark"));
        } else if (has(key, "GRINDER")) {
            // A box with its crank on top and the drawer below.
            p.rect(4, 6, 8, 9, tint);
            p.rect(5, 11, 6, 2, ic.dark());
            p.polygon({{5, 6}, {11, 6}, {10, 3}, {6, 3}}, c("stone"));
            p.line(8, 3, 12, 1, c("outline"));
            p.ball(12, 1, 1, 1, c("wood_light"));
        } else if (has(key, "OVEN") || has(key, "MAKER") || has(key, "PRESS") || has(key, "GRINDER") ||
                   has(key, "APPARATUS") || has(key, "METER") || has(key, "PUMP") || has(key, "CAR")) {
            // A general machine: a case in the tint, a dark opening with a glow and a pipe on top.
            // CAR is a short word that is also found inside SCARECROW, so this family has to stay
            // behind that test.
            p.rect(2, 4, 12, 11, tint);
            p.rect(4, 7, 8, 5, c("shade"));
            p.rect(5, 8, 3, 2, c("orange"));
            p.rect(10, 1, 2, 3, c("stone_dark"));
        } else {
            // Boxes, crates, racks and whatever else stands: a crate in the item's colour.
            ic.box(tint, has(key, "BOX") || has(key, "SAFE") || has(key, "COOLER") || has(key, "CASE"));
            // The slanting brace goes over the finished box and sets a crate apart from the chests
            // and presents that use the same box.
            p.line(2, 5, 13, 13, ic.dark());
        }
        return;
    }
    // Materials, crops, fruit and the special items.
    if (key == "STONE") p.lump(8, 9, 6, 4.5, 0.15, 2, c("stone_dark"), c("stone"), c("stone_light"));
    else if (key == "CLAY") p.lump(8, 9, 6, 4, 0.2, 3, c("red_dark"), c("orange"), c("apricot"));
    else if (key == "WOOD") {
        // Three planks four rows apart and three rows high, at rows 3, 7 and 11, each with a
        // lighter top row; the free row between them keeps them separate.
        for (int i = 0; i < 3; ++i) {
            p.rect(2, 3 + i * 4, 12, 3, c("wood"));
            p.rect(2, 3 + i * 4, 12, 1, c("wood_light"));
        }
    } else if (key == "MAGIC_DUST") {
        // The remainders scatter the specks without a random source, so each run gives the same
        // picture: their centres are (3, 3), (8, 10), (3, 7), (8, 4), (3, 11) and (8, 8).
        for (int i = 0; i < 6; ++i) p.ball(3 + (i * 5) % 10, 3 + (i * 7) % 10, 1.4, 1.4, i % 2 ? c("pink") : c("blue_light"));
        p.line(8, 4, 8, 12, c("yellow_pale"));
        p.line(4, 8, 12, 8, c("yellow_pale"));
    } else if (key == "FIBER") {
        // The blades stand 3 pixels apart at the foot but 2 apart at the tip, so the bundle
        // narrows upwards; the band is then tied across it.
        for (int i = 0; i < 4; ++i) p.line(3 + i * 3, 14, 5 + i * 2, 2, i % 2 ? c("grass") : c("grass_light"));
        p.rect(3, 9, 10, 2, c("wood_light"));
    } else if (key == "WOOD_LOG") {
        p.rect(2, 5, 11, 7, c("bark"));
        p.rect(2, 5, 11, 2, c("wood"));
        p.ellipse(13, 8.5, 2.5, 3.5, c("wood_light"));
        p.pixel(13, 8, c("wood"));
    } else if (key == "BAMBOO") {
        for (int x : {4, 9}) {
            p.rect(x, 1, 3, 14, c("grass_light"));
            p.rect(x, 6, 3, 1, c("leaf"));
            p.rect(x, 11, 3, 1, c("leaf"));
        }
    } else if (key == "CACTUS") {
        // This picture wants the whole key CACTUS, which lets CACTUS_FRUIT pass on to its own
        // branch among the fruit.
        p.rect(6, 2, 4, 13, c("leaf"));
        p.rect(2, 5, 2, 5, c("leaf"));
        p.rect(4, 9, 2, 2, c("leaf"));
        p.rect(12, 4, 2, 5, c("leaf"));
        p.rect(10, 8, 2, 2, c("leaf"));
    } else if (key == "BRICK") {
        p.rect(1, 4, 14, 9, c("red"));
        p.rect(1, 8, 14, 1, c("red_dark"));
        // The upright joint is at x 7 in the upper course and at x 4 in the lower one, so the
        // bricks are staggered as in a wall.
        p.rect(7, 4, 1, 4, c("red_dark"));
        p.rect(4, 9, 1, 4, c("red_dark"));
    } else if (key == "ROPE") {
        p.ellipse(8, 8, 6, 5, c("wood_light"));
        // Writes the empty colour into the middle of the oval and turns it into a coil. The loose
        // end is drawn afterwards.
        p.ellipse(8, 8, 3, 2.5, {});
        p.line(11, 11, 14, 15, c("wood_light"));
    } else if (key == "CLOTH") {
        p.polygon({{2, 4}, {14, 3}, {13, 13}, {3, 14}}, c("blue_light"));
        p.line(3, 8, 13, 7, c("cream"));
    } else if (key == "GLASS") {
        p.rect(3, 2, 10, 12, c("foam"));
        p.line(5, 11, 10, 4, c("cream"));
    } else if (key == "METAL_PLATE") {
        p.rect(2, 3, 12, 10, c("stone_light"));
        for (int x : {4, 11})
            for (int y : {5, 10}) p.pixel(x, y, c("stone_dark"));
    } else if (has(key, "CHEST_EXPANSION")) {
        ic.box(c("wood"), true);
        // Two crossed bars make a plus sign at the upper right, painted over the lid of the chest.
        p.rect(11, 0, 2, 6, c("yellow"));
        p.rect(9, 2, 6, 2, c("yellow"));
    } else if (has(key, "BACKPACK")) {
        p.ball(8, 9, 6, 6, c("wood"));
        p.rect(4, 8, 8, 5, c("bark"));
        p.rect(7, 9, 2, 2, c("yellow"));
        p.line(5, 2, 11, 2, c("bark"));
    } else if (has(key, "TRAVEL") || has(key, "EGGS_MINIGAME")) {
        // EGGS_MINIGAME is tested here, ahead of the branch for eggs, because its key contains EGG
        // too and would otherwise be drawn as a single egg.
        p.polygon({{2, 7}, {14, 7}, {12, 15}, {4, 15}}, c("wood_light"));
        for (int x = 4; x < 13; x += 3) p.line(x, 8, x, 14, c("wood"));
        p.line(3, 7, 8, 1, c("wood"));
        p.line(8, 1, 13, 7, c("wood"));
        if (has(key, "EGGS")) {
            p.ball(6, 6, 2, 2.5, c("cream"));
            p.ball(10, 6, 2, 2.5, c("pink"));
        } else {
            p.ball(6, 6, 2, 2, c("red"));
            p.ball(10, 6, 2.2, 2, c("grass"));
        }
    } else if (has(key, "EGG") && !has(key, "EGGPLANT")) {
        // The markings below are separate tests, not a chain, so a key with several of the words
        // gets all of them, painted in the order they stand here.
        const Rgba egg = has(key, "CHICKEN") ? c("sand_light") : tint;
        p.ball(8, 9, 4.5, 5.5, egg);
        if (has(key, "SPOTTED"))
            for (int i = 0; i < 4; ++i) p.ball(6 + (i % 2) * 4, 7 + (i / 2) * 4, 1, 1, c("red"));
        if (has(key, "STRIPED")) {
            p.rect(4, 8, 9, 1, c("blue_light"));
            p.rect(4, 11, 9, 1, c("pink"));
        }
        if (has(key, "STARRY")) {
            p.pixel(6, 7, c("yellow_pale"));
            p.pixel(10, 10, c("yellow_pale"));
            p.pixel(7, 12, c("yellow_pale"));
        }
        if (has(key, "SMALL")) p.rect(4, 9, 9, 2, c("grass_light"));
    } else if (has(key, "COIN")) {
        p.ball(8, 8, 6, 6, c("yellow"));
        p.ellipse(8, 8, 3.5, 3.5, c("apricot"));
        p.rect(7, 5, 2, 6, c("yellow"));
    } else if (has(key, "DRIED_FISH")) {
        ic.fish(c("wood_light"), 2);
        p.line(3, 8, 12, 8, c("bark"));
    } else if (key == "MILK") {
        ic.bottle(c("cream"), false);
    } else if (key == "CHEESE") {
        p.polygon({{1, 13}, {15, 13}, {15, 6}, {4, 6}}, c("yellow"));
        p.ball(6, 10, 1.2, 1.2, c("apricot"));
        p.ball(11, 9, 1.5, 1.5, c("apricot"));
    } else if (key == "HONEYCOMB") {
        // The comb is a six-sided outline with its cells painted over it.
        p.polygon({{4, 2}, {12, 2}, {15, 8}, {12, 14}, {4, 14}, {1, 8}}, c("yellow"));
        for (int y = 4; y < 14; y += 3)
            for (int x = 3 + (y % 2) * 2; x < 13; x += 4) p.rect(x, y, 2, 2, c("apricot"));
    } else if (has(key, "MUSHROOM")) {
        // The cap is a dome cut flat at its rim; the stem stands below it.
        p.ball(8, 9, 6, 6.5, c("wood"));
        // Clears everything from row 9 down, which removes the lower half of the ball. It has to
        // happen before the stem is painted, as that stands in the same rows.
        for (int y = 9; y < 16; ++y)
            for (int x = 0; x < 16; ++x) p.pixel(x, y, {});
        p.rect(3, 8, 10, 1, c("bark"));
        p.polygon({{6, 9}, {10, 9}, {11, 15}, {5, 15}}, c("cream"));
        p.ball(5.5, 6, 1.2, 1, c("sand_light"));
        p.ball(10, 4.5, 1.4, 1.1, c("sand_light"));
        p.pixel(9, 7, c("sand_light"));
    } else if (has(key, "CARROT")) {
        p.polygon({{4, 4}, {10, 3}, {13, 15}}, c("orange"));
        p.line(6, 6, 8, 6, c("red"));
        ic.leaf_top(6, 2);
    } else if (has(key, "EGGPLANT")) {
        p.ball(8, 10, 4.5, 5, c("violet"));
        p.rect(6, 2, 4, 3, c("leaf"));
    } else if (has(key, "PEPPER")) {
        p.lump(8, 10, 4.5, 5, 0.15, 5, c("red_dark"), c("red"), c("orange"));
        p.rect(7, 2, 2, 4, c("leaf"));
    } else if (has(key, "CORN")) {
        p.ellipse(8, 8, 3.5, 6.5, c("yellow"));
        for (int y = 3; y < 14; y += 2) p.line(6, y, 10, y, c("apricot"));
        p.polygon({{3, 15}, {5, 6}, {8, 14}}, c("grass"));
        p.polygon({{13, 15}, {11, 6}, {8, 14}}, c("leaf"));
    } else if (has(key, "WHEAT")) {
        // A sheaf: three ears fanning out above the tie, the stalks splayed below it.
        const double ears[3][2] = {{3, 6}, {8, 4}, {13, 6}};
        for (const auto& e : ears) {
            p.line(8, 11, e[0], e[1] + 3, c("sand"));
            p.ellipse(e[0], e[1], 1.5, 3.5, c("yellow"));
            // Two grains on each ear, two pixels above and two below its centre.
            for (int k = -1; k <= 1; k += 2) p.pixel(static_cast<int>(e[0]), static_cast<int>(e[1]) + k * 2, c("apricot"));
        }
        p.line(8, 11, 5, 15, c("sand"));
        p.line(8, 11, 11, 15, c("sand"));
        p.rect(6, 10, 5, 1, c("wood"));
    } else if (has(key, "SUNFLOWER") || has(key, "DAISY") || has(key, "TULIP") || has(key, "ROSE")) {
        p.line(8, 15, 8, 8, c("leaf"));
        p.polygon({{8, 12}, {12, 9}, {11, 12}}, c("grass"));
        const Rgba petal = has(key, "SUNFLOWER") ? c("yellow") : has(key, "DAISY") ? c("cream") : has(key, "TULIP") ? c("pink") : c("red");
        // The tulip is one closed cup with three points; the other flowers are a ring of round
        // petals with a centre.
        if (has(key, "TULIP")) p.polygon({{4, 3}, {6, 5}, {8, 2}, {10, 5}, {12, 3}, {11, 9}, {5, 9}}, petal);
        else {
            // Six petals at steps of 1.047, a sixth of a turn, 3.5 pixels from the centre at (8,
            // 6). The middle of the flower is painted after them and covers where they meet.
            for (int i = 0; i < 6; ++i) p.ball(8 + std::cos(i * 1.047) * 3.5, 6 + std::sin(i * 1.047) * 3.5, 2, 2, petal);
            p.ball(8, 6, 2, 2, has(key, "ROSE") ? c("red_dark") : has(key, "SUNFLOWER") ? c("bark") : c("yellow"));
        }
    } else if (has(key, "CLOVER")) {
        // Four leaves at steps of a quarter turn. Their radius of 2.6 and their distance of 3.2
        // from the centre make neighbours overlap, so the clover has no holes.
        for (int i = 0; i < 4; ++i) p.ball(8 + std::cos(i * 1.571) * 3.2, 7 + std::sin(i * 1.571) * 3.2, 2.6, 2.6, c("grass"));
        p.line(8, 7, 10, 15, c("leaf"));
    } else if (has(key, "STAR")) {
        // Ten points round (8, 8.5), in turn on a circle of radius 7 and one of 2.8, a tenth of a
        // turn apart. The start angle of -1.5708 points straight up, so the first tip is at (8,
        // 1.5) and the first inner corner near (9.6, 6.2).
        std::vector<Painter::Point> star;
        for (int i = 0; i < 10; ++i) {
            const double r = i % 2 ? 2.8 : 7, a = -1.5708 + i * 0.6283;
            star.push_back({8 + std::cos(a) * r, 8.5 + std::sin(a) * r});
        }
        p.polygon(star, c("yellow"));
    } else if (has(key, "WATERMELON")) {
        p.ball(8, 9, 7, 5.5, c("leaf"), c("grass"), c("grass_light"));
        for (int x = 3; x < 14; x += 3) p.line(x, 5, x, 13, c("leaf_dark"));
    } else if (has(key, "PUMPKIN")) {
        p.ball(8, 9.5, 7, 5.5, c("orange"));
        for (int x : {5, 8, 11}) p.line(x, 5, x, 14, c("red"));
        p.rect(7, 2, 2, 3, c("leaf"));
    } else if (has(key, "CABBAGE") || has(key, "LETTUCE")) {
        p.ball(8, 9, 6.5, 5.5, has(key, "LETTUCE") ? c("grass_light") : c("grass_pale"));
        p.line(8, 5, 8, 13, c("grass"));
        p.line(5, 8, 8, 11, c("grass"));
        p.line(11, 8, 8, 11, c("grass"));
    } else if (has(key, "POTATO")) {
        p.lump(8, 9, 6, 4.5, 0.15, 8, c("wood"), c("wood_light"), c("sand"));
        p.pixel(6, 8, c("bark"));
        p.pixel(10, 10, c("bark"));
    } else if (has(key, "RADISH") || has(key, "TURNIP")) {
        // One root for both, red for the radish and cream for the turnip, which also gets its
        // violet band.
        p.ball(8, 10, 4.5, 4.5, has(key, "RADISH") ? c("red") : c("cream"));
        if (has(key, "TURNIP")) p.rect(4, 8, 9, 2, c("violet"));
        p.line(8, 14, 8, 15, c("cream"));
        ic.leaf_top(8, 5);
    } else if (has(key, "TOMATO")) {
        p.ball(8, 9, 6, 5, c("red"));
        p.polygon({{5, 4}, {8, 6}, {11, 4}, {8, 3}}, c("leaf"));
    } else if (has(key, "PEAR")) {
        // A wide ball below and a narrow one above in the same colour run together into the
        // outline of a pear.
        p.ball(8, 11, 5, 4, c("grass_pale"));
        p.ball(8, 6, 3, 3, c("grass_pale"));
        p.line(8, 3, 9, 1, c("bark"));
    } else if (has(key, "BLACKBERRY") || has(key, "BLUEBERRY")) {
        ic.berries(has(key, "BLACK") ? c("violet") : c("blue_light"), false);
    } else if (has(key, "STRAWBERRY")) {
        ic.berries(c("red"), true);
    } else if (has(key, "CACTUS_FRUIT")) {
        ic.round_fruit(c("pink"), 5, 5.5);
    } else if (has(key, "APPLE") || has(key, "PEACH") || has(key, "ORANGE")) {
        ic.round_fruit(has(key, "APPLE") ? c("red") : has(key, "PEACH") ? c("apricot") : c("orange"));
    } else {
        // Anything not foreseen: a sack in the item's colour.
        p.ball(8, 10, 6, 5, tint);
        // The neck of the sack, in the same tint as the body; the cord goes over the place where
        // the two meet.
        p.rect(6, 3, 4, 3, tint);
        p.rect(5, 5, 6, 1, c("wood"));
    }
}

// Every item's "color" by its name key, for the seed packets that show their crop's colour.
std::map<std::string, std::string> colors_by_name(const Value& items) {
    // The names are kept whole, with their ITEM_ prefix, and icon_of has to put that prefix back
    // before it looks one up. If two records share a name, the one read later replaces the other.
    std::map<std::string, std::string> out;
    for (const auto& [id, record] : items.items())
        if (record.is_object()) out[record.value("name", "")] = record.value("color", "");
    return out;
}

}  // namespace

// Starts out afresh each time and paints frame 0 before it looks at the table, so out holds at
// least the unknown item even when the result is false. Records without a numeric frame are
// skipped quietly, but a frame outside the sheet stops the run, and the items pasted up to then
// stay in out.
bool IconPainter::paint(const Value& items, Sheet& out) const {
    out = Sheet::blank("items.png", ICON, ICON, COLUMNS, ROWS);
    // The anchor is the middle of the frame, at (8, 8).
    out.anchored(ICON / 2, ICON / 2);
    // Frame 0: the unknown item, a question mark on a grey bubble.
    {
        Image icon(ICON, ICON);
        Painter p(icon, palette_);
        p.ball(8, 8, 6.5, 6.5, p("stone"));
        p.rect(6, 4, 4, 2, p("cream"));
        p.rect(9, 5, 2, 3, p("cream"));
        p.rect(7, 8, 2, 2, p("cream"));
        p.rect(7, 11, 2, 2, p("cream"));
        p.finish(ICON, ICON);
        out.paste(0, icon);
    }
    if (!items.is_object()) {
        Log::error("art: the items table is not an object");
        return false;
    }
    const auto color_of = colors_by_name(items);
    for (const auto& [id, record] : items.items()) {
        if (!record.is_object() || !record.contains("frame") || !record["frame"].is_number()) continue;
        // The table's numbers are read as doubles and cut to whole ones here: 5.9 becomes 5.
        const int frame = static_cast<int>(record["frame"].get<double>());
        // Frame 0 belongs to the unknown item, and frame 1 is refused along with it, so items
        // begin at 2. The last valid frame is COLUMNS * ROWS - 1.
        if (frame < 2 || frame >= COLUMNS * ROWS) {
            Log::error("art: item '" + id + "' has the frame " + std::to_string(frame) + ", outside the items sheet");
            return false;
        }
        out.paste(frame, icon_of(id, record, color_of));
    }
    return true;
}

// Makes the finished picture of one record for both sheets. It derives the key and tint, returns a
// pet's portrait at once if there is one, and otherwise paints on a new image. color_of must come
// from the same items table, since seeds take their colour from the crop's record in it.
Image IconPainter::icon_of(const std::string& id, const Value& record,
                           const std::map<std::string, std::string>& color_of) const {
    // Falls back to 0 when the record has no frame, which can happen when the construction sheet
    // asks. Here the number just varies colours and shapes; it doesn't place anything.
    const int frame = static_cast<int>(record.value("frame", 0.0));
    std::string key = record.value("name", "");
    // Searching backwards from position 0 can match just at the start, so this is a test for the
    // prefix; an ITEM_ further inside a name is left alone.
    if (key.rfind("ITEM_", 0) == 0) key = key.substr(5);
    std::string color = record.value("color", "");
    // Seeds and bulbs borrow the crop's colour: ITEM_WHEAT_SEEDS is looked up as ITEM_WHEAT. The
    // count test comes first because at() throws on a missing name; without a crop in the table
    // the packet keeps its own colour.
    for (const char* suffix : {"_SEEDS", "_BULBS"}) {
        const auto at = key.find(suffix);
        if (at != std::string::npos && color_of.count("ITEM_" + key.substr(0, at)))
            color = color_of.at("ITEM_" + key.substr(0, at));
    }
    Rgba tint = nearest(palette_, color);
    // Pets show themselves as they follow the player; one without a sheet of its own gets a face
    // in one of a set of colours (pets share few colours in the database).
    if (key.rfind("PET_", 0) == 0) {
        std::string name = key.substr(4);
        // Portraits are asked for in lower case, so PET_CAT becomes "cat". The parameter is an
        // unsigned char because std::tolower is undefined for negative values, which a plain char
        // can hold.
        std::transform(name.begin(), name.end(), name.begin(), [](unsigned char ch) { return std::tolower(ch); });
        if (auto portrait = PetPainter(palette_).portrait(name)) return *portrait;
        static const char* const PET_COLORS[] = {"apricot", "stone_light", "wood_light", "grass_light",
                                                 "blue_light", "pink", "yellow", "stone"};
        // Replaces the tint from the table by one of eight colours in turn: frame 21 leaves 5 and
        // gives pink. This runs before paint_icon, which draws the face in it.
        tint = palette_[PET_COLORS[frame % std::size(PET_COLORS)]];
    }
    Image icon(ICON, ICON);
    Painter p(icon, palette_);
    paint_icon(p, id, key, record, tint, frame);
    // Hats come finished from their sheets.
    bool hat = false;
    // The same comparison by id that paint_icon uses to copy a hat. If one of the two tests
    // changes the other has to follow, or a hat would be finished again here.
    for (const auto& h : PlayerPainter::hats()) hat = hat || id == h.id;
    if (!hat) p.finish(ICON, ICON);
    return icon;
}

// Gives a record up to two places on the sheet, independent of each other: a single cell by its
// construction_frame and a larger rectangle found by its id. The saplings are added after the
// items. If the table isn't an object the result is false, with no log line from here, and a frame
// out of range stops the run with what has been painted so far left in out.
bool IconPainter::paint_constructions(const Value& items, Sheet& out) const {
    constexpr auto GRID = SheetLayout::CONSTRUCTIONS;
    out = Sheet::blank("constructions.png", ICON, ICON, GRID.columns, GRID.rows);
    out.anchored(ICON / 2, ICON / 2);
    if (!items.is_object()) return false;
    const auto color_of = colors_by_name(items);
    for (const auto& [id, record] : items.items()) {
        if (!record.is_object()) continue;
        const Image icon = icon_of(id, record, color_of);
        if (record.contains("construction_frame") && record["construction_frame"].is_number()) {
            const int frame = static_cast<int>(record["construction_frame"].get<double>());
            // Unlike on the items sheet, frame 0 is an ordinary place here.
            if (frame < 0 || frame >= GRID.frames()) {
                Log::error("art: item '" + id + "' has the construction frame " + std::to_string(frame) +
                           ", outside the construction sheet");
                return false;
            }
            out.paste(frame, icon);
        }
        // The result is a pointer and is null for an id that has no rectangle; such an item is
        // done after its cell above.
        if (const auto* r = SheetLayout::construction_region(id)) {
            Image large(r->width, r->height);
            Painter lp(large, palette_);
            // The result tells whether there is a picture made for this id. If not, the image is
            // dropped and the small icon is used below.
            if (LargeConstructionPainter::paint(id, lp, r->width, r->height)) {
                out.image.blit(large, r->x, r->y);
                continue;
            }
            // Without a picture of its own: the icon enlarged by a whole factor, standing on
            // the rectangle's bottom edge.
            const int f = std::max(1, std::min(r->width, r->height) / ICON);
            // Centres the icon across the rectangle and sets its lower edge on the bottom. A
            // rectangle of 40 by 32 gives a factor of 2, so the icon is 32 wide and starts 4
            // pixels in from the left; one of 48 by 64 gives 3, with 16 rows left free above. The
            // factor never drops below 1.
            out.image.blit_scaled(icon, r->x + (r->width - ICON * f) / 2, r->y + r->height - ICON * f, f);
        }
    }
    // Saplings: a tree's in the first and the second half of its growth, and a bush's.
    struct Sapling {
        // The cell on the construction sheet that the sapling is pasted into.
        int frame;
        // The height of the stem above row 13, and the half width of each of its two clumps of
        // leaves, both in pixels.
        double height, spread;
    };
    const Sapling saplings[] = {{SheetLayout::TREE_SAPLING_FRAMES[0], 4, 2},
                                {SheetLayout::TREE_SAPLING_FRAMES[1], 8, 3.5},
                                {SheetLayout::BUSH_SAPLING_FRAME, 3, 4.5}};
    // These frames come from the layout and not from the items table. They are pasted after all
    // the items.
    for (const auto& s : saplings) {
        Image f(ICON, ICON);
        Painter p(f, palette_);
        p.ellipse(8, 13, 4, 1.5, p("soil_dark"));
        // The stem grows up from row 13, so a height of 8 puts its top at row 5 and a height of 4
        // at row 9.
        p.line(8, 13, 8, 13 - s.height, p("bark"));
        // The clumps sit to either side of the stem's top by 0.6 of their spread: with 3.5 they
        // are centred at x 5.9 and 10.1. As that is less than their half width they overlap in the
        // middle and hide the end of the stem. The right one is half a pixel higher, so the crown
        // isn't quite even.
        p.lump(8 - s.spread * 0.6, 13 - s.height, s.spread, s.spread * 0.7, 0, s.frame, p("leaf"), p("grass"), p("grass_light"));
        p.lump(8 + s.spread * 0.6, 12.5 - s.height, s.spread, s.spread * 0.7, 0, s.frame + 1, p("leaf"), p("grass"),
               p("grass_light"));
        p.finish(ICON, ICON);
        out.paste(s.frame, f);
    }
    return true;
}

}  // namespace qm::art
