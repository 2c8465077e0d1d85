/*
 * Draws ground tiles, water, transition masks, light glows and clouds from formulas and named
 * palette colours, and returns them as Sheet values. For land, soil and paths a style is filled in
 * first, TerrainPainter paints the tiles from it, and tile_sheet joins the image to its
 * descriptor. Masks start as raw numbers that mask_image turns into greys, while glows and clouds
 * are computed pixel by pixel. The paint methods share only the palette reference, so the palette
 * must outlive this object, and they can be called in any order.
 */
#include "tools/art/ProceduralArt.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/art/Hash.h"
#include "tools/art/TerrainPainter.h"
#include "tools/art/TileSetDescriptor.h"

namespace qm::art {

namespace {

constexpr int TILE = 16;
// paint_water moves its crests by a literal 4 pixels a frame, and 4 frames x 4 pixels is one
// 16-pixel tile. Changing this count or TILE alone would make the loop jump.
constexpr int WATER_FRAMES = 4;
constexpr int WATER_FPS = 3;
constexpr int LAND_ALTERNATES = 8;
// The transition masks are stretched over the screen; this keeps their edges crisp enough.
constexpr int MASK_WIDTH = 640;
constexpr int MASK_HEIGHT = 360;
constexpr int CLOUD_COUNT = 13;

// Gives a land its own top colours and speckle seed over a shared sandy shore and soil cliff. The
// lip takes the light colour too. Callers that want another shore overwrite fields on the returned
// copy.
TerrainPainter::Style land_style(const std::string& top, const std::string& light, const std::string& dark,
                                 const std::string& edge, int seed) {
    TerrainPainter::Style s;
    s.roundness = 8.0;
    s.open_edge = 2.4;
    s.foam_edge = 3.6;
    s.rim_edge = 6.0;
    s.cliff_height = 5;
    s.narrow_scale = 0.55;
    s.foam = "foam";
    s.foam_light = "foam_teal";
    s.rim = "sand";
    s.rim_light = "sand_light";
    s.lip = light;
    s.cliff_light = "soil";
    s.cliff = "soil_dark";
    s.cliff_dark = "bark_dark";
    s.top = top;
    s.top_light = light;
    s.top_dark = dark;
    s.top_edge = edge;
    s.speckle_seed = seed;
    return s;
}

TerrainPainter::Style soil_style(bool wet) {
    TerrainPainter::Style s;
    s.roundness = 4.0;
    // The open and foam limits are equal, so there is no width between them, and no foam colours
    // are set for soil.
    s.open_edge = 0.6;
    s.foam_edge = 0.6;
    s.rim_edge = 1.7;
    // Wet earth is a clear step darker, with a cool cast in its furrows.
    s.rim = wet ? "shade" : "soil_dark";
    s.top = wet ? "bark_dark" : "soil";
    s.top_edge = "";
    s.top_light = wet ? "soil_dark" : "wood";
    s.furrows = 4;
    s.furrow = wet ? "shade" : "soil_dark";
    s.ridge = wet ? "soil_dark" : "bark";
    s.speckle_seed = wet ? 7 : 5;
    return s;
}

// The grid comes from the picture's size: a 64 x 16 water strip gives 4 columns and 1 row. A
// remainder smaller than a tile would be dropped by the integer division.
Sheet tile_sheet(const std::string& path, Image image, std::string descriptor) {
    Sheet sheet;
    sheet.path = path;
    sheet.frame_width = TILE;
    sheet.frame_height = TILE;
    sheet.columns = image.width() / TILE;
    sheet.rows = image.height() / TILE;
    // The image is moved only after its width and height have been read above.
    sheet.image = std::move(image);
    sheet.descriptor = std::move(descriptor);
    return sheet;
}

// Scales raw values to 0..1 so a mask is fully covered at the end of its transition.
Image mask_image(const std::vector<double>& raw) {
    // raw must hold MASK_WIDTH x MASK_HEIGHT values, row by row. The masks may use any range,
    // since just the order and spacing of their values survive this scaling.
    const auto [lo, hi] = std::minmax_element(raw.begin(), raw.end());
    // The floor of 1e-9 keeps a flat mask from dividing by zero; it comes out black.
    const double span = std::max(1e-9, *hi - *lo);
    Image image(MASK_WIDTH, MASK_HEIGHT);
    for (int y = 0; y < MASK_HEIGHT; ++y)
        for (int x = 0; x < MASK_WIDTH; ++x) {
            const double v = (raw[static_cast<size_t>(y * MASK_WIDTH + x)] - *lo) / span;
            const auto g = static_cast<uint8_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255.0));
            image.set(x, y, {g, g, g, 255});
        }
    return image;
}

}  // namespace

