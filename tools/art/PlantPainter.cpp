/*
 * Paints the growth stages of the plants in a data table into one sheet of 16 x 16 tiles. For each
 * record, paint reads where its frames go, finds the name of the item it produces and lets look_of
 * turn that name into colours, a height and a shape. paint_plant then draws each stage on a fresh
 * 16 x 32 picture, scaled by how far the plant has grown. The heads of corn and sunflower are
 * added in paint, because they share a shape and only the name tells them apart. Each finished
 * picture is cut into a bottom tile and, for plants with top frames, a top tile.
 */
#include "tools/art/PlantPainter.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "tools/art/Painter.h"

namespace qm::art {

namespace {

constexpr int TILE = 16;
// A plant is painted on a 16 x 32 picture: the top tile over the bottom tile, the ground at
// y 29 (pixel 13 of the bottom tile, a little below the cell's centre).
constexpr int GROUND = 29;

bool has(const std::string& key, const char* word) { return key.find(word) != std::string::npos; }

// The colours are palette names, looked up when the plant is painted. Several crops share a shape
// and differ only in colour and height.
struct Look {
    const char* fruit;   // the ripe crop's colour
    const char* leaf;    // the foliage's base colour
    double height;       // of the ripe plant in pixels
    enum Shape { Root, Leafy, Grain, Vine, Stalk, Flower, Melon, Star } shape;
};

// The words are searched for inside the key and the first match wins, so a new word contained in a
// longer one must come after it. A key with no known word gets the yellow leafy plant at the end.
Look look_of(const std::string& key) {
    if (has(key, "RADISH")) return {"red", "grass", 7, Look::Root};
    if (has(key, "TURNIP")) return {"cream", "grass", 7, Look::Root};
    if (has(key, "CARROT")) return {"orange", "grass_light", 8, Look::Root};
    if (has(key, "POTATO")) return {"wood_light", "leaf", 8, Look::Root};
    if (has(key, "LETTUCE")) return {"grass_light", "grass", 6, Look::Leafy};
    if (has(key, "CABBAGE")) return {"grass_pale", "grass", 7, Look::Leafy};
    if (has(key, "WHEAT")) return {"yellow", "grass_light", 12, Look::Grain};
    if (has(key, "TOMATO")) return {"red", "leaf", 20, Look::Vine};
    if (has(key, "EGGPLANT")) return {"violet", "leaf", 18, Look::Vine};
    if (has(key, "PEPPER")) return {"red", "grass", 18, Look::Vine};
    if (has(key, "CORN")) return {"yellow", "grass", 26, Look::Stalk};
    if (has(key, "SUNFLOWER")) return {"yellow", "grass", 26, Look::Stalk};
    if (has(key, "WATERMELON")) return {"grass", "leaf", 6, Look::Melon};
    if (has(key, "PUMPKIN")) return {"orange", "leaf", 7, Look::Melon};
    if (has(key, "TULIP")) return {"pink", "grass", 18, Look::Flower};
    if (has(key, "ROSE")) return {"red", "leaf", 18, Look::Flower};
    if (has(key, "DAISY")) return {"cream", "grass", 10, Look::Flower};
    if (has(key, "CLOVER")) return {"grass_light", "grass", 6, Look::Leafy};
    if (has(key, "STAR")) return {"yellow", "leaf", 22, Look::Star};
    return {"yellow", "grass", 10, Look::Leafy};
}

// The sign of dir picks the side and its size stretches the leaf sideways. With x 8, y 28, dir 1
// and size 5 the tip lies at 14, 26.
void leaf(Painter& p, double x, double y, double dir, double size, Rgba c) {
    p.polygon({{x, y}, {x + dir * size * 0.6, y - size * 0.9}, {x + dir * size * 1.2, y - size * 0.4},
               {x + dir * size * 0.5, y + 0.6}},
              c);
}

// One stage of a plant: t runs from 0 (just sown) to 1 (ripe).
void paint_plant(Painter& p, const Look& look, double t, bool ripe) {
    const Rgba soil = p("soil_dark"), leafc = p(look.leaf), stem = p("leaf"), fruit = p(look.fruit);
    // The planted mound.
    p.ellipse(8, GROUND + 0.5, 4.5, 1.8, soil);
    p.ellipse(8, GROUND, 3, 1, p("soil"));
    // The first of several stages shows only two seeds on the mound.
    if (t <= 0.0) {
        p.pixel(7, GROUND - 1, p("wood_light"));
        p.pixel(9, GROUND, p("wood_light"));
        return;
    }
    // At least 2 pixels, so that an early stage still shows: lettuce at t 0.25 would be 1.5 high.
    const double h = std::max(2.0, look.height * t);
    switch (look.shape) {
        case Look::Root:
        case Look::Leafy:
            // Leafy plants close into a head past the middle of their growth; until then they
            // sprout loose leaves like the roots do.
            if (look.shape == Look::Leafy && t > 0.5) {
                p.lump(8, GROUND - h * 0.45, 2 + 3.5 * t, h * 0.55, 0.15, 3, p("leaf"), leafc, p("grass_light"));
                if (ripe) p.ball(8, GROUND - h * 0.55, 2.5, 2, fruit);
                break;
            }
            // The leaves alternate sides and spread wider with i. There are 2 at first and 5 at t
            // 1, where dir runs from -0.6 to -1.4 on the left and from 0.8 to 1.2 on the right.
            for (int i = 0; i < 2 + static_cast<int>(t * 3); ++i) {
                const double dir = i % 2 ? 1 : -1;
                leaf(p, 8, GROUND - 1, dir * (0.6 + 0.2 * i), 2 + h * 0.5, i % 2 ? leafc : stem);
            }
            // Painted after the leaves so that the crop covers their feet.
            if (ripe && look.shape == Look::Root) p.ball(8, GROUND - 0.5, 2.6, 2, fruit);
            break;
        case Look::Grain: {
            // Single stalks fanning out of one tuft, each with its ear, and two blades at the foot.
            const Rgba stalk = ripe ? p("wood_light") : leafc;
            p.line(8, GROUND, 4, GROUND - 3, stem);
            p.line(8, GROUND, 12, GROUND - 4, stem);
            constexpr double TOPS[] = {4, 6, 8, 10, 12};
            for (int i = 0; i < 5; ++i) {
                // Every second stalk is 1.5 pixels shorter, so the ears do not form a straight
                // line. For ripe wheat, 12 high, the tops are at 17 and 18.5.
                const double top = GROUND - h + (i % 2 ? 1.5 : 0);
                p.line(7.5 + i * 0.25, GROUND, TOPS[i], top + 2, stalk);
                if (t > 0.6) p.ellipse(TOPS[i], top, 0.9, 2.2, ripe ? fruit : p("grass_pale"));
            }
            break;
        }
        case Look::Vine:
        case Look::Stalk:
        case Look::Star: {
            p.line(8, GROUND, 8, GROUND - h, stem, look.shape == Look::Stalk ? 1.6 : 1.0);
            // Leaves get more numerous with height and stay below the tip. A tomato of 20 has 5
            // steps of about 3.6 pixels, from y 27 up to about 12.5, with its tip at 9.
            const int pairs = static_cast<int>(1 + h / 5);
            for (int i = 0; i < pairs; ++i) {
                const double y = GROUND - 2 - i * (h / (pairs + 0.5));
                leaf(p, 8, y, i % 2 ? 1 : -1, look.shape == Look::Stalk ? 4.5 : 3.5, leafc);
                // Stalks carry single leaves on alternating sides; vines and star plants get a
                // second one opposite, a little higher.
                if (look.shape != Look::Stalk) leaf(p, 8, y - 1.5, i % 2 ? -1 : 1, 3, stem);
            }
            if (look.shape == Look::Star && t > 0.4) p.lump(8, GROUND - h + 3, 5, 4, 0.2, 5, p("leaf_dark"), leafc, p("grass"));
            if (!ripe) break;
            // Vines hang their fruit; corn and sunflower get their heads from the caller.
            if (look.shape == Look::Vine) {
                // Each spot is an x and a fraction of the height, so the fruit keeps its place on
                // the vine if look.height changes.
                const double spots[3][2] = {{5, 0.45}, {11, 0.6}, {7, 0.8}};
                for (const auto& s : spots) p.ball(s[0], GROUND - h * s[1], 2.2, 2.2, fruit);
            } else if (look.shape == Look::Star) {
                for (int i = 0; i < 3; ++i) p.ball(5 + i * 3, GROUND - h + 2 + (i % 2) * 3, 1.6, 1.6, fruit);
            }
            break;
        }
        case Look::Flower:
            p.line(8, GROUND, 8, GROUND - h, stem);
            leaf(p, 8, GROUND - 2, -1, 3, leafc);
            leaf(p, 8, GROUND - 3, 1, 3, leafc);
            // The bud appears past half growth and becomes the larger, coloured bloom in the last
            // stage.
            if (t > 0.5) p.ball(8, GROUND - h, ripe ? 2.8 : 1.5, ripe ? 2.6 : 2, ripe ? fruit : p("grass_light"));
            if (ripe) p.ellipse(8, GROUND - h, 1, 1, p("yellow_pale"));
            break;
        case Look::Melon:
            for (int i = 0; i < 3 + static_cast<int>(t * 2); ++i)
                p.lump(3 + i * 2.5, GROUND - 1 - (i % 2) * 1.5, 2.2, 1.6, 0.1, i, p("leaf"), leafc, p("grass"));
            if (t > 0.5) {
                // The unripe fruit swells with t, for example to 2.25 at t 0.75, and jumps to 4.5
                // when ripe. Its centre lies r * 0.8 above the ground, matching its vertical
                // radius, so it rests on the soil at each size.
                const double r = ripe ? 4.5 : 1.5 + 3 * (t - 0.5);
                p.ball(8, GROUND - r * 0.8, r, r * 0.8, fruit);
                // The green fruit colour marks the watermelon, which gets dark stripes at x 5, 8
                // and 11. The std::string makes this compare the text and not two pointers.
                if (look.fruit == std::string("grass") && ripe)
                    for (int x = 5; x < 12; x += 3) p.line(x, GROUND - 6, x, GROUND - 1, p("leaf_dark"));
            }
            break;
    }
}

}  // namespace

// out is replaced before anything is checked, so after a false result it holds a blank or partly
// painted sheet.
bool PlantPainter::paint(const Value& items, const Value& plants, Sheet& out) const {
    out = Sheet::blank("plants.png", TILE, TILE, COLUMNS, ROWS);
    out.anchored(TILE / 2, TILE / 2);
    if (!plants.is_object()) {
        Log::error("art: the plants table is not an object");
        return false;
    }
    for (const auto& [id, record] : plants.items()) {
        if (!record.is_object()) continue;
        const int fx = static_cast<int>(record.value("frame_x", 0.0)), fy = static_cast<int>(record.value("frame_y", 0.0));
        const int stages = static_cast<int>(record.value("stages", 1.0));
        // A null top_frame_x counts as absent, which makes the plant one tile high.
        const bool tall = record.contains("top_frame_x") && !record["top_frame_x"].is_null();
        const int tx = tall ? static_cast<int>(record["top_frame_x"].get<double>()) : 0;
        const int ty = tall ? static_cast<int>(record.value("top_frame_y", 0.0)) : 0;
        // Stages lie side by side to the right of the first frame, so the whole run has to fit in
        // one row of the sheet.
        if (fx < 0 || fy < 0 || fy >= ROWS || fx + stages > COLUMNS || (tall && (ty < 0 || ty >= ROWS || tx + stages > COLUMNS))) {
            Log::error("art: the plant '" + id + "' has frames outside the plants sheet");
            return false;
        }
        const std::string produce = record.value("produce", "");
        // An item that is not in the table leaves the key empty, and look_of falls back to its
        // default plant.
        std::string key = items.contains(produce) ? items[produce].value("name", "") : "";
        const Look look = look_of(key);
        for (int s = 0; s < stages; ++s) {
            Image picture(TILE, 2 * TILE);
            Painter p(picture, palette_);
            // Four stages give t 0, 1/3, 2/3 and 1. A single stage counts as ripe, which also
            // avoids dividing by zero.
            const double t = stages > 1 ? s / double(stages - 1) : 1.0;
            paint_plant(p, look, t, s == stages - 1);
            if (s == stages - 1 && look.shape == Look::Stalk) {
                // Uses the full height because this is the last stage, where t is 1; for 26 pixels
                // the tip is at y 3.
                const double top = GROUND - look.height;
                if (has(key, "SUNFLOWER")) {
                    // Eight petals, an eighth of a turn apart (0.785 radians), with the dark
                    // centre painted over their inner ends.
                    for (int i = 0; i < 8; ++i)
                        p.ball(8 + std::cos(i * 0.785) * 3.4, top + std::sin(i * 0.785) * 3.2, 1.8, 1.8, p("yellow"));
                    p.ball(8, top, 2.3, 2.3, p("bark"));
                } else {
                    p.ellipse(10, top + 8, 2, 4, p("yellow"));
                    p.line(9, top + 11, 11, top + 4, p("apricot"));
                    // The husk goes on last and covers part of the cob.
                    p.polygon({{8, top + 12}, {11.5, top + 3}, {10.5, top + 12}}, p("grass_light"));
                }
            }
            // Finished as one picture before it is cut, so both tiles come from the same result.
            p.finish(TILE, 2 * TILE);
            // The bottom half holds the ground and goes to the plant's main frame. Without top
            // frames, whatever was painted above y 16 is dropped, so a plant higher than 13 pixels
            // needs them.
            out.paste(fy * COLUMNS + fx + s, picture.crop(0, TILE, TILE, TILE));
            if (tall) out.paste(ty * COLUMNS + tx + s, picture.crop(0, 0, TILE, TILE));
        }
    }
    return true;
}

}  // namespace qm::art
