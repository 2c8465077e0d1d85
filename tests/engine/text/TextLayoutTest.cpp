/*
 * Lays out text with the default font and checks line breaks, sizes, alignment, glyph runs and hit
 * testing without drawing anything. Expected widths are measured with the same font in the same
 * test, so few numbers depend on the font itself. The helpers turn a layout back into strings, one
 * per line, and build the options for a given width. The rich text parser is tested both on its
 * own and as the source of the spans a layout is built from; a span's index is what ties a glyph
 * run or a point back to its colour and link.
 */
#include <gtest/gtest.h>

#include "engine/core/Utf8.h"
#include "engine/text/Font.h"
#include "engine/text/RichText.h"
#include "engine/text/TextLayout.h"

using namespace qm;

namespace {

std::string line_text(const LayoutLine& line) {
    std::u32string out;
    for (const LayoutGlyph& g : line.glyphs) out.push_back(g.code);
    return utf8::from_utf32(out);
}

std::vector<std::string> lines_of(const TextLayout& layout) {
    std::vector<std::string> out;
    for (const LayoutLine& line : layout.get_lines()) out.push_back(line_text(line));
    return out;
}

// A width of 0 means no wrapping: lines then end only at newlines, as the tests that pass 0 rely
// on.
TextLayoutOptions wrapped(double width, HorizontalAlignment align = HorizontalAlignment::Left) {
    TextLayoutOptions o;
    o.max_width = width;
    o.align = align;
    o.language = "en";
    return o;
}

}  // namespace

TEST(TextLayout, WordsWrapAtSpacesWithinTheWidth) {
    Font& font = *Font::get_default(16);
    const double word = TextLayout::measure(font, "pumpkin").x;
    // Two and a half words leave room for two words and the space between them but not for a
    // third, so the first break comes after the second space. The newline forces the other break.
    const auto layout = TextLayout::build(font, "pumpkin pumpkin pumpkin\nseed", wrapped(word * 2.5));
    // Spaces that end a wrapped line stay with it; the next line starts at the word.
    EXPECT_EQ(lines_of(layout), (std::vector<std::string>{"pumpkin pumpkin ", "pumpkin", "seed"}));
    for (const LayoutLine& line : layout.get_lines()) EXPECT_LE(line.width, word * 2.5);
    // No space follows the third word, so its line must measure exactly as the word alone does.
    EXPECT_DOUBLE_EQ(layout.get_lines()[1].width, word);
    // Lines stack without gaps, each its own height.
    const auto& lines = layout.get_lines();
    for (size_t i = 1; i < lines.size(); ++i) EXPECT_DOUBLE_EQ(lines[i].top, lines[i - 1].top + lines[i - 1].height);
    EXPECT_DOUBLE_EQ(layout.get_size().y, lines.back().top + lines.back().height);
}

TEST(TextLayout, TabsAreFourSpacesAndEmptyTextIsOneEmptyLine) {
    Font& font = *Font::get_default(16);
    const auto tabbed = TextLayout::build(font, "a\tb", wrapped(0));
    EXPECT_EQ(tabbed.get_missing_count(), 0u);
    EXPECT_DOUBLE_EQ(tabbed.get_size().x, TextLayout::measure(font, "a    b").x);
    const auto empty = TextLayout::build(font, "", wrapped(0));
    // The single empty line still has a height, so an empty text takes up room vertically but none
    // horizontally. The same rule makes the blank line in "x\n\ny" count as the second of three.
    ASSERT_EQ(empty.get_lines().size(), 1u);
    EXPECT_EQ(empty.get_size().x, 0.0);
    EXPECT_GT(empty.get_size().y, 0.0);
    EXPECT_EQ(TextLayout::build(font, "x\n\ny", wrapped(0)).get_lines().size(), 3u);
}

