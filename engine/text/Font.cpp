/*
 * Chooses which face draws a character and builds the shared font for each pixel size. get_default
 * locates the files, opens them and hands the faces to add_face and set_cjk_face. Text code then
 * picks a variant with variant_for and asks face_for per character. face_for remembers its answers
 * in found_, which both setters clear.
 */
#include "engine/text/Font.h"

#include <map>

#include "engine/core/Log.h"
#include "engine/text/FontLocator.h"

namespace qm {

namespace {

bool in(char32_t c, char32_t first, char32_t last) { return c >= first && c <= last; }

bool is_kana(char32_t c) { return in(c, 0x3040, 0x30FF) || in(c, 0x31F0, 0x31FF) || in(c, 0xFF65, 0xFF9F); }

bool is_hangul(char32_t c) {
    return in(c, 0xAC00, 0xD7AF) || in(c, 0x1100, 0x11FF) || in(c, 0x3130, 0x318F) || in(c, 0xA960, 0xA97F) ||
           in(c, 0xD7B0, 0xD7FF);
}

// Indexes cjk_faces_, found_ and kCjkFamilies, so the enum order has to match the family order:
// Japanese 0, SimplifiedChinese 1, Korean 2.
size_t slot(CjkVariant v) { return static_cast<size_t>(v); }

}  // namespace

bool Font::is_cjk(char32_t c) {
    return is_kana(c) || is_hangul(c) || in(c, 0x2E80, 0x2FDF) || in(c, 0x3000, 0x303F) || in(c, 0x3190, 0x31EF) ||
           in(c, 0x3200, 0x4DBF) || in(c, 0x4E00, 0x9FFF) || in(c, 0xF900, 0xFAFF) || in(c, 0xFE30, 0xFE4F) ||
           in(c, 0xFF00, 0xFF64) || in(c, 0xFFA0, 0xFFEF) || in(c, 0x20000, 0x3FFFF);
}

// The first kana or Hangul in the text decides, before the language is looked at: "漢字 한" is Korean
// even with language "ja". "zh" has no test of its own and reaches the last return.
CjkVariant Font::variant_for(std::u32string_view text, std::string_view language) {
    for (char32_t c : text) {
        if (is_kana(c)) return CjkVariant::Japanese;
        if (is_hangul(c)) return CjkVariant::Korean;
    }
    if (language == "ja") return CjkVariant::Japanese;
    if (language == "ko") return CjkVariant::Korean;
    return CjkVariant::SimplifiedChinese;
}

void Font::add_face(std::unique_ptr<FontFace> face) {
    if (!face) return;
    faces_.push_back(std::move(face));
    for (auto& found : found_) found.clear();
}

void Font::set_cjk_face(CjkVariant variant, std::unique_ptr<FontFace> face) {
    if (!face) return;
    cjk_faces_[slot(variant)] = std::move(face);
    // Any variant may have fallen back to the replaced face, which is destroyed here, so the maps
    // of the other variants are cleared too.
    for (auto& found : found_) found.clear();
}

const FontFace* Font::get_primary_face() const {
    if (!faces_.empty()) return faces_.front().get();
    for (const auto& face : cjk_faces_) {
        if (face) return face.get();
    }
    return nullptr;
}

const FontFace* Font::face_for(char32_t code, CjkVariant variant) {
    auto& found = found_[slot(variant)];
    const auto known = found.find(code);
    if (known != found.end()) return known->second;
    const FontFace* face = nullptr;
    const FontFace* own = cjk_faces_[slot(variant)].get();
    if (is_cjk(code) && own && own->has_glyph(code)) face = own;
    for (size_t i = 0; !face && i < faces_.size(); ++i) {
        if (faces_[i]->has_glyph(code)) face = faces_[i].get();
    }
    // The variant's own face gets a second chance for characters outside is_cjk that the general
    // chain lacks, before the other variants are tried.
    if (!face && own && own->has_glyph(code)) face = own;
    for (size_t i = 0; !face && i < cjk_faces_.size(); ++i) {
        if (cjk_faces_[i] && cjk_faces_[i]->has_glyph(code)) face = cjk_faces_[i].get();
    }
    // Null is stored as well, so a character no face has is not searched for again until a face is
    // added.
    found.emplace(code, face);
    return face;
}

std::shared_ptr<Font> Font::get_default(int pixel_size) {
    static std::map<int, std::shared_ptr<Font>> fonts;
    // The reference is into the static map, so filling it also shares the font with later callers;
    // the map keeps it for the rest of the run.
    auto& font = fonts[pixel_size];
    if (font) return font;
    font = std::make_shared<Font>(pixel_size);
    const auto installed = [](const char* file) {
        std::string path = FontLocator::find(file);
        if (path.empty()) Log::error(std::string("font file '") + file + "' is not installed; its scripts draw nothing");
        return path;
    };
    const std::string text = installed(kTextFile);
    const std::string symbols = installed(kSymbolFile);
    const std::string pictographs = installed(kPictographFile);
    const std::string cjk = installed(kCjkFile);
    if (!text.empty()) font->add_face(FontFace::open(text, pixel_size));
    if (!symbols.empty()) font->add_face(FontFace::open(symbols, pixel_size));
    if (!pictographs.empty()) font->add_face(FontFace::open(pictographs, pixel_size));
    for (size_t v = 0; !cjk.empty() && v < kCjkFamilies.size(); ++v) {
        font->set_cjk_face(static_cast<CjkVariant>(v), FontFace::open_family(cjk, pixel_size, kCjkFamilies[v]));
    }
    return font;
}

}  // namespace qm
