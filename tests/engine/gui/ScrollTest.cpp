/*
 * Drives a scroll container holding twenty equal rows and checks the scroll offset it ends up with
 * after direct setting, focus changes, tweens, drags, flicks and the wheel. The offset shows up as
 * the negated position of the list inside the window, so the tests can read either one. Input goes
 * in as canvas points through the fixture, and time moves only when the tree is stepped, so
 * tweened and flicked scrolls are followed step by step.
 */
#include <vector>

#include "engine/gui/Button.h"
#include "engine/gui/ScrollContainer.h"
#include "engine/gui/VBoxContainer.h"
#include "tests/engine/gui/GuiFixture.h"

namespace qm::test {
namespace {

constexpr double kRow = 30.0;
constexpr int kRows = 20;
constexpr double kWindow = 100.0;

class Scroll : public GuiFixture {
protected:
    void SetUp() override {
        GuiFixture::SetUp();
        scroll_ = ui(std::make_unique<ScrollContainer>(), Rect2(20, 20, 120, kWindow));
        auto list = std::make_unique<VBoxContainer>();
        // With no gap between rows, row i starts at exactly i * 30 and the whole list is 600 high;
        // the numbers in the tests below rest on this.
        list->set_separation(0);
        list_ = scroll_->add_child(std::move(list));
        for (int i = 0; i < kRows; ++i) {
            auto row = std::make_unique<Button>("Row" + std::to_string(i));
            row->set_custom_minimum_size({100, kRow});
            rows_.push_back(list_->add_child(std::move(row)));
        }
    }
    // The row's top and bottom inside the window.
    std::pair<double, double> shown_span(const Control* row) const {
        // The list moves up by the scroll, so its negative y turns a place in the content into one
        // in the window: row 5 starts at 150 and is shown at 30 when the scroll is 120.
        const double top = row->get_position().y + list_->get_position().y;
        return {top, top + row->get_size().y};
    }
    ScrollContainer* scroll_ = nullptr;
    VBoxContainer* list_ = nullptr;
    std::vector<Button*> rows_;
};

TEST_F(Scroll, TheScrollIsKeptWithinTheContent) {
    EXPECT_EQ(list_->get_size().y, kRow * kRows);
    // 600 of content less the 100 shown leaves 500 to scroll; anything beyond that is cut to 500,
    // and anything below zero to 0.
    EXPECT_EQ(scroll_->get_max_scroll().y, kRow * kRows - kWindow);
    scroll_->set_v_scroll(45);
    EXPECT_EQ(scroll_->get_v_scroll(), 45);
    EXPECT_EQ(list_->get_position().y, -45);
    scroll_->set_v_scroll(1e6);
    EXPECT_EQ(scroll_->get_v_scroll(), kRow * kRows - kWindow);
    scroll_->set_v_scroll(-5);
    EXPECT_EQ(scroll_->get_v_scroll(), 0);
}

TEST_F(Scroll, ContentKeptClearOfTheBarIsLaidNarrower) {
    const double bar = scroll_->get_effective_theme().get_constant("scroll_bar_width");
    EXPECT_EQ(list_->get_size().x, 120.0) << "by default the bar lies over the content's edge";
    scroll_->set_content_clear_of_bar(true);
    EXPECT_EQ(list_->get_size().x, 120.0 - bar - ScrollContainer::kBarGap);
    // The 100 is the custom minimum width of the rows, which the container passes on as its own
    // and widens by the bar and the gap.
    EXPECT_EQ(scroll_->get_minimum_size().x, 100.0 + bar + ScrollContainer::kBarGap) << "the rows' width and the room";
    scroll_->set_v_scroll_enabled(false);
    EXPECT_EQ(list_->get_size().x, 120.0) << "no bar, no room";
}

TEST_F(Scroll, AFocusedChildIsScrolledIntoView) {
    scroll_->set_follow_focus(true);
    rows_[12]->grab_focus();
    // Row 12 spans 360 to 390 in the content, so its foot can only be in view from a scroll of 290
    // on; the ring's reach is added to that.
    auto [top, bottom] = shown_span(rows_[12]);
    EXPECT_GE(top, 0);
    EXPECT_LE(bottom, kWindow);
    // The least scroll that shows the row and its focus ring: just above the bottom edge.
    EXPECT_EQ(bottom, kWindow - Control::kFocusRingReach);
    // Navigating further down keeps the focused row in view, back up likewise.
    for (int i = 0; i < 4; ++i) action("ui_down");
    EXPECT_EQ(Gui::get().get_focus_owner(), rows_[16]);
    std::tie(top, bottom) = shown_span(rows_[16]);
    EXPECT_GE(top, 0);
    EXPECT_LE(bottom, kWindow);
    // Coming from below, the row is met at the window's top edge, so here it is the top that keeps
    // the ring's reach clear, not the bottom.
    rows_[1]->grab_focus();
    std::tie(top, bottom) = shown_span(rows_[1]);
    EXPECT_EQ(top, Control::kFocusRingReach);
}

TEST_F(Scroll, WithoutFollowFocusTheScrollStays) {
    rows_[12]->grab_focus();
    EXPECT_EQ(scroll_->get_v_scroll(), 0);
}

TEST_F(Scroll, ClicksOnRowsAreCutToTheWindow) {
    int pressed = 0;
    // Row 5 has its top at 150 in the content, which is canvas y 170, while the window ends at
    // 120.
    rows_[5]->pressed.connect([&] { ++pressed; });
    // Row 5 lies below the window's bottom: a click there is outside the container.
    click({60, 20 + 5 * kRow + 5});
    EXPECT_EQ(pressed, 0);
    scroll_->set_v_scroll(4 * kRow);
    // A scroll of 120 brings row 5 to 30 inside the window, canvas y 50, so a click at y 55 falls
    // five pixels into it.
    click({60, 20 + kRow + 5});
    EXPECT_EQ(pressed, 1);
}

TEST_F(Scroll, TweenedScrollArrivesOverTime) {
    scroll_->scroll_to({0, 200}, 0.5);
    tree_->step(0.1);
    tree_->step(0.1);
    // Two steps make 0.2 of the 0.5 seconds, so the scroll must be under way but not there yet.
    // The ten steps that follow run well past the end, where it has to rest on 200 exactly.
    const double midway = scroll_->get_v_scroll();
    EXPECT_GT(midway, 0);
    EXPECT_LT(midway, 200);
    for (int i = 0; i < 10; ++i) tree_->step(0.1);
    EXPECT_EQ(scroll_->get_v_scroll(), 200);
}

TEST_F(Scroll, DraggingOverARowScrollsInsteadOfPressing) {
    int pressed = 0, ups = 0;
    rows_[1]->pressed.connect([&] { ++pressed; });
    rows_[1]->button_up.connect([&] { ++ups; });
    const Vector2 start{60, 20 + kRow + 10};
    press(start);
    move(start + Vector2{0, -20}, true);
    move(start + Vector2{0, -40}, true);
    EXPECT_TRUE(scroll_->is_drag_scrolling());
    // The scroll equals the finger's whole travel of 40, so no part of it is lost to the distance
    // that tells a drag from a press.
    EXPECT_EQ(scroll_->get_v_scroll(), 40);
    release(start + Vector2{0, -40});
    EXPECT_EQ(pressed, 0);
    // The row still gets its button_up once, so a look it took on when pressed can be undone, but
    // no click is reported.
    EXPECT_EQ(ups, 1);
}

TEST_F(Scroll, AFlickCarriesOnAfterTheReleaseAndSlowsDown) {
    std::vector<std::string> log;
    scroll_->scroll_started.connect([&] { log.push_back("started"); });
    scroll_->scroll_ended.connect([&] { log.push_back("ended"); });
    const Vector2 start{60, 100};
    press(start);
    // Four moves of 10 pixels upwards scroll the list down by 40 and give the flick its speed.
    for (int i = 1; i <= 4; ++i) move(start - Vector2{0, 10.0 * i}, true);
    release(start - Vector2{0, 40});
    const double at_release = scroll_->get_v_scroll();
    EXPECT_EQ(at_release, 40);
    EXPECT_TRUE(scroll_->is_drag_scrolling());
    tree_->step(0.05);
    // Both distances cover the same 0.05 seconds, so a smaller second one means a lower speed.
    const double first = scroll_->get_v_scroll() - at_release;
    tree_->step(0.05);
    const double second = scroll_->get_v_scroll() - at_release - first;
    EXPECT_GT(first, 0);
    EXPECT_GT(second, 0);
    EXPECT_LT(second, first);
    // The count limits the wait to 200 steps, ten seconds of tree time: a flick that did not come
    // to rest would fail the next check instead of looping forever.
    for (int i = 0; i < 200 && scroll_->is_drag_scrolling(); ++i) tree_->step(0.05);
    EXPECT_FALSE(scroll_->is_drag_scrolling());
    EXPECT_LE(scroll_->get_v_scroll(), scroll_->get_max_scroll().y);
    // One start and one end for the drag and the glide together: the release in between must not
    // send an end of its own.
    EXPECT_EQ(log, (std::vector<std::string>{"started", "ended"}));
}

TEST_F(Scroll, ADragWhoseReleaseWasLostStopsScrolling) {
    int ended = 0;
    scroll_->scroll_ended.connect([&] { ++ended; });
    const Vector2 start{60, 100};
    press(start);
    move(start - Vector2{0, 20}, true);
    move(start - Vector2{0, 40}, true);
    ASSERT_EQ(scroll_->get_v_scroll(), 40);
    // Let go outside the window: the next move comes with no button held.
    move(start - Vector2{0, 50}, false);
    // A second move without a button shows that the drag is really over; were it still held, the
    // scroll would follow to 70.
    move(start - Vector2{0, 70}, false);
    EXPECT_EQ(scroll_->get_v_scroll(), 40);
    EXPECT_FALSE(scroll_->is_drag_scrolling());
    EXPECT_EQ(ended, 1);
}

TEST_F(Scroll, TheWheelScrollsTheListUnderThePointer) {
    // The wheel arrives as a mouse button, pressed and released at once; the pair scrolls by a
    // single step, so the release must not count again.
    press({60, 60}, MOUSE_BUTTON_WHEEL_DOWN);
    release({60, 60}, MOUSE_BUTTON_WHEEL_DOWN);
    EXPECT_EQ(scroll_->get_v_scroll(), ScrollContainer::kWheelStep);
}

}  // namespace
}  // namespace qm::test