std::vector<Sheet> ProceduralArt::paint_all() const {
    std::vector<Sheet> out = paint_ground();
    // The temporary vector lives for the whole loop, so its sheets can be moved out instead of
    // copying their images.
    for (auto& s : paint_masks()) out.push_back(std::move(s));
    for (auto& s : paint_lights()) out.push_back(std::move(s));
    for (auto& s : paint_clouds()) out.push_back(std::move(s));
    return out;
}

std::vector<Sheet> ProceduralArt::paint_ground() const {
    std::vector<Sheet> out;
    struct Land {
        const char* path;
        TerrainPainter::Style style;
    };
    // The shared rim colour is "sand", the same as this land's top, so the shore and cliff are
    // recoloured to stay distinct.
    auto sand_land = land_style("sand", "sand_light", "wood_light", "sand", 3);
    sand_land.rim = "sand_light";
    sand_land.rim_light = "cream";
    sand_land.lip = "sand_light";
    sand_land.cliff_light = "wood_light";
    sand_land.cliff = "wood";
    sand_land.cliff_dark = "bark";
    auto stone_land = land_style("stone", "stone_light", "stone_dark", "stone", 4);
    stone_land.lip = "stone_light";
    stone_land.pebbles = true;
    stone_land.cliff_light = "stone_dark";
    stone_land.cliff = "shade";
    stone_land.cliff_dark = "outline";
    const Land lands[] = {
        {"tileset_land.png", land_style("grass", "grass_light", "leaf", "grass", 1)},
        {"tileset_land_dark.png", land_style("leaf", "grass", "leaf_dark", "leaf", 2)},
        {"tileset_land_sand.png", sand_land},
        {"tileset_land_stone.png", stone_land},
    };
    for (const auto& land : lands) {
        const TerrainPainter painter(palette_, land.style);
        // The painter and the descriptor get the same path and the same count of alternates; the
        // two must agree, or the descriptor would describe a different picture.
        out.push_back(tile_sheet(land.path, painter.paint_blob(LAND_ALTERNATES),
                                 TileSetDescriptor::blob47(land.path, LAND_ALTERNATES)));
    }
    // Both water sheets have identical pixels and differ just in path and descriptor.
    out.push_back(paint_water("tileset_water.png"));
    out.push_back(paint_water("tileset_water_behind.png"));
    {
        const TerrainPainter soil(palette_, soil_style(false));
        // A JSON fragment passed on for the dry soil's descriptor; the watered sheet goes without
        // it.
        const std::string hidden =
            "    \"1\": { \"region\": [1, 1], \"hidden\": true }";
        out.push_back(tile_sheet("tileset_sand.png", soil.paint_blob(0),
                                 TileSetDescriptor::blob47("tileset_sand.png", 0, hidden)));
        const TerrainPainter wet(palette_, soil_style(true));
        out.push_back(tile_sheet("tileset_sand_watered.png", wet.paint_blob(0),
                                 TileSetDescriptor::blob47("tileset_sand_watered.png", 0)));
    }
    // The placed paths: planks with dark seams, and flagstones.
    {
        // Paths start from the dry soil style, so they keep its edge limits and change colours,
        // furrows and seed.
        TerrainPainter::Style planks = soil_style(false);
        planks.rim = "bark";
        planks.top = "wood";
        planks.top_light = "wood_light";
        planks.furrows = 4;
        planks.furrow = "bark";
        planks.ridge = "wood_light";
        planks.speckle_seed = 11;
        out.push_back(tile_sheet("tileset_wooden_path.png", TerrainPainter(palette_, planks).paint_blob(0),
                                 TileSetDescriptor::blob47("tileset_wooden_path.png", 0)));
        TerrainPainter::Style flags = soil_style(false);
        flags.rim = "stone_dark";
        flags.top = "stone";
        flags.top_light = "stone_light";
        flags.furrows = 0;
        flags.pebbles = true;
        flags.speckle_seed = 13;
        out.push_back(tile_sheet("tileset_stone_path.png", TerrainPainter(palette_, flags).paint_blob(0),
                                 TileSetDescriptor::blob47("tileset_stone_path.png", 0)));
    }
    return out;
}

