/*
 * Builds a cover picture from a mask's greys and paints it over a rectangle. Setting a mask stores
 * its reduced greys once, while the colour, softness and cut-off setters only mark the cover
 * dirty. The pixels are rewritten when the cover is next asked for, so several changes between two
 * draws cost one rebuild.
 */
#include "engine/render/MaskTransition.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/MathUtils.h"
#include "engine/render/Canvas.h"

namespace qm {

namespace {
double smoothstep(double from, double to, double x) {
    // An edge of no width becomes a hard step, which also avoids dividing by zero below.
    if (to <= from) return x < from ? 0.0 : 1.0;
    const double t = math::clamp((x - from) / (to - from), 0.0, 1.0);
    return t * t * (3.0 - 2.0 * t);
}
}  // namespace

// The old mask is dropped before the new one is checked, so a null or empty mask leaves no cover
// and nothing is drawn.
void MaskTransition::set_mask(const std::shared_ptr<Texture>& mask) {
    grey_.clear();
    mask_w_ = mask_h_ = 0;
    cover_.reset();
    dirty_ = true;
    if (!mask || mask->get_width() < 1 || mask->get_height() < 1) return;
    // Sample the mask down to the cover's size once; only the cut-offs change per frame.
    const int w = std::min(mask->get_width(), kMaxCoverWidth);
    // Keeps the mask's proportions: a 960 by 540 mask gives 480 by 270. A very flat mask still
    // gets one row.
    const int h = std::max(1, static_cast<int>(std::lround(static_cast<double>(mask->get_height()) * w / mask->get_width())));
    grey_.resize(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y) {
        const int sy = std::min(mask->get_height() - 1, y * mask->get_height() / h);
        for (int x = 0; x < w; ++x) {
            const int sx = std::min(mask->get_width() - 1, x * mask->get_width() / w);
            grey_[static_cast<size_t>(y) * w + x] = mask->get_pixel(sx, sy).r8();
        }
    }
    mask_w_ = w;
    mask_h_ = h;
    cover_ = Texture::create(w, h);
    // Stretched over the screen, a smooth cover hides its reduced size.
    if (cover_) cover_->set_smooth(true);
}

void MaskTransition::set_masking_color(const Color& c) {
    if (c == color_) return;
    color_ = c;
    dirty_ = true;
}

void MaskTransition::set_smooth_size(double s) {
    if (s == smooth_) return;
    smooth_ = std::max(0.0, s);
    dirty_ = true;
}

void MaskTransition::set_cutoff_one(double c) {
    if (c == cutoff_one_) return;
    cutoff_one_ = c;
    dirty_ = true;
}

void MaskTransition::set_cutoff_two(double c) {
    if (c == cutoff_two_) return;
    cutoff_two_ = c;
    dirty_ = true;
}

double MaskTransition::coverage(double grey) const {
    // The first factor rises just above cutoff_two and the second falls just above cutoff_one.
    // With cut-offs of 0.2 and 0.8 and the default softness, grey 0.5 gives 1 * (1 - 0) = 1, while
    // grey 0.9 gives 1 * (1 - 1) = 0. Equal cut-offs cancel out for fully dark and fully light
    // greys beyond the edge, so the starting values leave the cover clear.
    return smoothstep(cutoff_two_, cutoff_two_ + smooth_, grey) * (1.0 - smoothstep(cutoff_one_, cutoff_one_ + smooth_, grey));
}

void MaskTransition::refresh() {
    if (!cover_ || !dirty_) return;
    dirty_ = false;
    SDL_Surface* s = cover_->get_surface();
    const uint8_t r = color_.r8(), g = color_.g8(), b = color_.b8();
    // The mask holds 256 greys: work out each one's opacity once, not once per pixel.
    std::array<uint8_t, 256> alpha{};
    for (int grey = 0; grey < 256; ++grey) {
        alpha[grey] = static_cast<uint8_t>(std::lround(coverage(grey / 255.0) * color_.a * 255.0));
    }
    for (int y = 0; y < mask_h_; ++y) {
        // Rows are stepped by the surface's pitch, which may be larger than four bytes times the
        // width.
        auto* row = static_cast<uint8_t*>(s->pixels) + static_cast<ptrdiff_t>(y) * s->pitch;
        const uint8_t* greys = grey_.data() + static_cast<size_t>(y) * mask_w_;
        for (int x = 0; x < mask_w_; ++x) {
            uint8_t* p = row + x * 4;
            p[0] = r;
            p[1] = g;
            p[2] = b;
            p[3] = alpha[greys[x]];
        }
    }
    cover_->mark_changed();
}

const Texture* MaskTransition::get_cover() {
    refresh();
    return cover_.get();
}

void MaskTransition::draw_cover(Canvas& canvas, const Rect2& rect) {
    const Texture* cover = get_cover();
    if (!cover) return;
    canvas.draw_texture_rect_region(*cover, rect, {{}, cover->get_size()});
}

void MaskTransition::_draw(Canvas& canvas) { draw_cover(canvas, cover_view_ ? canvas.get_visible_rect() : Rect2({}, size_)); }

}  // namespace qm
