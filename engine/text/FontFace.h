#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace qm {

// The coverage of one glyph: `alpha` is width x height bytes, row by row. `left` and `top`
// place its top-left corner relative to the pen on the baseline (top is negative above it).
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    int left = 0;
    int top = 0;
    std::vector<uint8_t> alpha;

    bool empty() const { return width == 0 || height == 0; }
};

// One font file (or one face of a font collection) opened at one pixel size.
class FontFace {
public:
    // Null with a logged line when the file cannot be opened or has no such face.
    static std::unique_ptr<FontFace> open(const std::string& path, int pixel_size, long face_index = 0);
    // The face of a collection (.ttc) whose family name is `family`, e.g. "Noto Sans CJK JP".
    static std::unique_ptr<FontFace> open_family(const std::string& path, int pixel_size, std::string_view family);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    const std::string& get_path() const { return path_; }
    const std::string& get_family() const { return family_; }
    int get_pixel_size() const { return pixel_size_; }
    // Pixels above the baseline and below it (both positive).
    int get_ascent() const { return ascent_; }
    int get_descent() const { return descent_; }

    bool has_glyph(char32_t code) const;
    // How far the pen moves after the glyph, in pixels (0 for a glyph the face lacks).
    int get_advance(char32_t code) const;
    // The pair adjustment between two glyphs of this face, in pixels.
    int get_kerning(char32_t previous, char32_t code) const;
    // The glyph's coverage, trimmed to its ink; widened by `outline` pixels on every side when
    // outline > 0. Empty for a blank glyph (a space) or one the face lacks.
    GlyphBitmap render(char32_t code, int outline = 0) const;

private:
    FontFace(TTF_Font* font, std::string path, long face_index, int pixel_size);
    TTF_Font* outlined(int outline) const;

    TTF_Font* font_;
    std::string path_;
    std::string family_;
    long face_index_;
    int pixel_size_;
    int ascent_ = 0;
    int descent_ = 0;
    // SDL_ttf outlines a whole font, so every outline width has its own copy of the face.
    mutable std::map<int, TTF_Font*> outlined_;
    // Layout asks for advances of the same characters over and over.
    mutable std::unordered_map<char32_t, int> advances_;
};

}  // namespace qm
