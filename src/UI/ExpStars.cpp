/*
 * Builds the star images once and swaps their textures whenever the level is set, keeping the fill
 * of each for get_fill.
 */
#include "UI/ExpStars.h"

#include "engine/gui/TextureRect.h"
#include "engine/render/TextureCache.h"

namespace qm {

ExpStars::ExpStars(std::string name) : HBoxContainer(std::move(name)) {
    for (int n = 1; n <= kStarCount; ++n) {
        auto star = std::make_unique<TextureRect>(n == 1 ? "Star" : "Star" + std::to_string(n));
        star->set_stretch(TextureRect::Stretch::KeepAspectCentered);
        images_[static_cast<size_t>(n - 1)] = add_child(std::move(star));
    }
}

void ExpStars::_ready() { set_stars(stars); }

// At 3.5, stars 1 to 3 are full, star 4 is half and star 5 is empty. At 3.4 star 4 stays empty, as
// parts below a half are dropped.
ExpStars::Fill ExpStars::fill_of(double value, int n) {
    if (value >= n) return Fill::Full;
    if (value >= n - 0.5) return Fill::Half;
    return Fill::Empty;
}

void ExpStars::set_stars(double value) {
    stars = value;
    TextureCache& cache = TextureCache::instance();
    for (int n = 1; n <= kStarCount; ++n) {
        const Fill fill = fill_of(stars, n);
        fills_[static_cast<size_t>(n - 1)] = fill;
        const char* image = fill == Fill::Full ? kFullImage : (fill == Fill::Half ? kHalfImage : kEmptyImage);
        images_[static_cast<size_t>(n - 1)]->set_texture(cache.get(image));
    }
}

}  // namespace qm