Sheet ProceduralArt::paint_water(const char* path) const {
    // Deep water with a few wave crests that drift a quarter tile a frame, so the four frames
    // loop and every tile matches its neighbours.
    Image image(TILE * WATER_FRAMES, TILE);
    const Rgba base = palette_["water"];
    const Rgba deep = palette_["water_deep"];
    const Rgba crest = palette_["water_shallow"];
    const Rgba sparkle = palette_["foam_teal"];
    struct Crest {
        int x, y, length;
    };
    const Crest crests[] = {{2, 2, 3}, {10, 5, 2}, {5, 9, 3}, {13, 12, 2}, {0, 14, 2}};
    for (int f = 0; f < WATER_FRAMES; ++f) {
        for (int y = 0; y < TILE; ++y)
            for (int x = 0; x < TILE; ++x) {
                const double t = f / double(WATER_FRAMES);
                // Both sines complete whole cycles over 16 pixels across and down, so neighbouring
                // tiles join. As t grows the first drifts left and the second right, and t steps
                // by a quarter, so frame 4 would equal frame 0. The sum lies between -2 and 2, and
                // deep water appears where both are near their lowest: in frame 0, x = 12, y = 0
                // gives -1 + -1 = -2.
                const double wave = std::sin((x / double(TILE) + t) * 2 * std::numbers::pi) +
                                    std::sin(((y * 2 + x) / double(TILE) - t) * 2 * std::numbers::pi);
                image.set(f * TILE + x, y, wave < -1.5 ? deep : base);
            }
        for (const auto& c : crests) {
            for (int i = 0; i < c.length; ++i) {
                // Wrapping stays inside the frame's own tile: the crest starting at 13 begins at
                // (13 + 4) % 16 = 1 in frame 1.
                const int x = (c.x + i + f * 4) % TILE;
                image.set(f * TILE + x, c.y, crest);
                // A dark trough under each crest gives the wave its roll.
                image.set(f * TILE + (x + 1) % TILE, (c.y + 1) % TILE, deep);
            }
        }
        // A single glint on row 1, clear of the crests, visits x = 7, 11, 15 and 3 and changes
        // colour every other frame.
        image.set(f * TILE + (7 + f * 4) % TILE, 1, f % 2 ? sparkle : crest);
    }
    return tile_sheet(path, std::move(image), TileSetDescriptor::animated(path, WATER_FRAMES, WATER_FPS));
}