TEST(TextLayout, AWordWiderThanTheLineBreaksWhereItMust) {
    Font& font = *Font::get_default(16);
    const double width = TextLayout::measure(font, "abcd").x;
    const auto layout = TextLayout::build(font, "abcdefghij", wrapped(width));
    // Ten letters at about four a line need at least three lines. The count is a lower bound
    // because letters differ in width; the joined text below proves that no letter is lost or
    // doubled at a forced break.
    ASSERT_GE(layout.get_lines().size(), 3u);
    std::string joined;
    for (const std::string& l : lines_of(layout)) joined += l;
    EXPECT_EQ(joined, "abcdefghij");
    for (const LayoutLine& line : layout.get_lines()) EXPECT_LE(line.width, width);
    // Even narrower than one letter: one letter a line, never an empty one.
    const auto tiny = TextLayout::build(font, "abc", wrapped(1));
    EXPECT_EQ(lines_of(tiny), (std::vector<std::string>{"a", "b", "c"}));
}

TEST(TextLayout, JapaneseWrapsBetweenCharactersButNotBeforeClosingMarks) {
    Font& font = *Font::get_default(16);
    const std::string text = "今日はいい天気ですね。明日も晴れるでしょう。";
    const double glyph = TextLayout::measure(font, "今").x;
    for (int per_line = 3; per_line <= 8; ++per_line) {
        // The extra pixel absorbs rounding and is far too little for another character, so
        // per_line stays the upper limit. At five a line, two full lines would take ten characters
        // and leave the first 。 to open the third, so an earlier line has to end short and pass a
        // character on.
        const auto layout = TextLayout::build(font, text, wrapped(glyph * per_line + 1));
        std::string joined;
        for (const LayoutLine& line : layout.get_lines()) {
            ASSERT_FALSE(line.glyphs.empty());
            EXPECT_NE(line.glyphs.front().code, U'。') << per_line;
            EXPECT_LE(line.glyphs.size(), static_cast<size_t>(per_line));
            joined += line_text(line);
        }
        EXPECT_EQ(joined, text);
        EXPECT_GT(layout.get_lines().size(), 1u);
    }
}

TEST(TextLayout, AlignmentShiftsEachLineWithinTheWidth) {
    Font& font = *Font::get_default(16);
    const double word = TextLayout::measure(font, "hay").x;
    struct Case {
        HorizontalAlignment align;
        double share;
    };
    // The share is the part of the free width that goes to the left of the text: none, half or all
    // of 200 minus the word. The tolerance of one pixel leaves room for rounding.
    for (const Case& c : {Case{HorizontalAlignment::Left, 0.0}, Case{HorizontalAlignment::Center, 0.5},
                          Case{HorizontalAlignment::Right, 1.0}}) {
        const auto layout = TextLayout::build(font, "hay", wrapped(200, c.align));
        const LayoutLine& line = layout.get_lines().front();
        EXPECT_NEAR(line.left, (200 - word) * c.share, 1.0);
        // Glyph positions already include the line's left offset, so code that draws or hit-tests
        // glyphs must not add it again.
        EXPECT_DOUBLE_EQ(line.glyphs.front().position.x, line.left);
    }
    // A centred layout reports the full width it was given, while a left-aligned one reports only
    // the width of its text.
    EXPECT_DOUBLE_EQ(TextLayout::build(font, "hay", wrapped(200, HorizontalAlignment::Center)).get_size().x, 200);
    EXPECT_DOUBLE_EQ(TextLayout::build(font, "hay", wrapped(200)).get_size().x, word);
}

TEST(TextLayout, MixedScriptsShareOneBaselineAndRunsFollowFaceAndSpan) {
    Font& font = *Font::get_default(16);
    // The middle span mixes Cyrillic with a star that comes from another face, so three spans have
    // to give four runs: a run ends where either the span or the face changes.
    const std::vector<TextSpan> spans = {{"Hi ", std::nullopt, ""}, {"Ёж ★", Color(1, 0, 0), ""}, {"日本", std::nullopt, ""}};
    const auto layout = TextLayout::build(font, spans, wrapped(0));
    ASSERT_EQ(layout.get_lines().size(), 1u);
    const LayoutLine& line = layout.get_lines().front();
    for (const LayoutGlyph& g : line.glyphs) EXPECT_DOUBLE_EQ(g.position.y, line.baseline);
    // Positions must grow across run borders too, which shows that a new face or span carries on
    // from the pen position of the one before.
    for (size_t i = 1; i < line.glyphs.size(); ++i) EXPECT_GT(line.glyphs[i].position.x, line.glyphs[i - 1].position.x);
    std::vector<std::pair<std::string, int>> runs;
    for (const GlyphRun& run : line.runs) runs.emplace_back(run.face->get_family(), run.span);
    EXPECT_EQ(runs, (std::vector<std::pair<std::string, int>>{
                        {"Noto Sans", 0}, {"Noto Sans", 1}, {"DejaVu Sans", 1}, {"Noto Sans CJK SC", 2}}));
    EXPECT_EQ(layout.get_missing_count(), 0u);
}

