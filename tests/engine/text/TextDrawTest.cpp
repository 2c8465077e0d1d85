/*
 * Draws labels on a grey ground and judges the picture by counting pixels of each colour inside
 * rectangles worked out from the label's position, size and layout. The fixture's helper adds an
 * untranslated label to the scene; a test then styles it, renders, and hands the pixels to the
 * counter. The last test renders nothing: it switches the locale and reads back the shown text and
 * size, clearing the shared translation tables before and after.
 */
#include <gtest/gtest.h>

#include "engine/text/Label.h"
#include "engine/text/TranslationServer.h"
#include "tests/engine/render/RenderFixture.h"

namespace qm::test {
namespace {

constexpr Color kGrey{0.5, 0.5, 0.5};
constexpr int kFontSize = 24;

struct Ink {
    int red = 0, white = 0, dark = 0, other = 0;
};

// Sorts the pixels of a rectangle by what drew them.
Ink ink_in(const Pixels& p, const Rect2& r) {
    Ink ink;
    for (int y = static_cast<int>(r.position.y); y < r.end().y; ++y) {
        for (int x = static_cast<int>(r.position.x); x < r.end().x; ++x) {
            const Color c = p.at(x, y);
            if (Pixels::near(c, kGrey)) continue;
            // Blended edge pixels, such as half red over the grey at (0.75, 0.25, 0.25), miss all
            // three tests and land in other, so the named counts hold nearly pure colour.
            if (c.r > 0.9 && c.g < 0.2 && c.b < 0.2) ++ink.red;
            else if (c.r > 0.9 && c.g > 0.9 && c.b > 0.9) ++ink.white;
            else if (c.r < 0.1 && c.g < 0.1 && c.b < 0.1) ++ink.dark;
            else ++ink.other;
        }
    }
    return ink;
}

class TextDraw : public RenderFixture {
protected:
    Label* label(const std::string& text, const Vector2& at) {
        auto l = std::make_unique<Label>();
        l->set_translate(false);
        l->set_text(text);
        l->set_font_size(kFontSize);
        l->set_position(at);
        return add(std::move(l));
    }
};

TEST_F(TextDraw, SpansKeepTheirColoursAndTheRestTakesTheLabels) {
    Label* l = label("[color=#ff0000]HH[/color]HH", {10, 10});
    l->set_rich(true);
    const LayoutLine& line = l->get_layout().get_lines().front();
    ASSERT_EQ(line.glyphs.size(), 4u);
    // The tags leave no glyphs, so glyph 2 is the first H after the closing tag. Its position
    // counts from the label's corner, hence the added 10.
    const double split = 10 + line.glyphs[2].position.x;
    auto pixels = render(kGrey);
    const Ink left = ink_in(*pixels, Rect2(10, 10, split - 10, line.height));
    const Ink right = ink_in(*pixels, Rect2(split, 10, l->get_size().x, line.height));
    EXPECT_GT(left.red, 40);
    EXPECT_EQ(left.white, 0);
    EXPECT_GT(right.white, 40);
    EXPECT_EQ(right.red, 0);
}

TEST_F(TextDraw, OutlineRingsTheGlyphsAndTheShadowFallsBelowRight) {
    Label* outlined = label("I", {10, 10});
    outlined->set_outline(2, {0, 0, 0});
    Label* shadowed = label("I", {110, 10});
    shadowed->set_shadow({6, 6}, {0, 0, 0, 1});
    auto pixels = render(kGrey);
    const Vector2 size = outlined->get_size();
    // The box starts four pixels before the label and ends four past it, which leaves room for the
    // two-pixel outline on every side.
    const Ink ring = ink_in(*pixels, Rect2(6, 6, size.x + 8, size.y + 8));
    EXPECT_GT(ring.white, 20);
    EXPECT_GT(ring.dark, ring.white / 2);  // two pixels all round a thin stroke
    // The shadow shows only where it leaves the glyph: to the right of and below it.
    const LayoutLine& line = shadowed->get_layout().get_lines().front();
    const double ink_right = 110 + line.width;
    // With an offset of six, the shadow must reach into this eight-pixel strip, which starts where
    // the letter's line ends.
    EXPECT_GT(ink_in(*pixels, Rect2(ink_right, 10, 8, size.y + 8)).dark, 10);
    EXPECT_EQ(ink_in(*pixels, Rect2(100, 0, 10, size.y + 20)).dark, 0);  // nothing left of it
}

TEST_F(TextDraw, LabelsTranslateAgainWhenTheLocaleChanges) {
    TranslationServer::clear();
    TranslationServer::add_catalog("en", PoCatalog::parse("msgid \"GREETING\"\nmsgstr \"Welcome\"\n", "en.po"));
    TranslationServer::add_catalog("ru", PoCatalog::parse("msgid \"GREETING\"\nmsgstr \"добро пожаловать\"\n", "ru.po"));
    auto l = std::make_unique<Label>();
    l->set_text("GREETING");
    l->set_uppercase(true);
    Label* shown = add(std::move(l));
    EXPECT_EQ(shown->get_shown_text(), "WELCOME");
    const double english = shown->get_size().x;
    TranslationServer::set_locale("ru");
    EXPECT_EQ(shown->get_shown_text(), "ДОБРО ПОЖАЛОВАТЬ");
    EXPECT_GT(shown->get_size().x, english);
    shown->set_translate(false);
    EXPECT_EQ(shown->get_shown_text(), "GREETING");
    TranslationServer::clear();
}

}  // namespace
}  // namespace qm::test
