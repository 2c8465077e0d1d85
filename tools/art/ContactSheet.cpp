/*
 * Works in two passes, because the height of the picture is known only once everything has been
 * placed. The first pass makes a shrunk, cut or enlarged copy of each sheet and sets the copies in
 * rows from left to right; the second paints the checker, the copy and the label at each stored
 * place.
 */
#include "tools/art/ContactSheet.h"

#include <algorithm>

#include "tools/art/TinyFont.h"

namespace qm::art {

namespace {

constexpr int WIDTH = 1600;
constexpr int GAP = 10;
constexpr int LABEL = 9;
// Sheets smaller than this (on their longer side) are shown twice as large.
constexpr int ENLARGE_BELOW = 200;
// Transition masks are shown this much smaller; they are big and plain.
constexpr int MASK_SHRINK = 4;
// Sheets taller than this are shown in strips, STRIP_GAP apart.
constexpr int TALL = 420;
constexpr int STRIP_GAP = 6;

// The longer side decides: 199 pixels is doubled, 200 is not.
int factor_of(const Sheet& s) {
    return std::max(s.image.width(), s.image.height()) < ENLARGE_BELOW ? 2 : 1;
}

}  // namespace

Image ContactSheet::paint() const {
    struct Place {
        const Sheet* sheet;
        Image shown;
        int x, y;
    };
    std::vector<Place> places;
    int x = GAP, y = GAP, row_height = 0;
    for (const auto& sheet : build_.sheets()) {
        Image shown;
        // Takes every fourth pixel without blending, so the small copy holds only colours found in
        // the mask.
        if (sheet.kind == Sheet::Kind::Data && sheet.image.width() > 256) {
            shown = Image(sheet.image.width() / MASK_SHRINK, sheet.image.height() / MASK_SHRINK);
            for (int j = 0; j < shown.height(); ++j)
                for (int i = 0; i < shown.width(); ++i) shown.set(i, j, sheet.image.get(i * MASK_SHRINK, j * MASK_SHRINK));
        } else if (sheet.image.height() > TALL && sheet.frame_height > 0 && sheet.frame_height <= TALL) {
            // Tall sheets (the player) are cut into strips of whole frame rows, side by side.
            const int strip = TALL / sheet.frame_height * sheet.frame_height;
            // Rounded up, so a shorter last strip still gets its column: frames 48 high give
            // strips of 384, and a sheet 960 high needs 3.
            const int strips = (sheet.image.height() + strip - 1) / strip;
            const int w = sheet.image.width();
            shown = Image(strips * (w + STRIP_GAP) - STRIP_GAP, strip);
            for (int i = 0; i < strips; ++i)
                shown.blit(sheet.image, 0, i * strip, w, strip, i * (w + STRIP_GAP), 0);
        } else {
            const int f = factor_of(sheet);
            shown = Image(sheet.image.width() * f, sheet.image.height() * f);
            shown.blit_scaled(sheet.image, 0, 0, f);
        }
        // A label can be wider than its picture; the wider one sets the step to the next sheet.
        const int w = std::max(shown.width(), TinyFont::width(sheet.path));
        // The second test keeps a sheet too wide for the row from leaving an empty row before it.
        if (x + w > WIDTH - GAP && x > GAP) {
            x = GAP;
            y += row_height + GAP;
            row_height = 0;
        }
        places.push_back({&sheet, std::move(shown), x, y});
        x += w + GAP;
        // Read from the stored copy, since `shown` has been moved away by now.
        row_height = std::max(row_height, places.back().shown.height() + LABEL);
    }
    // The last row never wrapped, so its height is still to be added.
    const int height = y + row_height + GAP;
    const Palette& p = build_.palette();
    Image out(WIDTH, height);
    out.fill_rect(0, 0, WIDTH, height, p["shade"]);
    const Rgba check_a = p["stone"], check_b = p["stone_light"];
    for (const auto& place : places) {
        const int w = place.shown.width(), h = place.shown.height();
        for (int j = 0; j < h; ++j)
            for (int i = 0; i < w; ++i)
                out.set(place.x + i, place.y + LABEL + j, ((i / 8 + j / 8) % 2) ? check_a : check_b);
        out.blit(place.shown, place.x, place.y + LABEL);
        TinyFont::draw(out, place.x, place.y + 1, place.sheet->path, p["cream"]);
    }
    return out;
}

}  // namespace qm::art
