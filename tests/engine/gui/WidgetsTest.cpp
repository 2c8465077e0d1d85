/*
 * Exercises the ready-made widgets one at a time: sliders, option lists, check and picture
 * buttons, bars, labels, themes and tabs. Input is sent as canvas points or named actions, and the
 * outcome is read from the widget's state, from lists filled by its signals, or from rendered
 * pixels. Comparing a whole list of signals also catches one sent too often. Tests that load
 * translations clear the server before and after, since its catalogs are shared by the whole
 * process.
 */
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/gui/CheckButton.h"
#include "engine/gui/HBoxContainer.h"
#include "engine/gui/HSlider.h"
#include "engine/gui/LabelControl.h"
#include "engine/gui/OptionButton.h"
#include "engine/gui/ProgressBar.h"
#include "engine/gui/TabContainer.h"
#include "engine/gui/TextureButton.h"
#include "engine/gui/TextureProgress.h"
#include "engine/text/TranslationServer.h"
#include "tests/engine/gui/GuiFixture.h"

namespace qm::test {
namespace {

class Widgets : public GuiFixture {};

TEST_F(Widgets, ASliderFollowsThePointerAndTheKeys) {
    auto* slider = ui(std::make_unique<HSlider>(), Rect2(10, 10, 108, 12));
    slider->set_step(1);
    std::vector<double> values;
    slider->value_changed.connect([&](double v) { values.push_back(v); });
    // The knob is 8 wide, so its centre travels from 14 to 114.
    press({64, 15});
    // 64 is halfway between 14 and 114, which gives 50 on the default range; the press alone moves
    // the knob, without a drag.
    EXPECT_EQ(slider->get_value(), 50);
    move({200, 15}, true);
    // The pointer is far beyond the track's end, and the value stops at the maximum.
    EXPECT_EQ(slider->get_value(), 100);
    release({200, 15});
    move({14, 15}, false);
    EXPECT_EQ(slider->get_value(), 100);
    // The slider took the focus with the press, so the key reaches it. One key press moves it by 5
    // here, not by the step of 1.
    action("ui_left");
    EXPECT_EQ(slider->get_value(), 95);
    // The move after the release is not in the list: without a held button the pointer changes
    // nothing.
    EXPECT_EQ(values, (std::vector<double>{50, 100, 95}));
}

TEST_F(Widgets, ASliderWhoseReleaseWasLostNoLongerFollowsThePointer) {
    auto* slider = ui(std::make_unique<HSlider>(), Rect2(10, 10, 108, 12));
    slider->set_step(1);
    press({64, 15});
    move({114, 15}, true);
    ASSERT_EQ(slider->get_value(), 100);
    // Released outside the window; the pointer comes back over the slider with no button.
    move({64, 15}, false);
    // The first move without a button must end the drag and not set a value itself; the second
    // shows that it stays ended.
    move({14, 15}, false);
    EXPECT_EQ(slider->get_value(), 100);
}

TEST_F(Widgets, RangesClampAndKeepToTheirStep) {
    auto* slider = ui(std::make_unique<HSlider>(), Rect2(10, 10, 100, 12));
    slider->set_min(0);
    slider->set_max(1);
    slider->set_step(0.25);
    struct Case {
        double in, out;
    };
    // 0.3 is 1.2 steps and goes down to 0.25, 0.4 is 1.6 steps and goes up to 0.5, and values
    // outside end on the nearer bound. NAN is ignored, so its 1 is what the case before it left:
    // the order of the cases matters.
    for (const Case& c : {Case{0.3, 0.25}, Case{0.4, 0.5}, Case{-3, 0}, Case{7, 1}, Case{NAN, 1}}) {
        slider->set_value(c.in);
        EXPECT_EQ(slider->get_value(), c.out) << c.in;
    }
}

TEST_F(Widgets, AStoredValueCanBeShownOffTheSteps) {
    auto* slider = ui(std::make_unique<HSlider>(), Rect2(10, 10, 100, 12));
    slider->set_max(100);
    int changes = 0;
    slider->value_changed.connect([&](double) { ++changes; });
    slider->set_value_unsnapped(77.78);
    EXPECT_DOUBLE_EQ(slider->get_value(), 77.78);
    slider->set_value_unsnapped(77.78);
    // NAN compares unequal even to itself, so a plain test for a changed value would let it
    // through and signal it.
    slider->set_value_unsnapped(NAN);
    EXPECT_EQ(changes, 1) << "the same value and a non-number change nothing";
    slider->set_value_unsnapped(250);
    EXPECT_EQ(slider->get_value(), 100) << "still held in range";
    slider->set_value(77.78);
    // The same 77.78 that was kept above is rounded here, as the two setters differ only in the
    // snapping.
    EXPECT_EQ(slider->get_value(), 78) << "the player's moves keep to the step";
}

TEST_F(Widgets, TheOptionListOpensChoosesAndCloses) {
    auto* option = ui(std::make_unique<OptionButton>(), Rect2(10, 10, 100, 30));
    for (const char* item : {"Low", "Medium", "High"}) option->add_item(item);
    std::vector<int> chosen;
    option->item_selected.connect([&](int i) { chosen.push_back(i); });
    EXPECT_EQ(option->get_selected(), 0);
    click(center_of(option));
    ASSERT_TRUE(option->is_list_open());
    // The buttons belong to the open list, so they are fetched after it opens and not used once it
    // has closed.
    std::vector<Button*> items = option->get_list_buttons();
    ASSERT_EQ(items.size(), 3u);
    EXPECT_TRUE(items[0]->has_focus());
    // The list lies below the button.
    EXPECT_GE(items[0]->get_screen_transform().xform({0, 0}).y, 40);
    click(center_of(items[2]));
    EXPECT_EQ(chosen, std::vector<int>{2});
    EXPECT_EQ(option->get_text(), "High");
    EXPECT_FALSE(option->is_list_open());
    tree_->step(0.016);
    // A press outside closes the list without choosing and goes no further.
    click(center_of(option));
    ASSERT_TRUE(option->is_list_open());
    int world_presses = 0;
    // Registered only after the list is open, so the click that opened it is not counted.
    InputRouter::add_unhandled_callback([&](InputEvent&) { ++world_presses; });
    click({300, 170});
    EXPECT_FALSE(option->is_list_open());
    EXPECT_EQ(chosen.size(), 1u);
    EXPECT_EQ(world_presses, 1);  // only the release: the press closed the list
    // So does the cancel action.
    click(center_of(option));
    action("ui_cancel");
    EXPECT_FALSE(option->is_list_open());
}

TEST_F(Widgets, TheOptionListWorksWithKeysAlone) {
    auto* option = ui(std::make_unique<OptionButton>(), Rect2(10, 10, 100, 30));
    for (const char* item : {"Low", "Medium", "High"}) option->add_item(item);
    // This button stands straight below the option button, where a step down would lead if the
    // open list did not hold the navigation.
    auto* other = ui(std::make_unique<Button>(), Rect2(10, 120, 100, 30));
    std::vector<int> chosen;
    option->item_selected.connect([&](int i) { chosen.push_back(i); });
    option->grab_focus();
    action("ui_accept");
    ASSERT_TRUE(option->is_list_open());
    // Navigation stays inside the open list: down twice ends on the last item, not below it.
    action("ui_down");
    action("ui_down");
    action("ui_down");
    // The focus starts on the first item, so two steps reach the third and last, and the extra one
    // changes nothing.
    EXPECT_TRUE(option->get_list_buttons()[2]->has_focus());
    EXPECT_FALSE(other->has_focus());
    action("ui_accept");
    EXPECT_EQ(chosen, std::vector<int>{2});
    // The list's buttons go away with the list, so the focus has to return to the option button,
    // or the keys would have nothing to act on.
    EXPECT_TRUE(option->has_focus());
}

TEST_F(Widgets, AnOpenListOutlivesNeitherItsButtonNorItsLayer) {
    auto* option = ui(std::make_unique<OptionButton>(), Rect2(10, 10, 100, 30));
    option->add_item("One");
    click(center_of(option));
    ASSERT_TRUE(option->is_list_open());
    option->free();
    // The step gives the tree a frame to finish the freeing before the popup and the list are
    // looked for.
    tree_->step(0.016);
    EXPECT_EQ(Gui::get().get_popup(), nullptr);
    // The list is looked up from the root and not below its button, so it does not disappear just
    // because the button is gone; it has to be removed as well.
    EXPECT_EQ(tree_->get_root()->find_child("OptionList", false), nullptr);
    // The list's layer freed first: a later popup does not call back into the freed button.
    auto* second = ui(std::make_unique<OptionButton>(), Rect2(10, 10, 100, 30));
    second->add_item("Two");
    click(center_of(second));
    ASSERT_TRUE(second->is_list_open());
    tree_->get_root()->find_child("OptionList", false)->free();
    // No step runs between the two frees, so the button is freed while its list has only just
    // gone.
    second->free();
    auto* third = ui(std::make_unique<OptionButton>(), Rect2(10, 10, 100, 30));
    third->add_item("Three");
    click(center_of(third));
    EXPECT_TRUE(third->is_list_open());
}

TEST_F(Widgets, ACheckButtonTogglesByPointerAndKeys) {
    auto* check = ui(std::make_unique<CheckButton>(), Rect2(10, 10, 100, 20));
    std::vector<bool> states;
    check->toggled.connect([&](bool on) { states.push_back(on); });
    click(center_of(check));
    check->grab_focus();
    action("ui_accept");
    // The click turns it on and the accept key turns it off again, with one signal for each
    // change.
    EXPECT_EQ(states, (std::vector<bool>{true, false}));
    // With false as second argument the state is set without a signal, so the list of states stays
    // at two.
    check->set_pressed(true, false);
    EXPECT_TRUE(check->is_pressed());
    EXPECT_EQ(states.size(), 2u);
}

TEST_F(Widgets, ACheckRowLightsUpUnderThePointerUnlessDisabled) {
    auto* check = ui(std::make_unique<CheckButton>(), Rect2(10, 10, 120, 20));
    const Color hover = check->get_effective_theme().get_color("item_hover");
    // The row covers x from 10 to 130, so this point is on the row but well to the right of the
    // box; the whole row has to light up.
    const Vector2 beside_the_box{100, 20};
    EXPECT_FALSE(Pixels::near(render()->at(beside_the_box.x, beside_the_box.y), hover));
    move(beside_the_box, false);
    EXPECT_TRUE(Pixels::near(render()->at(beside_the_box.x, beside_the_box.y), hover));
    // The pointer is not moved away, so the highlight must go because of the disabling alone.
    check->set_disabled(true);
    EXPECT_FALSE(Pixels::near(render()->at(beside_the_box.x, beside_the_box.y), hover));
}

TEST_F(Widgets, AFocusedPictureButtonShowsTheRingWhenItHasNoFocusedPicture) {
    auto* button = ui(std::make_unique<TextureButton>(), Rect2(20, 20, 16, 16));
    button->set_normal_texture(solid_texture(16, 16, {0.5, 0.5, 0.5}));
    const Theme& theme = button->get_effective_theme();
    button->grab_focus();
    auto pixels = render();
    // Outward from the left edge: a dark line, the bright band, a dark line.
    const Color ring[] = {theme.get_color("focus_edge_color"), theme.get_color("focus_color"),
                          theme.get_color("focus_color"), theme.get_color("focus_edge_color")};
    // The button's left edge is at x 20, so the loop reads pixels 19, 18, 17 and 16: one dark, two
    // bright, one dark. y 28 is the middle of the side, away from the corners.
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(Pixels::near(pixels->at(19 - i, 28), ring[i])) << "pixel " << i + 1 << " out";
    // With a focused picture of its own, the picture is the focus.
    button->set_focused_texture(solid_texture(16, 16, {0.9, 0.1, 0.1}));
    pixels = render();
    EXPECT_TRUE(Pixels::near(pixels->at(28, 28), {0.9, 0.1, 0.1}));
    // Pixel 18 was in the bright band before; black means that the ring is no longer drawn around
    // the picture.
    EXPECT_TRUE(Pixels::near(pixels->at(18, 28), {0, 0, 0}));
}

TEST_F(Widgets, AProgressBarFillsItsShareOfTheBar) {
    auto* bar = ui(std::make_unique<ProgressBar>(), Rect2(10, 10, 100, 12));
    bar->set_value(50);
    auto pixels = render();
    // Two points well inside the halves serve as samples, so the test does not depend on the
    // theme's colours. They must differ first, or the comparisons below would prove nothing.
    const Color fill = pixels->at(30, 16), empty = pixels->at(90, 16);
    EXPECT_FALSE(Pixels::near(fill, empty));
    // Half of a bar from 10 to 110 ends at 60; the points 5 pixels to either side pin the edge
    // without touching it.
    EXPECT_TRUE(Pixels::near(pixels->at(55, 16), fill));
    EXPECT_TRUE(Pixels::near(pixels->at(65, 16), empty));
    bar->set_value(100);
    EXPECT_TRUE(Pixels::near(render()->at(90, 16), fill));
}

TEST_F(Widgets, LabelsFollowTheLocaleAndTheirBoxFollowsThem) {
    TranslationServer::clear();
    TranslationServer::add_catalog("en", PoCatalog::parse("msgid \"HELLO\"\nmsgstr \"Hi\"\n", "en.po"));
    TranslationServer::add_catalog("fr", PoCatalog::parse("msgid \"HELLO\"\nmsgstr \"Bonjour à tous\"\n", "fr.po"));
    // The box starts with no size of its own, so its width comes from the label in it.
    auto* box = ui(std::make_unique<HBoxContainer>(), Rect2(10, 10, 0, 0));
    auto* label = box->add_child(std::make_unique<LabelControl>());
    label->set_text("HELLO");
    EXPECT_EQ(label->get_shown_text(), "Hi");
    const double narrow = box->get_size().x;
    TranslationServer::set_locale("fr");
    EXPECT_EQ(label->get_shown_text(), "Bonjour à tous");
    // The box is measured right after the change of locale, with no step between: the label's new
    // width must reach its parent at once.
    EXPECT_GT(box->get_size().x, narrow);
    label->set_uppercase(true);
    // The accented letter has to change case as well, which a conversion of plain ASCII would
    // leave as it is.
    EXPECT_EQ(label->get_shown_text(), "BONJOUR À TOUS");
    TranslationServer::clear();
}

// Typed text counts characters, not bytes, across wrapped lines, and keeps the glyphs in place.
TEST_F(Widgets, ALabelShowsOnlyItsVisibleCharacters) {
    // 60 pixels are too narrow for the text on one line, and the check for more than one line
    // below depends on that.
    auto* label = ui(std::make_unique<LabelControl>(), Rect2(0, 0, 60, 0));
    label->set_translate(false);
    label->set_autowrap(true);
    // 16 characters in 20 bytes of UTF-8, as the four accented letters take two bytes each; a cut
    // made by bytes could fall in the middle of a letter.
    label->set_text("Été au lac, déjà");
    const TextLayout& full = label->get_layout();
    ASSERT_GT(full.get_lines().size(), 1u);
    const int total = label->get_total_character_count();
    EXPECT_EQ(total, static_cast<int>(full.get_glyph_count()));
    EXPECT_EQ(label->get_visible_characters(), -1);
    label->set_visible_characters(-7);
    // -1 stands for showing the whole text, and other negative numbers are brought to it.
    EXPECT_EQ(label->get_visible_characters(), -1);
    const size_t first_line = full.get_lines()[0].glyphs.size();
    // The cuts that are easiest to get wrong: nothing, one glyph, exactly the end of the first
    // line, one glyph into the second, and the whole text.
    for (size_t keep : {size_t{0}, size_t{1}, first_line, first_line + 1, static_cast<size_t>(total)}) {
        const TextLayout cut = full.truncated(keep);
        EXPECT_EQ(cut.get_glyph_count(), keep);
        size_t seen = 0;
        for (size_t l = 0; l < cut.get_lines().size(); ++l) {
            const LayoutLine& line = cut.get_lines()[l];
            size_t in_runs = 0;
            for (const GlyphRun& run : line.runs) in_runs += run.count;
            // The runs count the line's glyphs a second time, so a cut must shorten both;
            // otherwise a run would reach past the glyphs that are left.
            EXPECT_EQ(in_runs, line.glyphs.size());
            for (size_t g = 0; g < line.glyphs.size(); ++g, ++seen) {
                EXPECT_EQ(line.glyphs[g].code, full.get_lines()[l].glyphs[g].code);
                // The positions must equal those of the full layout, so text typed out letter by
                // letter does not shift or wrap anew as it grows.
                EXPECT_EQ(line.glyphs[g].position, full.get_lines()[l].glyphs[g].position);
            }
        }
        EXPECT_EQ(seen, keep);
    }
    EXPECT_EQ(full.truncated(1).get_lines()[0].glyphs[0].code, U'É');
}

TEST_F(Widgets, AThemeHoldsForTheControlAndEverythingBelowIt) {
    auto* menu = ui(std::make_unique<Control>("Menu"), Rect2(0, 0, 200, 100));
    auto* inner = ui(std::make_unique<Control>("Inner"), Rect2(0, 0, 50, 50), menu);
    // The label is two levels below the control that gets the theme, and the one between has none
    // of its own, so the lookup has to climb past it.
    auto* label = inner->add_child(std::make_unique<LabelControl>());
    auto* outside = ui(std::make_unique<LabelControl>(), Rect2(0, 120, 50, 20));
    label->set_translate(false);
    label->set_text("Big");
    const double small_height = label->get_combined_minimum_size().y;
    auto big = Theme::make_flat();
    big->set_font_size(32);
    big->set_color("font_color", {1, 0, 0});
    menu->set_theme(big);
    // Addresses are compared, not contents: the label must use this very theme object, not a copy
    // or the default.
    EXPECT_EQ(&label->get_effective_theme(), big.get());
    EXPECT_EQ(&outside->get_effective_theme(), Theme::get_default().get());
    EXPECT_EQ(label->get_effective_theme().get_color("font_color"), Color(1, 0, 0));
    // The new font size reaches the label's minimum size at once.
    EXPECT_GT(label->get_combined_minimum_size().y, small_height * 1.5);
    EXPECT_GE(label->get_size().y, label->get_combined_minimum_size().y);
    // Names the theme lacks come from the flat skin.
    EXPECT_FALSE(big->get_stylebox("tab_active").is_empty());
}

TEST_F(Widgets, TabsShowOnePageAndTranslateTheirTitles) {
    TranslationServer::clear();
    TranslationServer::add_catalog("en", PoCatalog::parse("msgid \"TAB_ITEMS\"\nmsgstr \"Items\"\n", "en.po"));
    TranslationServer::add_catalog("de", PoCatalog::parse("msgid \"TAB_ITEMS\"\nmsgstr \"Gegenstände\"\n", "de.po"));
    auto* tabs = ui(std::make_unique<TabContainer>(), Rect2(10, 10, 250, 120));
    Control* items = tabs->add_child(std::make_unique<Control>("Items"));
    Control* tools = tabs->add_child(std::make_unique<Control>("Tools"));
    tabs->set_tab_title(0, "TAB_ITEMS");
    EXPECT_EQ(tabs->get_tab_title(0), "Items");
    // A page without a title of its own shows its node's name.
    EXPECT_EQ(tabs->get_tab_title(1), "Tools");
    EXPECT_TRUE(items->is_visible());
    EXPECT_FALSE(tools->is_visible());
    std::vector<int> changes;
    tabs->tab_changed.connect([&](int t) { changes.push_back(t); });
    // The tab's rectangle is in the container's own coordinates, so its centre is carried to the
    // canvas before the click.
    click(tabs->get_screen_transform().xform(tabs->get_tab_rect(1).center()));
    EXPECT_EQ(changes, std::vector<int>{1});
    EXPECT_FALSE(items->is_visible());
    EXPECT_TRUE(tools->is_visible());
    const double english_width = tabs->get_tab_rect(0).size.x;
    TranslationServer::set_locale("de");
    // The title was given as a key, so a new locale changes it without setting it again, and the
    // tab's width follows.
    EXPECT_EQ(tabs->get_tab_title(0), "Gegenstände");
    EXPECT_GT(tabs->get_tab_rect(0).size.x, english_width);
    TranslationServer::clear();
}

TEST_F(Widgets, TabsBuiltBeforeEnteringTheTreeShowOnlyTheFirstPage) {
    auto tabs = std::make_unique<TabContainer>();
    Control* first = tabs->add_child(std::make_unique<Control>("First"));
    Control* second = tabs->add_child(std::make_unique<Control>("Second"));
    TabContainer* shown = ui(std::move(tabs), Rect2(10, 10, 200, 100));
    EXPECT_TRUE(first->is_visible());
    EXPECT_FALSE(second->is_visible());
    // The hidden page is laid out like the shown one, so it already has its place when its tab is
    // chosen.
    EXPECT_EQ(second->get_rect(), first->get_rect());
    // Taking the current page away makes the one before it current.
    shown->set_current_tab(1);
    // Page 1 is current when it is taken out, so index 1 no longer exists and the container has to
    // move to 0 and show that page.
    shown->remove_child(second);
    EXPECT_EQ(shown->get_current_tab(), 0);
    EXPECT_TRUE(first->is_visible());
}

TEST_F(Widgets, TextureButtonsShowThePictureOfTheirState) {
    auto normal = solid_texture(16, 16, {1, 0, 0}), pressed = solid_texture(16, 16, {0, 1, 0});
    auto hover = solid_texture(16, 16, {0, 0, 1}), disabled = solid_texture(16, 16, {0.5, 0.5, 0.5});
    auto* b = ui(std::make_unique<TextureButton>(), Rect2(10, 10, 0, 0));
    b->set_normal_texture(normal);
    b->set_pressed_texture(pressed);
    b->set_hover_texture(hover);
    b->set_disabled_texture(disabled);
    // Placed with no size, the button grows to its 16 by 16 picture, so the point (15, 15) lies on
    // it.
    EXPECT_EQ(b->get_size(), Vector2(16, 16));
    EXPECT_EQ(b->get_current_texture().texture, normal);
    move({15, 15}, false);
    EXPECT_EQ(b->get_current_texture().texture, hover);
    press({15, 15});
    // The pointer still hovers over the button here, so the pressed picture wins over the hover
    // one.
    EXPECT_EQ(b->get_current_texture().texture, pressed);
    release({15, 15});
    b->set_toggle_mode(true);
    click({15, 15});
    EXPECT_TRUE(b->is_pressed());
    // After the click the mouse button is up again; the pressed picture now stands for the toggled
    // state.
    EXPECT_EQ(b->get_current_texture().texture, pressed);
    b->set_disabled(true);
    // The button is still toggled on and hovered, so disabled comes before both.
    EXPECT_EQ(b->get_current_texture().texture, disabled);
}

TEST_F(Widgets, ARadialFillSweepsClockwiseFromTheTop) {
    auto* ring = ui(std::make_unique<TextureProgress>(), Rect2(0, 0, 32, 32));
    ring->set_progress_texture(solid_texture(32, 32, {0, 1, 0}));
    ring->set_fill_mode(TextureProgress::Fill::Clockwise);
    ring->set_value(25);
    // The outline is the filled polygon: it begins at the centre, goes to the starting point on
    // the picture's edge, and follows the edge to where the fill ends.
    std::vector<Vector2> outline = ring->get_radial_outline();
    ASSERT_GE(outline.size(), 3u);
    EXPECT_EQ(outline.front(), Vector2(16, 16));
    EXPECT_TRUE(outline[1].is_equal_approx({16, 0}));      // starts straight up
    EXPECT_TRUE(outline.back().is_equal_approx({32, 16}));  // a quarter turn: the right edge
    ring->set_fill_mode(TextureProgress::Fill::CounterClockwise);
    // The same quarter, turned the other way, ends in the middle of the left edge.
    EXPECT_TRUE(ring->get_radial_outline().back().is_equal_approx({0, 16}));
    // A sixth of a turn ends where the ray at 60 degrees leaves the square, not further round.
    ring->set_fill_mode(TextureProgress::Fill::Clockwise);
    // Without a step the value stays at 16.67; rounded to 17 it would end at a slightly different
    // angle.
    ring->set_step(0);
    ring->set_value(100.0 / 6);
    // The ray leaves through the right edge, 16 from the centre, and there it is 16 * tan(30
    // degrees), about 9.24, above it: y is about 6.76.
    EXPECT_TRUE(ring->get_radial_outline().back().is_equal_approx({32, 16 - 16 * std::tan(std::numbers::pi / 6)}));
    // Past a corner the outline takes the corner in, whatever the start.
    ring->set_radial_initial_angle(10);
    // Half a turn from 10 degrees ends at 190, so it passes the corners at 45 degrees, (32, 0),
    // and 135 degrees, (32, 32). Without them the polygon would cut straight across the picture's
    // corners.
    ring->set_value(50);
    const std::vector<Vector2> half = ring->get_radial_outline();
    EXPECT_TRUE(std::any_of(half.begin(), half.end(), [](const Vector2& p) { return p.is_equal_approx({32, 32}); }));
    EXPECT_TRUE(std::any_of(half.begin(), half.end(), [](const Vector2& p) { return p.is_equal_approx({32, 0}); }));
    ring->set_radial_initial_angle(0);
    ring->set_value(0);
    // At zero only the centre is left, which is no area to fill.
    EXPECT_EQ(ring->get_radial_outline().size(), 1u);
    // Along a side the fill is the value's share of the picture.
    ring->set_fill_mode(TextureProgress::Fill::BottomToTop);
    ring->set_value(40);
    // The share is in parts of the picture with y pointing down, so 40 percent from the bottom
    // starts at 0.6 and is 0.4 high.
    EXPECT_EQ(ring->get_fill_share(), Rect2(0, 0.6, 1, 0.4));
}

}  // namespace
}  // namespace qm::test
