/*
 * Opens font faces through SDL_ttf and turns single characters into trimmed coverage bitmaps. The
 * two open functions start the library on first use and are the way to get a face, since the
 * constructor is private. A face owns its plain TTF_Font and one further copy per outline width,
 * opened when render first needs it. Advances and outlined copies are cached in mutable members,
 * so const calls do change the object.
 */
#include "engine/text/FontFace.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cstdlib>

#include "engine/core/Log.h"

namespace qm {

namespace {

// SDL_ttf is started once for the whole run, the first time a font is opened.
bool ensure_ttf() {
    // The static initialiser runs once, so a failed start is remembered too and later opens return
    // null without trying again.
    static const bool ready = [] {
        if (TTF_WasInit() == 0 && TTF_Init() != 0) {
            Log::error(std::string("fonts cannot be used: ") + TTF_GetError());
            return false;
        }
        return true;
    }();
    return ready;
}

// The coverage of a rendered surface, trimmed to the rows and columns that hold ink.
GlyphBitmap trimmed_alpha(SDL_Surface* surface) {
    GlyphBitmap out;
    if (!surface) return out;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) return out;
    const auto alpha_at = [&](int x, int y) {
        // RGBA32 names the byte order in memory, so alpha is byte 3 of each pixel on any platform.
        // Rows are stepped by pitch because they may be padded beyond w * 4.
        return static_cast<const uint8_t*>(rgba->pixels)[y * rgba->pitch + x * 4 + 3];
    };
    // The box starts inverted, with x1 at -1, so a surface without ink is recognised below and
    // gives an empty bitmap.
    int x0 = rgba->w, y0 = rgba->h, x1 = -1, y1 = -1;
    for (int y = 0; y < rgba->h; ++y) {
        for (int x = 0; x < rgba->w; ++x) {
            if (alpha_at(x, y) == 0) continue;
            x0 = std::min(x0, x);
            y0 = std::min(y0, y);
            x1 = std::max(x1, x);
            y1 = std::max(y1, y);
        }
    }
    if (x1 >= 0) {
        // Both edges are inclusive: ink in columns 2 to 5 gives width 5 - 2 + 1 = 4 and left 2.
        out.width = x1 - x0 + 1;
        out.height = y1 - y0 + 1;
        out.left = x0;
        out.top = y0;
        out.alpha.resize(static_cast<size_t>(out.width) * static_cast<size_t>(out.height));
        for (int y = 0; y < out.height; ++y) {
            for (int x = 0; x < out.width; ++x) {
                out.alpha[static_cast<size_t>(y * out.width + x)] = alpha_at(x0 + x, y0 + y);
            }
        }
    }
    SDL_FreeSurface(rgba);
    return out;
}

}  // namespace

// Takes ownership of font, which must not be null; open checks that before calling.
FontFace::FontFace(TTF_Font* font, std::string path, long face_index, int pixel_size)
    : font_(font), path_(std::move(path)), face_index_(face_index), pixel_size_(pixel_size) {
    const char* family = TTF_FontFaceFamilyName(font_);
    family_ = family ? family : "";
    ascent_ = TTF_FontAscent(font_);
    // SDL_ttf reports the descent as a negative number, while get_descent promises a positive one.
    descent_ = std::abs(TTF_FontDescent(font_));
}

FontFace::~FontFace() {
    for (auto& [width, font] : outlined_) TTF_CloseFont(font);
    TTF_CloseFont(font_);
}

std::unique_ptr<FontFace> FontFace::open(const std::string& path, int pixel_size, long face_index) {
    if (!ensure_ttf()) return nullptr;
    if (path.empty() || pixel_size < 1) {
        Log::error("font '" + path + "' cannot be opened at size " + std::to_string(pixel_size));
        return nullptr;
    }
    TTF_Font* font = TTF_OpenFontIndex(path.c_str(), pixel_size, face_index);
    if (!font) {
        Log::error("font '" + path + "' (face " + std::to_string(face_index) + ") cannot be opened: " + TTF_GetError());
        return nullptr;
    }
    return std::unique_ptr<FontFace>(new FontFace(font, path, face_index, pixel_size));
}

