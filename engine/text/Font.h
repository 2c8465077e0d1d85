#pragma once
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/text/FontFace.h"
#include "engine/text/GlyphAtlas.h"

namespace qm {

// Chinese, Japanese and Korean share most characters but draw them differently, so each
// language has its own face for them.
enum class CjkVariant { Japanese, SimplifiedChinese, Korean };

// The faces that together draw every text of the game at one pixel size. SDL_ttf knows one
// face at a time, so the fallback is ours: a character is drawn by the first face of the
// chain that has it; a Chinese, Japanese or Korean character asks the face of its variant
// first and the others after the chain.
class Font {
public:
    // The faces of the game's own chain, by file name (see FontLocator): Latin, Greek and
    // Cyrillic first, then symbols ("◎", "★", "♥"), then pictographs, then the collection holding the three
    // CJK faces.
    static constexpr const char* kTextFile = "NotoSans-Regular.ttf";
    static constexpr const char* kSymbolFile = "DejaVuSans.ttf";
    // Pictographs none of the faces above draw ("🌠"), after the symbols.
    static constexpr const char* kPictographFile = "Symbola_hint.ttf";
    static constexpr const char* kCjkFile = "NotoSansCJK-Regular.ttc";
    static constexpr std::array<const char*, 3> kCjkFamilies = {"Noto Sans CJK JP", "Noto Sans CJK SC",
                                                                "Noto Sans CJK KR"};

    explicit Font(int pixel_size) : pixel_size_(pixel_size) {}
    // The game's chain at a size, shared by everything drawing at that size. Faces whose file
    // is missing are left out with a logged line; the font then draws what the rest can.
    static std::shared_ptr<Font> get_default(int pixel_size);

    int get_pixel_size() const { return pixel_size_; }
    // Ignored when null (a face that failed to open).
    void add_face(std::unique_ptr<FontFace> face);
    void set_cjk_face(CjkVariant variant, std::unique_ptr<FontFace> face);
    size_t get_face_count() const { return faces_.size(); }
    // The first general face: its ascent and descent size empty lines.
    const FontFace* get_primary_face() const;

    // The face that draws the character, null when none has it.
    const FontFace* face_for(char32_t code, CjkVariant variant);
    // The variant a text's Chinese characters take: kana make it Japanese and Hangul Korean,
    // else the language ("ja", "zh", "ko") decides; Simplified Chinese when nothing does.
    static CjkVariant variant_for(std::u32string_view text, std::string_view language);
    static bool is_cjk(char32_t code);

    GlyphAtlas& get_atlas() { return atlas_; }

private:
    int pixel_size_;
    std::vector<std::unique_ptr<FontFace>> faces_;
    std::array<std::unique_ptr<FontFace>, 3> cjk_faces_;
    // Which face was found for a character, per variant.
    std::array<std::unordered_map<char32_t, const FontFace*>, 3> found_;
    GlyphAtlas atlas_;
};

}  // namespace qm
