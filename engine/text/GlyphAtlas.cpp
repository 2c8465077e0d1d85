/*
 * Renders glyphs on demand and packs them into fixed-size texture pages. get looks up face,
 * character and outline; on a miss it renders the bitmap, asks place for room and copies the
 * coverage in. Pages fill in rows called shelves, and just the last page is tried for new glyphs.
 */
#include "engine/text/GlyphAtlas.h"

#include <SDL.h>

#include <functional>

#include "engine/text/FontFace.h"

namespace qm {

size_t GlyphAtlas::KeyHash::operator()(const Key& k) const noexcept {
    const size_t a = std::hash<const void*>{}(k.face);
    // The shift leaves the low 8 bits to the outline: code 0x41 with outline 2 gives 0x4102.
    const size_t b = (static_cast<size_t>(k.code) << 8) ^ static_cast<size_t>(k.outline);
    return a ^ (b * 0x9E3779B97F4A7C15ull);
}

// On a new page a 10x14 glyph takes 12x16 with padding and lands at (1, 1). A 20x8 glyph after it
// lands at (13, 1), and the shelf stays 16 high, as its tallest glyph needs.
bool GlyphAtlas::place(int width, int height, Page*& page, int& x, int& y) {
    const int w = width + 2 * kPadding;
    const int h = height + 2 * kPadding;
    if (w > kPageSize || h > kPageSize) return false;
    if (!pages_.empty()) {
        Page& last = pages_.back();
        if (last.shelf_x + w > kPageSize) {  // next shelf
            last.shelf_y += last.shelf_height;
            last.shelf_x = 0;
            last.shelf_height = 0;
        }
        if (last.shelf_y + h <= kPageSize) {
            page = &last;
            x = last.shelf_x + kPadding;
            y = last.shelf_y + kPadding;
            last.shelf_x += w;
            last.shelf_height = std::max(last.shelf_height, h);
            return true;
        }
    }
    Page fresh;
    fresh.texture = Texture::create(kPageSize, kPageSize);
    if (!fresh.texture) return false;
    fresh.shelf_x = w;
    fresh.shelf_height = h;
    pages_.push_back(std::move(fresh));
    page = &pages_.back();
    x = kPadding;
    y = kPadding;
    return true;
}

const GlyphAtlas::Glyph& GlyphAtlas::get(const FontFace& face, char32_t code, int outline) {
    const Key key{&face, code, outline};
    const auto known = glyphs_.find(key);
    if (known != glyphs_.end()) return known->second;
    Glyph glyph;
    const GlyphBitmap bitmap = face.render(code, outline);
    Page* page = nullptr;
    int x = 0, y = 0;
    if (!bitmap.empty() && place(bitmap.width, bitmap.height, page, x, y)) {
        SDL_Surface* surface = page->texture->get_surface();
        auto* pixels = static_cast<uint8_t*>(surface->pixels);
        for (int row = 0; row < bitmap.height; ++row) {
            uint8_t* out = pixels + (y + row) * surface->pitch + x * 4;
            for (int col = 0; col < bitmap.width; ++col, out += 4) {
                out[0] = out[1] = out[2] = 255;
                out[3] = bitmap.alpha[static_cast<size_t>(row * bitmap.width + col)];
            }
        }
        page->texture->mark_changed();
        glyph.texture = page->texture.get();
        glyph.region = Rect2(x, y, bitmap.width, bitmap.height);
        glyph.offset = Vector2(bitmap.left, bitmap.top);
    }
    // Blank glyphs and those that found no room are stored with a null texture. References into an
    // unordered_map survive later insertions, so callers may hold the result.
    return glyphs_.emplace(key, glyph).first->second;
}

}  // namespace qm
