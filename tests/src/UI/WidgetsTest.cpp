/*
 * Checks the game's own widgets one at a time: the option selector, the star row, the swipe scroll
 * area, the tab bar, the texture button and the switch. The fixture's ui() puts a widget into the
 * tree at a given rectangle and hands back a plain pointer, after which a test calls the widget
 * directly or sends it pointer and action input. Several tests step the tree once before sending
 * input, so that the layout is settled. Tables of cases serve where a result depends on numbers.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UI/ExpStars.h"
#include "UI/PickMenuScrollContainer.h"
#include "UI/UiCheckButton.h"
#include "UI/UiSelect.h"
#include "UI/UiTabContainer.h"
#include "UI/UiTextureButton.h"
#include "engine/gui/BaseButton.h"
#include "engine/gui/Button.h"
#include "engine/gui/LabelControl.h"
#include "engine/gui/TabContainer.h"
#include "engine/gui/VBoxContainer.h"
#include "tests/engine/gui/GuiFixture.h"

namespace qm::test {
namespace {

class GameWidgets : public GuiFixture {
protected:
    UiSelect* select(std::vector<std::string> options, const std::string& value) {
        auto made = std::make_unique<UiSelect>();
        made->options = std::move(options);
        made->set_value(value);
        UiSelect* s = ui(std::move(made), Rect2(10, 10, 200, 32));
        // Connected after the starting value is set, so that value does not appear among the
        // recorded changes.
        s->value_changed.connect([this](const std::string& v) { changes.push_back(v); });
        return s;
    }
    std::vector<std::string> changes;
};

TEST_F(GameWidgets, TheSelectorStepsAgainstItsNamesAndWraps) {
    struct Case {
        std::string start;
        std::string steps;  // L: Left, R: Right, n: next_value, p: prev_value
        std::string expected;
    };
    // Left and prev/next are easy to confuse: Left goes back through the list and Right forward,
    // but next_value goes back like Left and prev_value forward like Right. From 30, "n" gives 20
    // and "p" gives 40. Both ends wrap, so Left from 20 gives 40.
    const std::vector<Case> cases = {
        {"20", "L", "40"}, {"20", "LR", "20"}, {"30", "n", "20"}, {"30", "p", "40"}, {"40", "R", "20"},
        // A value outside the list: right goes to the first option, left to the last.
        {"", "R", "20"},   {"", "L", "40"},    {"", "n", "40"},
    };
    for (const Case& c : cases) {
        UiSelect* s = select({"20", "30", "40"}, c.start);
        for (char step : c.steps) {
            if (step == 'L') s->_on_Left_pressed();
            if (step == 'R') s->_on_Right_pressed();
            if (step == 'n') s->next_value();
            if (step == 'p') s->prev_value();
        }
        EXPECT_EQ(s->get_value(), c.expected) << c.start << " " << c.steps;
        EXPECT_EQ(s->label()->get_text(), c.expected);
        // Every case places a selector at the same rectangle, so the old one is removed before the
        // next is made.
        s->free();
    }
}

TEST_F(GameWidgets, TheSelectorIgnoresItsOwnValueAndTextsOutsideItsOptions) {
    UiSelect* s = select({"20", "30"}, "20");
    s->set_value("20");
    s->set_value("25");
    // The number 25 becomes the text "25", which is not an option, so it is ignored like the text
    // before it.
    s->set_value(Value(25));
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(s->get_value(), "20");
    // A number is turned into its text first.
    s->set_value(Value(30.0));
    // The number 30.0 must turn into "30" without a decimal part to match the option. Exactly one
    // change is recorded, which also shows that the three calls above sent none.
    EXPECT_EQ(changes, (std::vector<std::string>{"30"}));
    // The arrows press through the pointer like any button.
    click(center_of(s->right()));
    // From 30, the last of the two options, the right arrow wraps to the first.
    EXPECT_EQ(s->get_value(), "20");
    UiSelect* empty = select({}, "");
    // With no options there is nothing to step to, so the press must leave the value empty.
    empty->_on_Left_pressed();
    EXPECT_EQ(empty->get_value(), "");
}

TEST_F(GameWidgets, StarsFillByHalvesOfALevel) {
    using F = ExpStars::Fill;
    struct Case {
        double stars;
        std::vector<F> fills;
    };
    // Star n is full from n on and half from n - 0.5 on, with no rounding up: 4.99 leaves the
    // fifth star half, and 0.4 leaves the first one empty. Values above five fill the row and go
    // no further.
    const std::vector<Case> cases = {
        {2.5, {F::Full, F::Full, F::Half, F::Empty, F::Empty}}, {0.4, {F::Empty, F::Empty, F::Empty, F::Empty, F::Empty}},
        {0.5, {F::Half, F::Empty, F::Empty, F::Empty, F::Empty}}, {4.99, {F::Full, F::Full, F::Full, F::Full, F::Half}},
        {5.0, {F::Full, F::Full, F::Full, F::Full, F::Full}},   {7.0, {F::Full, F::Full, F::Full, F::Full, F::Full}},
    };
    // One row serves all the cases, so going from 2.5 to 0.4 also checks that stars are emptied
    // again.
    auto* row = ui(std::make_unique<ExpStars>(), Rect2(0, 0, 100, 20));
    for (const Case& c : cases) {
        row->set_stars(c.stars);
        for (int n = 1; n <= ExpStars::kStarCount; ++n) EXPECT_EQ(row->get_fill(n), c.fills[n - 1]) << c.stars << " star " << n;
    }
}

TEST_F(GameWidgets, AFlickKeepsTheLastTenthOfASecond) {
    struct Case {
        std::vector<uint64_t> times;
        std::vector<Vector2> positions;
        uint64_t now;
        Vector2 release;
        double seconds;
        Vector2 change;
    };
    // The travel is taken from the first sample within the last 100 ms to the release. All cases
    // fit a duration of travel / 1000 seconds, at most 0.3, and a scroll of travel x duration x 15
    // against the finger. 200 pixels give 0.2 s and 600; 150 give 0.15 s and 337.5; 600 would give
    // 0.6 s, are held to 0.3 and give 2700.
    const std::vector<Case> cases = {
        // 200 pixels within the window: 0.2 s that scrolls 600 further, against the finger.
        {{1000, 1950, 2000}, {{0, 0}, {0, 300}, {0, 500}}, 2000, {0, 500}, 0.2, {0, -600}},
        // Older samples do not count.
        {{1000, 1905, 2000}, {{0, 900}, {0, 350}, {0, 500}}, 2000, {0, 500}, 0.15, {0, -337.5}},
        // A release without travel in the last 100 ms starts no flick.
        {{1000, 1500, 2000}, {{0, 0}, {0, 300}, {0, 300}}, 2000, {0, 300}, 0.0, {0, 0}},
        // A long flick is held to 0.3 s.
        {{1950, 2000}, {{-600, 0}, {0, 0}}, 2000, {0, 0}, 0.3, {-2700, 0}},
    };
    for (const Case& c : cases) {
        const auto flick = PickMenuScrollContainer::flick_for(c.times, c.positions, c.now, c.release);
        EXPECT_NEAR(flick.seconds, c.seconds, 1e-9);
        EXPECT_NEAR(flick.scroll_change.x, c.change.x, 1e-6);
        EXPECT_NEAR(flick.scroll_change.y, c.change.y, 1e-6);
    }
}

TEST_F(GameWidgets, TheScrollAreaFollowsTheFingerAndIgnoresPressesOutsideIt) {
    auto* scroll = ui(std::make_unique<PickMenuScrollContainer>(), Rect2(0, 0, 200, 200));
    auto* content = scroll->add_child(std::make_unique<VBoxContainer>());
    // Content 1000 high in an area 200 high leaves 800 to scroll, so the drag below is not cut
    // short.
    content->set_custom_minimum_size({200, 1000});
    tree_->step(1.0 / 60.0);
    // This point lies to the right of the area, which ends at x = 200.
    press({300, 100});
    EXPECT_FALSE(scroll->swiping);
    release({300, 100});
    press({100, 150});
    EXPECT_TRUE(scroll->swiping);
    move({100, 70}, true);
    // The finger goes up from 150 to 70, and the content follows it by those 80 pixels.
    EXPECT_DOUBLE_EQ(scroll->get_v_scroll(), 80.0);
    release({100, 70});
    EXPECT_FALSE(scroll->swiping);
}

TEST_F(GameWidgets, TheTabBarTurnsTabsWhileItHoldsTheFocus) {
    auto* set = ui(std::make_unique<UiTabContainer>(), Rect2(0, 0, 400, 300));
    for (int i = 0; i < 4; ++i) set->tabs()->add_child(std::make_unique<Control>("Page" + std::to_string(i)));
    tree_->step(1.0 / 60.0);
    action("ui_left");
    // Without the focus the key changes nothing; the same key turns the tab further down.
    EXPECT_EQ(set->tabs()->get_current_tab(), 0);
    set->tabs_focus_button()->grab_focus();
    EXPECT_TRUE(set->focused);
    EXPECT_EQ(set->tabs()->get_theme(), set->tab_fg_focus_style());
    action("ui_left");
    // Left from the first of four tabs wraps to the last, and the two steps right then go over 0
    // to 1.
    EXPECT_EQ(set->tabs()->get_current_tab(), 3);
    action("ui_right");
    action("ui_right");
    EXPECT_EQ(set->tabs()->get_current_tab(), 1);
    set->tabs_focus_button()->release_focus();
    EXPECT_FALSE(set->focused);
    EXPECT_EQ(set->tabs()->get_theme(), set->tab_fg_style());
}

TEST_F(GameWidgets, ATextureButtonsFaceSinksWhileHeld) {
    auto* button = ui(std::make_unique<UiTextureButton>(), Rect2(10, 10, 100, 40));
    button->set_ignore_texture_size(true);
    auto* face = button->add_child(std::make_unique<LabelControl>("Face"));
    // A starting position other than zero shows that the release restores the old place and does
    // not just reset it.
    face->set_position({5, 3});
    tree_->step(1.0 / 60.0);
    // The focused textures are compared below, so the button takes the focus before it is pressed.
    button->grab_focus();
    press(center_of(button));
    EXPECT_EQ(face->get_position(), Vector2(5, 3 + UiTextureButton::kPressOffset));
    EXPECT_EQ(button->get_shown_focused_texture().texture, button->foused_pressed_texture.texture);
    release(center_of(button));
    EXPECT_EQ(face->get_position(), Vector2(5, 3));
    EXPECT_EQ(button->get_shown_focused_texture().texture, button->foused_texture.texture);
}

TEST_F(GameWidgets, TheSwitchShowsItsFocusedPairWhileFocused) {
    auto* check = ui(std::make_unique<UiCheckButton>(), Rect2(10, 10, 40, 20));
    tree_->step(1.0 / 60.0);
    EXPECT_FALSE(check->is_showing_focused());
    check->grab_focus();
    EXPECT_TRUE(check->is_showing_focused());
    // The accept action reaches the switch through its focus and turns it on; losing the focus
    // afterwards ends the focused look.
    action("ui_accept");
    EXPECT_TRUE(check->is_pressed());
    check->release_focus();
    EXPECT_FALSE(check->is_showing_focused());
}

}  // namespace
}  // namespace qm::test
