/*
 * Runs the text fit audit over small scenes and checks that it passes texts that fit and names the
 * trouble with those that do not. A test builds panels, labels, buttons or lists on the fixture's
 * layer, then audits the whole tree against a screen of 1280 by 720. Scenes with one fault go
 * through a helper that demands exactly one problem and returns its wording, which is then
 * searched for a telling phrase. Since the audit walks from the root, whatever an earlier scene
 * left behind would be counted too.
 */
#include <functional>

#include "engine/gui/Button.h"
#include "engine/gui/LabelControl.h"
#include "engine/gui/Panel.h"
#include "engine/gui/ScrollContainer.h"
#include "engine/gui/TabContainer.h"
#include "engine/gui/TextFitAudit.h"
#include "engine/gui/VBoxContainer.h"
#include "engine/text/Label.h"
#include "tests/engine/gui/GuiFixture.h"

namespace qm::test {
namespace {

class TextFitAuditTest : public GuiFixture {
protected:
    // A label at a place; a wrapped one keeps the width it is given and grows down.
    LabelControl* label(const std::string& text, const Rect2& rect, Node* parent, bool wrapped = false) {
        // Translation is turned off and wrapping chosen before the text is set, so the label is
        // measured with its final settings when it is placed.
        auto l = std::make_unique<LabelControl>();
        l->set_translate(false);
        l->set_autowrap(wrapped);
        l->set_text(text);
        return ui(std::move(l), rect, parent);
    }
    // The screen is passed in as a rectangle, so the bounds of the audit do not depend on the size
    // of the canvas the fixture draws on.
    std::vector<TextFitAudit::Problem> audit() const { return TextFitAudit::check(*tree_->get_root(), Rect2(0, 0, 1280, 720)); }
    // The one problem found, or a failure.
    std::string only_problem() const {
        // ASSERT macros return without a value and cannot be used in a function that returns a
        // string. So a wrong count is recorded with EXPECT and an empty text is returned for none,
        // in which the callers' search finds nothing and fails as well.
        const auto problems = audit();
        EXPECT_EQ(problems.size(), 1u) << TextFitAudit::describe(problems);
        return problems.empty() ? "" : problems.front().what;
    }
};

TEST_F(TextFitAuditTest, TextsThatFitTheirLabelsAndBoxesPass) {
    auto* panel = ui(std::make_unique<Panel>(), Rect2(100, 100, 400, 200));
    label("Short", Rect2(10, 10, 200, 40), panel);
    label("A long line that wraps to the label's width and stays inside it", Rect2(10, 60, 150, 120), panel, true);
    auto* button = ui(std::make_unique<Button>(), Rect2(600, 100, 200, 40));
    button->get_label()->set_translate(false);
    button->set_text("OK");
    EXPECT_TRUE(audit().empty()) << TextFitAudit::describe(audit());
}

// Each way a translation breaks a screen, alone on it. A label or button grows to its text, so a
// long one runs out of the panel around it.
TEST_F(TextFitAuditTest, EachWayATextBreaksOutIsNamed) {
    struct Case {
        const char* name;
        // Gets the fresh panel of its case to build in; a scene that must lie outside the panel
        // reaches the layer through the panel's parent.
        std::function<void(Control*)> build;
        const char* found;
    };
    const std::string longer = "A translation far longer than the English";
    const Case cases[] = {
        {"a wrapped text past the panel's foot", [&](Control* p) { label(longer + longer + longer, Rect2(10, 10, 80, 20), p, true); },
         "runs out of its panel"},
        {"a label past its panel", [&](Control* p) { label(longer, Rect2(300, 10, 60, 40), p); }, "runs out of its panel"},
        {"a label off the screen", [&](Control* p) { label("Edge", Rect2(1300, 10, 100, 40), p->get_parent()); }, "off the screen"},
        {"a button past its panel", [&](Control* p) {
             // The panel is 400 wide and the button starts at 300, so it has 100 pixels before it
             // breaks out; the 60 it is given is only a starting width.
             auto* b = ui(std::make_unique<Button>(), Rect2(300, 10, 60, 30), p);
             b->get_label()->set_translate(false);
             b->set_text(longer);
         }, "runs out of its panel"},
        {"a text cut by a clipping box", [&](Control* p) {
             // The box lies wholly inside the panel and the label starts at 80 of its 100 pixels,
             // so the cut at the box's edge is the one thing to report.
             auto* clip = ui(std::make_unique<Control>(), Rect2(10, 10, 100, 40), p);
             clip->set_clip_contents(true);
             label("Clipped", Rect2(80, 0, 100, 40), clip);
         }, "cut by its clipping box"},
        {"a glyph no face has", [&](Control* p) { label("\xEE\x80\x80", Rect2(10, 10, 100, 40), p); }, "have no glyph"},
    };
    for (const Case& c : cases) {
        // Names the case in the message of a failure, as the checks below sit on the same lines
        // for all of them.
        SCOPED_TRACE(c.name);
        auto* panel = ui(std::make_unique<Panel>(), Rect2(100, 100, 400, 200));
        c.build(panel);
        EXPECT_NE(only_problem().find(c.found), std::string::npos) << TextFitAudit::describe(audit());
        layer_->remove_child(panel);
        // The label off the screen hangs beside the panel, not in it, so the layer is emptied as
        // well. A leftover would give the next case a second problem and fail the count of one.
        for (Node* n : layer_->get_children()) layer_->remove_child(n);
    }
}

TEST_F(TextFitAuditTest, HiddenTextsPassAndAScrollingListIsBoundOnlySideways) {
    auto* hidden = ui(std::make_unique<Panel>(), Rect2(100, 100, 50, 50));
    label("Nobody sees this long text", Rect2(0, 0, 20, 20), hidden);
    // Only the panel is hidden, not the label in it: the audit has to take an ancestor's state
    // into account.
    hidden->hide();
    auto* faded = label("Faded away to nothing at all", Rect2(0, 0, 20, 20), layer_);
    // Still visible by its flag but with an alpha of zero, which the audit treats like hidden.
    faded->set_modulate({1, 1, 1, 0});
    auto* list = ui(std::make_unique<Panel>(), Rect2(380, 80, 240, 140));
    auto* scroll = ui(std::make_unique<ScrollContainer>(), Rect2(20, 20, 200, 100), list);
    auto* rows = scroll->add_child(std::make_unique<VBoxContainer>());
    // Twelve rows stand in a window 100 high. Rows past its foot can be scrolled to, so they are
    // no problem.
    for (int i = 0; i < 12; ++i) {
        auto* row = rows->add_child(std::make_unique<LabelControl>());
        row->set_translate(false);
        row->set_text("Row " + std::to_string(i));
    }
    EXPECT_TRUE(audit().empty()) << TextFitAudit::describe(audit());
    rows->add_child(std::make_unique<LabelControl>())->set_text("A row far too wide for the list's window");
    // The list widens to its widest row, past its panel.
    EXPECT_NE(only_problem().find("runs out of its panel"), std::string::npos);
}

TEST_F(TextFitAuditTest, ATabRowWiderThanItsContainer) {
    auto* panel = ui(std::make_unique<Panel>(), Rect2(100, 100, 200, 200));
    // The tabs take 120 of the panel's 200 pixels. Two short titles fit, while the third makes the
    // row of tabs wider than the panel, and it is the panel that the problem is reported against.
    auto* tabs = ui(std::make_unique<TabContainer>(), Rect2(0, 0, 120, 200), panel);
    for (const char* title : {"One", "Two"}) tabs->add_child(std::make_unique<Control>(title));
    EXPECT_TRUE(audit().empty()) << TextFitAudit::describe(audit());
    tabs->add_child(std::make_unique<Control>("A third with a long title"));
    EXPECT_NE(only_problem().find("runs out of its panel"), std::string::npos);
}

// A text drawn straight on the canvas, as a notice line is, is looked at for its glyphs only: it
// may stand anywhere, off the screen too.
TEST_F(TextFitAuditTest, ATextOnTheCanvasIsCheckedForItsGlyphs) {
    auto* line = layer_->add_child(std::make_unique<Label>());
    line->set_translate(false);
    line->set_text("Far off the screen");
    line->set_position({2000.0, 2000.0});
    EXPECT_TRUE(audit().empty()) << TextFitAudit::describe(audit());
    // The text still stands at 2000, 2000, so the single problem found is the glyph and not the
    // place.
    line->set_text("Tofu \xEE\x80\x80");
    EXPECT_NE(only_problem().find("have no glyph"), std::string::npos);
}

}  // namespace
}  // namespace qm::test