std::vector<Sheet> ProceduralArt::paint_masks() const {
    const double w = MASK_WIDTH, h = MASK_HEIGHT;
    const double pi = std::numbers::pi;
    // Samples value(u, v) at each pixel, with u and v running from 0 to just under 1, right and
    // down. Lower results become darker greys.
    auto make = [&](const char* name, auto value) {
        std::vector<double> raw(static_cast<size_t>(MASK_WIDTH * MASK_HEIGHT));
        for (int y = 0; y < MASK_HEIGHT; ++y)
            for (int x = 0; x < MASK_WIDTH; ++x) raw[static_cast<size_t>(y * MASK_WIDTH + x)] = value(x / w, y / h);
        Sheet s;
        s.path = std::string("transitions/") + name;
        s.image = mask_image(raw);
        s.frame_width = MASK_WIDTH;
        s.frame_height = MASK_HEIGHT;
        s.kind = Sheet::Kind::Data;
        return s;
    };
    const double aspect = w / h;
    std::vector<Sheet> out;
    out.push_back(make("slide.png", [](double u, double) { return u; }));
    out.push_back(make("swirl.png", [&](double u, double v) {
        // Scaling by the aspect ratio keeps circles round on a wide picture. r is 0 in the middle
        // and 1 at the corners, and a is the angle as a fraction of a turn.
        const double dx = (u - 0.5) * aspect, dy = v - 0.5;
        const double r = std::hypot(dx, dy) / std::hypot(aspect / 2, 0.5);
        const double a = (std::atan2(dy, dx) + pi) / (2 * pi);
        // The wrap at 1.0 makes the arm's sharp edge, and the r term pushes the whole pattern
        // outwards.
        return std::fmod(a + r * 0.9, 1.0) * 0.55 + r * 0.45;
    }));
    out.push_back(make("enclosing-triangles.png", [&](double u, double v) {
        // Teeth close in from the top and the bottom until they meet in the middle.
        const double teeth = 9.0;
        // A triangle wave from 1 to 0 and back, nine times across. It delays the edge by up to
        // 0.35.
        const double tri = std::abs(std::fmod(u * teeth, 1.0) - 0.5) * 2.0;
        const double edge = std::min(v, 1.0 - v) * 2.0;
        return edge + tri * 0.35;
    }));
    out.push_back(make("gooey.png", [&](double u, double v) {
        // Drips run down from the top at different speeds.
        const double drip = 0.18 * std::sin(u * 2 * pi * 3.0 + 1.3) + 0.12 * std::sin(u * 2 * pi * 7.0) +
                            0.07 * std::sin(u * 2 * pi * 13.0 + 0.4);
        const double blob = 0.05 * std::cos(u * 2 * pi * 23.0);
        // Subtracting makes the value lower where a drip is long, so that column leads. It can
        // fall below 0, about -0.25 at the top left, which mask_image shifts back into range.
        return v - drip - blob;
    }));
    out.push_back(make("water-fill.jpeg", [&](double u, double v) {
        return (1.0 - v) + 0.04 * std::sin(u * 2 * pi * 4.0) + 0.02 * std::sin(u * 2 * pi * 11.0 + 2.0);
    }));
    out.push_back(make("wipe-zig-zag.png", [&](double u, double v) {
        const double zig = std::abs(std::fmod(v * 6.0, 1.0) - 0.5) * 2.0;
        // The zigzag moves the front by up to 0.15 / 0.85, about 18% of the width.
        return u * 0.85 + zig * 0.15;
    }));
    out.push_back(make("fast-spiral.jpeg", [&](double u, double v) {
        const double dx = (u - 0.5) * aspect, dy = v - 0.5;
        const double r = std::hypot(dx, dy) / std::hypot(aspect / 2, 0.5);
        const double a = (std::atan2(dy, dx) + pi) / (2 * pi);
        const double turns = 3.0;
        // The floor counts windings and a gives the place along one: r = 0.5, a = 0.25 gives
        // floor(2.25) + 0.25 = 2.25. When a wraps from 1 to 0 the floor rises by 1, so there is no
        // seam.
        return std::floor(r * turns - a + 1.0) + a;  // one arm wound three times, from the middle out
    }));
    return out;
}

