#include "tools/art/TerrainPainter.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "tools/art/AutotileLayout.h"
#include "tools/art/Hash.h"

namespace qm::art {

namespace {

constexpr int TILE = 16;
constexpr int WINDOW = 3 * TILE;  // the tile and its eight neighbours
constexpr double FAR = 1000.0;

// Depth of every pixel of the 3 x 3 window below the tile's open side: the distance from the
// nearest cell that does not hold the tile, with outer corners rounded by `radius`.
class DepthField {
public:
    DepthField(int mask, double radius) {
        using L = AutotileLayout;
        const std::array<std::array<int, 3>, 3> bits = {{{L::NW, L::N, L::NE}, {L::W, 0, L::E}, {L::SW, L::S, L::SE}}};
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c) filled_[r][c] = bits[r][c] == 0 || (mask & bits[r][c]) != 0;
        std::vector<double> open(WINDOW * WINDOW);
        for (int y = 0; y < WINDOW; ++y)
            for (int x = 0; x < WINDOW; ++x) open[y * WINDOW + x] = distance_to_open(x + 0.5, y + 0.5);
        const int reach = static_cast<int>(std::ceil(radius)) + 1;
        depth_.assign(WINDOW * WINDOW, 0.0);
        for (int y = 0; y < WINDOW; ++y)
            for (int x = 0; x < WINDOW; ++x) {
                const double d = open[y * WINDOW + x];
                if (d >= radius) {
                    depth_[y * WINDOW + x] = d;
                    continue;
                }
                // Distance to the core (the points at least `radius` inside), sampled.
                double best = FAR;
                for (int j = std::max(0, y - reach); j <= std::min(WINDOW - 1, y + reach); ++j)
                    for (int i = std::max(0, x - reach); i <= std::min(WINDOW - 1, x + reach); ++i)
                        if (open[j * WINDOW + i] >= radius)
                            best = std::min(best, std::hypot(double(i - x), double(j - y)));
                // Where the land is too narrow to hold a core (a lone cell, a one-cell strip)
                // there is nothing to round: the plain distance keeps it land.
                depth_[y * WINDOW + x] = best >= FAR ? d : radius - best;
            }
    }

    // Depth at a pixel of the centre tile (may reach into the neighbours).
    double at(int x, int y) const {
        const int wx = std::clamp(x + TILE, 0, WINDOW - 1);
        const int wy = std::clamp(y + TILE, 0, WINDOW - 1);
        return depth_[wy * WINDOW + wx];
    }

private:
    double distance_to_open(double px, double py) const {
        double best = FAR;
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c) {
                if (filled_[r][c]) continue;
                const double x0 = c * TILE, x1 = x0 + TILE, y0 = r * TILE, y1 = y0 + TILE;
                const double dx = std::max({x0 - px, 0.0, px - x1});
                const double dy = std::max({y0 - py, 0.0, py - y1});
                best = std::min(best, std::hypot(dx, dy));
            }
        return best;
    }

    bool filled_[3][3] = {};
    std::vector<double> depth_;
};

}  // namespace

// Tufts of the ground's top: a light "v" with a dark foot, and a few dark dots, kept off the
// tile's border so they never break at a seam.
std::vector<TerrainPainter::Detail> TerrainPainter::details(int variant) const {
    std::vector<Detail> out(TILE * TILE, Detail::None);
    const int seed = style_.speckle_seed * 131 + variant;
    const int tufts = 3 + static_cast<int>(hash3(variant, 0, seed) % 3);
    for (int t = 0; t < tufts; ++t) {
        const int x = 1 + static_cast<int>(hash3(t, 1, seed) % 12);
        const int y = 1 + static_cast<int>(hash3(t, 2, seed) % 12);
        if (style_.pebbles) {
            // A pebble: lit on top, its shadow below.
            out[static_cast<size_t>(y * TILE + x)] = Detail::Light;
            out[static_cast<size_t>(y * TILE + x + 1)] = Detail::Light;
            out[static_cast<size_t>((y + 1) * TILE + x)] = Detail::Dark;
            out[static_cast<size_t>((y + 1) * TILE + x + 1)] = Detail::Dark;
            continue;
        }
        out[static_cast<size_t>(y * TILE + x)] = Detail::Light;
        out[static_cast<size_t>(y * TILE + x + 2)] = Detail::Light;
        out[static_cast<size_t>((y + 1) * TILE + x + 1)] = Detail::Light;
        out[static_cast<size_t>((y + 2) * TILE + x + 1)] = Detail::Dark;
    }
    for (int t = 0; t < 4; ++t) {
        const int x = 1 + static_cast<int>(hash3(t, 3, seed) % 14);
        const int y = 1 + static_cast<int>(hash3(t, 4, seed) % 14);
        if (out[static_cast<size_t>(y * TILE + x)] == Detail::None) out[static_cast<size_t>(y * TILE + x)] = Detail::Dark;
    }
    return out;
}