TEST(TextLayout, PointsFindTheSpanUnderThem) {
    Font& font = *Font::get_default(16);
    const auto spans = RichText::parse("Visit [url=shop]the shop[/url] today\n[url=codex]codex[/url]");
    const auto layout = TextLayout::build(font, spans, wrapped(0));
    ASSERT_EQ(layout.get_lines().size(), 2u);
    const LayoutLine& first = layout.get_lines()[0];
    const LayoutLine& second = layout.get_lines()[1];
    // Aiming at the middle of a glyph's advance and of the line's height keeps the point off the
    // borders, where two spans or two lines meet.
    auto centre_of = [](const LayoutLine& line, size_t i) {
        return Vector2(line.glyphs[i].position.x + line.glyphs[i].advance / 2, line.top + line.height / 2);
    };
    EXPECT_EQ(spans[static_cast<size_t>(layout.span_at(centre_of(first, 0)))].link, "");
    // Counting from 0, "Visit " takes glyphs 0 to 5, so glyph 7 is the h of "the", inside the
    // link. In the second line glyph 2 is the d of "codex".
    EXPECT_EQ(spans[static_cast<size_t>(layout.span_at(centre_of(first, 7)))].link, "shop");
    EXPECT_EQ(spans[static_cast<size_t>(layout.span_at(centre_of(second, 2)))].link, "codex");
    EXPECT_EQ(layout.span_at({first.left + first.width + 40, first.top + 2}), -1);  // past the end
    EXPECT_EQ(layout.span_at({2, layout.get_size().y + 5}), -1);                  // below the text
}

TEST(RichText, ColourAndLinkSpansNestAndUnknownBracketsStay) {
    struct Case {
        const char* markup;
        std::vector<TextSpan> spans;
    };
    const Color teal = *Color::from_html("#5cdbd3");
    const Color red = *Color::named("red");
    // Closing an inner colour brings back the outer one, so c is red again after the teal b. The b
    // and center tags are dropped and the text around them joins into one span. An unknown colour
    // name keeps its opening and closing tags as text, and so do brackets that form no known tag;
    // lb and rb stand for literal brackets.
    const std::vector<Case> cases = {
        {"plain", {{"plain", std::nullopt, ""}}},
        {"Added [color=#5cdbd3]3[/color] item(s)",
         {{"Added ", std::nullopt, ""}, {"3", teal, ""}, {" item(s)", std::nullopt, ""}}},
        {"[color=red]a[color=#5cdbd3]b[/color]c[/color]", {{"a", red, ""}, {"b", teal, ""}, {"c", red, ""}}},
        {"see [url=https://example.org]site[/url]!", {{"see ", std::nullopt, ""}, {"site", std::nullopt, "https://example.org"}, {"!", std::nullopt, ""}}},
        {"[b]bold[/b] [center]x[/center]", {{"bold x", std::nullopt, ""}}},
        {"[lb]x[rb] [2] [color=nope]y[/color] [", {{"[x] [2] [color=nope]y[/color] [", std::nullopt, ""}}},
    };
    for (const Case& c : cases) EXPECT_EQ(RichText::parse(c.markup), c.spans) << c.markup;
    EXPECT_EQ(RichText::strip("[color=#5cdbd3]item_id count[/color]: Add"), "item_id count: Add");
}