// Face 0 is opened just to learn how many faces the file holds. Each face is then opened in turn
// until its family name equals the one asked for; those that do not match are closed when their
// unique_ptr goes out of scope.
std::unique_ptr<FontFace> FontFace::open_family(const std::string& path, int pixel_size, std::string_view family) {
    if (!ensure_ttf() || path.empty() || pixel_size < 1) return nullptr;
    TTF_Font* first = TTF_OpenFontIndex(path.c_str(), pixel_size, 0);
    if (!first) {
        Log::error("font '" + path + "' cannot be opened: " + TTF_GetError());
        return nullptr;
    }
    const long faces = TTF_FontFaces(first);
    TTF_CloseFont(first);
    for (long index = 0; index < faces; ++index) {
        auto face = open(path, pixel_size, index);
        if (face && face->get_family() == family) return face;
    }
    Log::error("font '" + path + "' has no face '" + std::string(family) + "'");
    return nullptr;
}

bool FontFace::has_glyph(char32_t code) const { return TTF_GlyphIsProvided32(font_, code) != 0; }

int FontFace::get_advance(char32_t code) const {
    const auto known = advances_.find(code);
    if (known != advances_.end()) return known->second;
    int advance = 0;
    // has_glyph is asked first because a font may answer for a missing character with the metrics
    // of its placeholder glyph.
    if (!has_glyph(code) || TTF_GlyphMetrics32(font_, code, nullptr, nullptr, nullptr, nullptr, &advance) != 0) advance = 0;
    advances_.emplace(code, advance);
    return advance;
}

int FontFace::get_kerning(char32_t previous, char32_t code) const {
    return TTF_GetFontKerningSizeGlyphs32(font_, previous, code);
}

// Setting the outline on font_ itself would change the plain glyphs and their metrics, hence the
// separate copy. A failed open is stored as null and not retried.
TTF_Font* FontFace::outlined(int outline) const {
    const auto known = outlined_.find(outline);
    if (known != outlined_.end()) return known->second;
    TTF_Font* font = TTF_OpenFontIndex(path_.c_str(), pixel_size_, face_index_);
    if (font) TTF_SetFontOutline(font, outline);
    outlined_[outline] = font;
    return font;
}

GlyphBitmap FontFace::render(char32_t code, int outline) const {
    if (!has_glyph(code)) return {};
    const SDL_Color white{255, 255, 255, 255};
    SDL_Surface* plain = TTF_RenderGlyph32_Blended(font_, code, white);
    GlyphBitmap glyph = trimmed_alpha(plain);
    SDL_FreeSurface(plain);
    if (glyph.empty()) return {};
    // SDL_ttf draws glyphs on a line box whose top is `ascent` above the baseline.
    glyph.top -= ascent_;
    // By now top counts from the baseline: ink starting at row 3 of a box with ascent 15 has top 3
    // - 15 = -12.
    if (outline <= 0) return glyph;
    TTF_Font* font = outlined(outline);
    if (!font) return {};
    SDL_Surface* wide = TTF_RenderGlyph32_Blended(font, code, white);
    GlyphBitmap out = trimmed_alpha(wide);
    SDL_FreeSurface(wide);
    if (out.empty()) return {};
    // The outline grows the ink by the same width on every side; centring it on the plain
    // glyph keeps the two aligned whatever margins the outlined surface has.
    out.left = glyph.left - (out.width - glyph.width) / 2;
    // A plain glyph with top -12 and height 12, outlined to height 16, gets top -12 - (16 - 12) /
    // 2 = -14, two pixels higher.
    out.top = glyph.top - (out.height - glyph.height) / 2;
    return out;
}

}  // namespace qm