double TerrainPainter::narrow_weight(int mask, int x, int y) {
    using L = AutotileLayout;
    const auto open = [mask](int side) { return (mask & side) == 0; };
    if ((open(L::N) && open(L::S)) || (open(L::E) && open(L::W))) return 1.0;
    // A side joins one-cell-wide land when neither corner beside it is set; the tile across
    // that side sees the same two corners, so both sides of the seam agree.
    double weight = 0.0;
    const auto joint = [&](int side, int corner_a, int corner_b, double distance) {
        if (!open(side) && open(corner_a) && open(corner_b))
            weight = std::max(weight, std::clamp(1.0 - distance / (TILE / 2.0), 0.0, 1.0));
    };
    joint(L::W, L::NW, L::SW, x + 0.5);
    joint(L::E, L::NE, L::SE, TILE - (x + 0.5));
    joint(L::N, L::NW, L::NE, y + 0.5);
    joint(L::S, L::SW, L::SE, TILE - (y + 0.5));
    return weight;
}

Image TerrainPainter::paint_tile(int mask, int variant) const {
    const Style& s = style_;
    const DepthField field(mask, s.roundness);
    const auto detail = details(variant);
    Image tile(TILE, TILE);
    auto color = [&](const std::string& name) { return palette_[name]; };
    for (int y = 0; y < TILE; ++y) {
        for (int x = 0; x < TILE; ++x) {
            const double scale = 1.0 + (s.narrow_scale - 1.0) * narrow_weight(mask, x, y);
            const double open_edge = s.open_edge * scale;
            const double foam_edge = s.foam_edge * scale;
            const double rim_edge = s.rim_edge * scale;
            const int cliff = static_cast<int>(std::lround(s.cliff_height * scale));
            const double d = field.at(x, y);
            const double below = cliff > 0 ? field.at(x, y + cliff) : d;
            const double top = std::min(d, below);
            const bool south = below < d - 0.01;
            const uint32_t h = hash3(x, y, s.speckle_seed * 131 + variant);
            if (d < open_edge) continue;
            if (d < foam_edge) {
                // Foam lies in a broken line along the water.
                const bool gap = !s.foam_light.empty() && (h % 7 == 0);
                if (!s.foam.empty() && !gap)
                    tile.set(x, y, color(d < (open_edge + foam_edge) / 2 || s.foam_light.empty() ? s.foam : s.foam_light));
                continue;
            }
            if (top < foam_edge + 0.6 && south) {
                // The front face of a cliff, light at its lip and dark at its foot.
                const double down = (foam_edge + 0.6) - top;
                const std::string& name = down < 1.0 ? s.cliff_light : (d < foam_edge + 1.0 ? s.cliff_dark : s.cliff);
                tile.set(x, y, color(name));
                continue;
            }
            if (top < rim_edge) {
                if (south && !s.lip.empty()) {
                    tile.set(x, y, color(s.lip));
                } else {
                    const bool light = !s.rim_light.empty() && top > (foam_edge + rim_edge) / 2;
                    tile.set(x, y, color(light ? s.rim_light : s.rim));
                }
                continue;
            }
            std::string name = s.top;
            if (top < rim_edge + 1.0 && !s.top_edge.empty()) name = s.top_edge;
            if (s.furrows > 0) {
                // Furrows broken into clods, each row shifted, so the field reads as dug
                // earth rather than boards.
                const int row = y % s.furrows;
                const int band = y / s.furrows;
                const bool gap = (x + band * 3) % 6 == 5;
                if (row == s.furrows - 1 && !gap) name = s.furrow;
                else if (row == 0 && !s.ridge.empty() && (x + band * 3) % 6 < 3) name = s.ridge;
                if (h % 13 == 0 && !s.top_light.empty()) name = s.top_light;
            } else {
                switch (detail[static_cast<size_t>(y * TILE + x)]) {
                    case Detail::Light: name = s.top_light; break;
                    case Detail::Dark: name = s.top_dark; break;
                    case Detail::None: break;
                }
                if (name.empty()) name = s.top;
            }
            tile.set(x, y, color(name));
        }
    }
    return tile;
}

Image TerrainPainter::paint_blob(int alternates) const {
    const int extra_rows = alternates > 0 ? 1 : 0;
    Image out(AutotileLayout::BLOB_COLUMNS * TILE, (AutotileLayout::BLOB_ROWS + extra_rows) * TILE);
    for (const int m : AutotileLayout::blob_masks()) {
        if (m < 0) continue;
        const auto [c, r] = AutotileLayout::blob_cell(m);
        out.blit(paint_tile(m, 0), c * TILE, r * TILE);
    }
    for (int a = 0; a < alternates; ++a) out.blit(paint_tile(255, a + 1), a * TILE, AutotileLayout::BLOB_ROWS * TILE);
    return out;
}

}  // namespace qm::art
