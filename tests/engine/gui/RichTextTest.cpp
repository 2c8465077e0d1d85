/*
 * Checks a rich text label through its layout: which target a click on a glyph reports, which
 * spans carry a colour, and how wrapping changes the height. Clicks are aimed by looking up a
 * glyph in the first laid-out line and carrying its centre through the label's text origin and
 * screen transform, so they follow the font's real widths instead of fixed pixels. Translation is
 * switched off before a text is set, so the strings are laid out as written.
 */
#include <vector>

#include "engine/gui/RichTextLabel.h"
#include "tests/engine/gui/GuiFixture.h"

namespace qm::test {
namespace {

class RichTextLinks : public GuiFixture {
protected:
    // The canvas point over the n-th glyph of the first line.
    Vector2 glyph_point(const RichTextLabel* label, size_t n) const {
        const LayoutLine& line = label->get_layout().get_lines().front();
        // A text that wrapped early would leave too few glyphs here, and `at` then throws instead
        // of letting the click land on some other point.
        const LayoutGlyph& g = line.glyphs.at(n);
        const Vector2 local = label->get_text_origin() + Vector2{g.position.x + g.advance / 2, line.top + line.height / 2};
        return label->get_screen_transform().xform(local);
    }
};

TEST_F(RichTextLinks, APressOnALinkCarriesItsTarget) {
    auto* label = ui(std::make_unique<RichTextLabel>(), Rect2(10, 10, 300, 60));
    label->set_translate(false);
    label->set_text("See [url=codex://fish]the fish[/url] or [url=https://example.org]our page[/url].");
    std::vector<std::string> targets;
    label->meta_clicked.connect([&](const std::string& t) { targets.push_back(t); });
    const std::string shown = "See the fish or our page.";
    // An index into the shown text serves as a glyph index: the tags take no glyphs and this ASCII
    // text has one glyph per character.
    click(glyph_point(label, shown.find("fish")));
    click(glyph_point(label, shown.find("page")));
    EXPECT_EQ(targets, (std::vector<std::string>{"codex://fish", "https://example.org"}));
    // Plain text is no link.
    click(glyph_point(label, 0));
    click(glyph_point(label, shown.find("or")));
    EXPECT_EQ(targets.size(), 2u);
}

TEST_F(RichTextLinks, LinksAreColouredAndTheRestIsNot) {
    auto* label = ui(std::make_unique<RichTextLabel>(), Rect2(10, 10, 300, 60));
    label->set_translate(false);
    label->set_text("a [url=x]b[/url] [color=#ff0000]c[/color]");
    const std::vector<TextSpan>& spans = label->get_layout().get_spans();
    // The spans are "a ", the link "b", the space after it, and the red "c", which is why the red
    // one is at index 3.
    ASSERT_EQ(spans.size(), 4u);
    EXPECT_FALSE(spans[0].color.has_value());
    EXPECT_EQ(spans[1].color, Theme::get_default()->get_color("link_color"));
    EXPECT_EQ(spans[3].color, Color(1, 0, 0));
}

TEST_F(RichTextLinks, LongTextWrapsToTheWidthAndGrowsTheMinimumHeight) {
    auto* label = ui(std::make_unique<RichTextLabel>(), Rect2(10, 10, 300, 10));
    label->set_translate(false);
    label->set_text("one two three four five six seven eight nine ten eleven twelve");
    // Measured while the label is still 300 wide, so it is the height to compare with after the
    // width drops to 60.
    const double one_line = label->get_combined_minimum_size().y;
    label->set_size({60, 10});
    EXPECT_GT(label->get_layout().get_lines().size(), 2u);
    EXPECT_GT(label->get_combined_minimum_size().y, one_line * 2);
    EXPECT_GE(label->get_size().y, label->get_combined_minimum_size().y);
}

}  // namespace
}  // namespace qm::test
