/*
 * Checks the font chain from installed files to drawn glyphs: which face serves a character, how
 * the text and its language pick the CJK variant, what a rendered bitmap holds, and how the atlas
 * stores glyphs. The last test joins these steps over the translation files, taking the variant
 * from each text and then asking the chain for a face for each of its characters. Most tests use
 * the default font at one size; the atlas test builds its own.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/FileAccess.h"
#include "engine/core/Utf8.h"
#include "engine/text/Font.h"
#include "engine/text/FontLocator.h"
#include "engine/text/PoCatalog.h"

using namespace qm;

namespace {

constexpr int kSize = 16;

std::string family_of(char32_t code, CjkVariant variant) {
    const FontFace* face = Font::get_default(kSize)->face_for(code, variant);
    return face ? face->get_family() : "(none)";
}

}  // namespace

TEST(Font, TheGamesFontsAreInstalled) {
    for (const char* file : {Font::kTextFile, Font::kSymbolFile, Font::kPictographFile, Font::kCjkFile}) {
        EXPECT_FALSE(FontLocator::find(file).empty()) << file;
    }
    EXPECT_EQ(FontLocator::find("NoSuchFont-Regular.ttf"), "");
}

TEST(Font, EachCharacterGoesToTheFaceMadeForIt) {
    struct Case {
        char32_t code;
        CjkVariant variant;
        const char* family;
    };
    // Letters and symbols keep their face whatever the variant, which is why the rows mix them;
    // only the CJK rows change face with it.
    const Case cases[] = {
        {U'A', CjkVariant::Japanese, "Noto Sans"},
        {U'é', CjkVariant::Korean, "Noto Sans"},
        {U'Ж', CjkVariant::SimplifiedChinese, "Noto Sans"},
        {U'•', CjkVariant::Japanese, "Noto Sans"},
        {U'★', CjkVariant::Japanese, "DejaVu Sans"},
        {U'◎', CjkVariant::SimplifiedChinese, "DejaVu Sans"},
        {U'♥', CjkVariant::Korean, "DejaVu Sans"},
        // The shooting star of the arena's end screens: only the pictograph face has it.
        {U'\U0001F320', CjkVariant::Japanese, "Symbola"},
        // The same Chinese character takes the face of the text's language.
        {U'直', CjkVariant::Japanese, "Noto Sans CJK JP"},
        {U'直', CjkVariant::SimplifiedChinese, "Noto Sans CJK SC"},
        {U'直', CjkVariant::Korean, "Noto Sans CJK KR"},
        {U'の', CjkVariant::Japanese, "Noto Sans CJK JP"},
        {U'한', CjkVariant::Korean, "Noto Sans CJK KR"},
        {U'。', CjkVariant::SimplifiedChinese, "Noto Sans CJK SC"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(family_of(c.code, c.variant), c.family) << "U+" << std::hex << static_cast<uint32_t>(c.code);
    }
    EXPECT_EQ(Font::get_default(kSize)->face_for(0x10FFFD, CjkVariant::Japanese), nullptr);  // private use
}

// Kana or Hangul in the text outrank the language given. Chinese characters alone leave the choice
// to the language, and one that is not Japanese or Korean, such as "ru", gives Simplified Chinese.
TEST(Font, KanaMakeATextJapaneseAndHangulKorean) {
    EXPECT_EQ(Font::variant_for(U"漢字とかな", "en"), CjkVariant::Japanese);
    EXPECT_EQ(Font::variant_for(U"한국어 漢字", "zh"), CjkVariant::Korean);
    EXPECT_EQ(Font::variant_for(U"汉字", "ja"), CjkVariant::Japanese);
    EXPECT_EQ(Font::variant_for(U"漢字", "ko"), CjkVariant::Korean);
    EXPECT_EQ(Font::variant_for(U"汉字", "zh"), CjkVariant::SimplifiedChinese);
    EXPECT_EQ(Font::variant_for(U"汉字", "ru"), CjkVariant::SimplifiedChinese);
}

TEST(Font, CjkGlyphsHaveInkAndOutlinesWidenThem) {
    auto font = Font::get_default(kSize);
    for (char32_t code : {U'日', U'本', U'語', U'한', U'字', U'★', U'Ж'}) {
        const FontFace* face = font->face_for(code, CjkVariant::Japanese);
        ASSERT_NE(face, nullptr);
        const GlyphBitmap plain = face->render(code);
        ASSERT_FALSE(plain.empty());
        int ink = 0;
        // Counts only pixels more than half covered, so a faint smear of smoothing does not pass
        // for a drawn glyph.
        for (uint8_t a : plain.alpha) ink += a > 128 ? 1 : 0;
        EXPECT_GT(ink, 12) << "U+" << std::hex << static_cast<uint32_t>(code);
        EXPECT_LT(plain.top, 0);  // above the baseline
        // An outline of 2 adds to both sides, so the size grows by 4 while left and top move back
        // by 2.
        const GlyphBitmap wide = face->render(code, 2);
        // Two pixels on every side, give or take the pixel the smoothing may light or not.
        EXPECT_NEAR(wide.width, plain.width + 4, 1);
        EXPECT_NEAR(wide.height, plain.height + 4, 1);
        EXPECT_NEAR(wide.left, plain.left - 2, 1);
        EXPECT_NEAR(wide.top, plain.top - 2, 1);
    }
    const FontFace* latin = font->face_for(U' ', CjkVariant::Japanese);
    ASSERT_NE(latin, nullptr);
    // A space has no bitmap but still moves the pen, so an empty bitmap alone does not mean a
    // missing glyph.
    EXPECT_TRUE(latin->render(U' ').empty());
    EXPECT_GT(latin->get_advance(U' '), 0);
}

TEST(Font, AtlasKeepsEachGlyphOnce) {
    constexpr int kLarge = 40;  // large glyphs fill several pages
    // A font of its own starts with an empty atlas, so the page count below comes from this test's
    // glyphs alone.
    Font font(kLarge);
    font.add_face(FontFace::open(FontLocator::find(Font::kTextFile), kLarge));
    ASSERT_EQ(font.get_face_count(), 1u);
    const FontFace& face = *font.get_primary_face();
    const GlyphAtlas::Glyph& a = font.get_atlas().get(face, U'a');
    const GlyphAtlas::Glyph& again = font.get_atlas().get(face, U'a');
    // Compares addresses: the second request must return the stored entry, not an equal copy.
    EXPECT_EQ(&a, &again);
    ASSERT_NE(a.texture, nullptr);
    EXPECT_GT(a.region.size.x, 0);
    // Enough glyphs to fill more than one page: none overlaps another on the same page.
    std::vector<const GlyphAtlas::Glyph*> glyphs;
    for (char32_t c = 0x21; c < 0x250; ++c) {
        const GlyphAtlas::Glyph& g = font.get_atlas().get(face, c, 3);
        // Glyphs without ink have no texture and take no place on a page. The kept pointers are
        // read after hundreds of later insertions, so entries must not move as the atlas grows.
        if (g.texture) glyphs.push_back(&g);
    }
    for (size_t i = 0; i < glyphs.size(); ++i) {
        for (size_t j = i + 1; j < glyphs.size(); ++j) {
            // Regions are relative to their page, so equal coordinates on different pages are no
            // overlap.
            if (glyphs[i]->texture == glyphs[j]->texture) {
                ASSERT_FALSE(glyphs[i]->region.intersects(glyphs[j]->region)) << i << " " << j;
            }
        }
    }
    EXPECT_GE(font.get_atlas().get_page_count(), 2u);
    EXPECT_TRUE(font.get_atlas().get(face, U' ').texture == nullptr);
}

// Every character of every shipped language has a face in the game's chain, so no text shows a
// missing-glyph box.
TEST(Font, EveryShippedTranslationHasAGlyphForEachCharacter) {
    const std::string folder = QUILLMOOR_SOURCE_DIR "/data/translations";
    const std::vector<std::string> files = FileAccess::list_dir(folder);
    // Without a minimum, a wrong folder would give an empty list and the test would pass having
    // checked nothing.
    ASSERT_GE(files.size(), 11u);
    auto font = Font::get_default(kSize);
    for (const std::string& file : files) {
        // The language is the file name up to its first dot, so "ja.po" gives "ja".
        const std::string language = file.substr(0, file.find('.'));
        const auto catalog = PoCatalog::load(folder + "/" + file);
        ASSERT_TRUE(catalog.has_value()) << file;
        std::u32string missing;
        for (const auto& entry : catalog->entries()) {
            const std::string& text = entry.text;
            const std::u32string codes = utf8::to_utf32(text);
            const CjkVariant variant = Font::variant_for(codes, language);
            for (char32_t c : codes) {
                // A line break is not drawn and needs no glyph. Each missing character is noted
                // once per file, so the message stays short however often it occurs.
                if (c != U'\n' && !font->face_for(c, variant) && missing.find(c) == std::u32string::npos) missing += c;
            }
        }
        EXPECT_TRUE(missing.empty()) << file << " has characters no face draws: " << utf8::from_utf32(missing);
    }
}