std::vector<Sheet> ProceduralArt::paint_lights() const {
    std::vector<Sheet> out;
    // A white glow whose opacity falls off from the middle; lamps tint and scale it.
    auto glow = [&](const char* path, int size, int bands) {
        Sheet s;
        s.path = path;
        s.image = Image(size, size);
        s.frame_width = size;
        s.frame_height = size;
        s.kind = Sheet::Kind::Data;
        const double c = size / 2.0;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                // Measuring from pixel centres keeps the glow symmetric. r passes 1 in the
                // corners, where the clamp leaves them clear.
                const double r = std::hypot(x + 0.5 - c, y + 0.5 - c) / c;
                double a = std::clamp(1.0 - r, 0.0, 1.0);
                a = a * a * (3 - 2 * a);
                // Rounding up makes hard rings: with 5 bands, 0.5 becomes 0.6, alpha 153. Zero
                // stays zero, so the outside remains clear.
                if (bands > 0) a = std::ceil(a * bands) / bands;
                s.image.set(x, y, {255, 255, 255, static_cast<uint8_t>(std::lround(a * 255))});
            }
        return s;
    };
    out.push_back(glow("lights/light_soft.png", 128, 0));
    out.push_back(glow("lights/light_lantern.png", 128, 5));
    return out;
}

std::vector<Sheet> ProceduralArt::paint_clouds() const {
    // Puffy clouds of overlapping discs, sunlit above and grey-blue beneath.
    std::vector<Sheet> out;
    const Rgba light = palette_["cream"];
    const Rgba mid = palette_["stone_light"];
    const Rgba shade = palette_["blue_light"];
    for (int n = 0; n < CLOUD_COUNT; ++n) {
        // Between 3 and 7 puffs, so the division by puffs - 1 below is never by zero.
        const int puffs = 3 + n % 5;
        const double width = 40 + 100 * hash_unit(n, 1, 5);
        struct Disc {
            double x, y, r;
        };
        std::vector<Disc> discs;
        for (int p = 0; p < puffs; ++p) {
            const double t = p / double(puffs - 1);
            // The sine stays positive, about 0.34 at the left end and 0.27 at the right with its
            // peak near the middle, so middle puffs can grow largest.
            const double r = 10 + 18 * hash_unit(n, p, 9) * std::sin(t * std::numbers::pi * 0.8 + 0.35);
            discs.push_back({16 + 18 + t * width, 58 - r * 0.5 + 6 * hash_unit(n, p, 3), r});
        }
        Sheet s;
        s.path = "clouds/cloud" + std::to_string(n + 1) + ".png";
        // Disc centres run from x = 34 to 34 + width, so 68 leaves a 34-pixel margin on both sides
        // for their radii.
        s.frame_width = static_cast<int>(width) + 68;
        s.frame_height = 80;
        s.kind = Sheet::Kind::Soft;
        s.image = Image(s.frame_width, s.frame_height);
        const double flat = 66;  // clouds sit on a flat underside
        for (int y = 0; y < s.frame_height; ++y)
            for (int x = 0; x < s.frame_width; ++x) {
                double inside = -1e9;
                double lit = -1e9;
                for (const auto& d : discs) {
                    // The distance inside the nearest rim, negative outside; taking the maximum
                    // merges the discs into one shape.
                    inside = std::max(inside, d.r - std::hypot(x - d.x, y - d.y));
                    // The same discs moved 3 left and 5 up, so pixels deep inside them face the
                    // light.
                    lit = std::max(lit, d.r - std::hypot(x - d.x + 3, y - d.y + 5));
                }
                // Cuts the shape off below y = 66, the last row drawn.
                inside = std::min(inside, flat - y);
                if (inside < 0) continue;
                // For a lone disc of radius 12 at (50, 52), pixel (50, 42) has lit = 12 - 5.8 =
                // 6.2 and is light; (50, 63) has 12 - 16.3 = -4.3 and is shade.
                Rgba c = lit > 2 ? light : (lit > -2 && y < flat - 4 ? mid : shade);
                // The outermost pixel is half see-through, for a soft rim.
                c.a = inside < 1.2 ? 150 : 255;
                s.image.set(x, y, c);
            }
        out.push_back(std::move(s));
    }
    return out;
}

}  // namespace qm::art
