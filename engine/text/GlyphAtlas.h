#pragma once
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Rect2.h"
#include "engine/core/Vector2.h"
#include "engine/render/Texture.h"

namespace qm {

class FontFace;

// Rendered glyphs packed into shared textures (white with the glyph's coverage as alpha, so
// drawing tints them any colour). Each glyph is rendered once per face and outline width.
class GlyphAtlas {
public:
    static constexpr int kPageSize = 512;
    // Free pixels around each glyph, so filtering never bleeds a neighbour in.
    static constexpr int kPadding = 1;

    struct Glyph {
        const Texture* texture = nullptr;  // null for a blank glyph
        Rect2 region{};
        // The top-left corner relative to the pen on the baseline.
        Vector2 offset{};
    };

    const Glyph& get(const FontFace& face, char32_t code, int outline = 0);
    size_t get_page_count() const { return pages_.size(); }
    size_t get_glyph_count() const { return glyphs_.size(); }

private:
    struct Key {
        const FontFace* face;
        char32_t code;
        int outline;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const noexcept;
    };
    struct Page {
        std::shared_ptr<Texture> texture;
        int shelf_x = 0;
        int shelf_y = 0;
        int shelf_height = 0;
    };
    // A free place of the size, on the last page or a new one; false when it cannot fit a page.
    bool place(int width, int height, Page*& page, int& x, int& y);

    std::unordered_map<Key, Glyph, KeyHash> glyphs_;
    std::vector<Page> pages_;
};

}  // namespace qm
