/*
 * Checks which control holds the keyboard focus and how it moves by direction, by tab order, by
 * click and by code. Most tests lay out a grid of buttons, give one the focus, send an action or a
 * click and read the focus owner from the Gui. Disabled, hidden and read-only controls are tried
 * both as targets and as holders, since they must neither gain nor keep the focus.
 */
#include <vector>

#include "engine/gui/Button.h"
#include "engine/gui/HSlider.h"
#include "engine/gui/LineEdit.h"
#include "tests/engine/gui/GuiFixture.h"

namespace qm::test {
namespace {

class Focus : public GuiFixture {
protected:
    // A 3 x 3 grid of buttons with room between them.
    void make_grid() {
        for (int row = 0; row < 3; ++row) {
            for (int col = 0; col < 3; ++col) {
                // Buttons are added row by row, which sets the tree order that tabbing follows.
                // The gaps are 20 wide and 15 high; grid_[1][1] covers x 70 to 110 and y 55 to 85.
                grid_[row][col] = ui(std::make_unique<Button>(), Rect2(10 + col * 60, 10 + row * 45, 40, 30));
            }
        }
    }
    Control* focus() const { return Gui::get().get_focus_owner(); }
    // Null until make_grid() runs; the tree owns the buttons.
    Button* grid_[3][3]{};
};

TEST_F(Focus, DirectionsGoToTheNearestControlThatWay) {
    make_grid();
    grid_[1][1]->grab_focus();
    struct Case {
        const char* action;
        int row, col;
    };
    // Each case starts where the one before left the focus, so their order matters: from the
    // middle to the right, up, along the top row and down the left side.
    for (const Case& c : {Case{"ui_right", 1, 2}, Case{"ui_up", 0, 2}, Case{"ui_left", 0, 1}, Case{"ui_left", 0, 0},
                          Case{"ui_down", 1, 0}, Case{"ui_down", 2, 0}}) {
        action(c.action);
        EXPECT_EQ(focus(), grid_[c.row][c.col]) << c.action << " to " << c.row << "," << c.col;
    }
    // Nothing further that way: the focus stays, and the press is still the GUI's.
    action("ui_down");
    EXPECT_EQ(focus(), grid_[2][0]);
}

TEST_F(Focus, AnExplicitNeighbourWinsOverTheNearest) {
    make_grid();
    // The far corner is chosen because distance alone would lead to grid_[0][1].
    grid_[0][0]->set_focus_neighbor(Side::Right, grid_[2][2]);
    grid_[0][0]->grab_focus();
    action("ui_right");
    EXPECT_EQ(focus(), grid_[2][2]);
    // The other sides still go by distance.
    grid_[0][0]->grab_focus();
    action("ui_down");
    EXPECT_EQ(focus(), grid_[1][0]);
}

TEST_F(Focus, DisabledAndHiddenControlsAreSkipped) {
    make_grid();
    grid_[0][1]->set_disabled(true);
    grid_[0][0]->grab_focus();
    action("ui_right");
    EXPECT_EQ(focus(), grid_[0][2]);
    // A disabled explicit neighbour hands the way on to its own neighbour that way.
    grid_[0][2]->set_focus_neighbor(Side::Left, grid_[0][1]);
    // The chain is [0][2] to the disabled [0][1] to [2][0], so one press to the left ends in the
    // bottom row.
    grid_[0][1]->set_focus_neighbor(Side::Left, grid_[2][0]);
    action("ui_left");
    EXPECT_EQ(focus(), grid_[2][0]);
    grid_[1][0]->hide();
    // With [1][0] hidden, the way up from [2][0] goes on to [0][0].
    action("ui_up");
    EXPECT_EQ(focus(), grid_[0][0]);
    // A disabled or hidden control cannot be given the focus at all.
    grid_[0][1]->grab_focus();
    grid_[1][0]->grab_focus();
    EXPECT_EQ(focus(), grid_[0][0]);
}

TEST_F(Focus, DisablingOrHidingTheFocusedControlDropsTheFocus) {
    make_grid();
    grid_[1][1]->grab_focus();
    grid_[1][1]->set_disabled(true);
    EXPECT_EQ(focus(), nullptr);
    grid_[2][2]->grab_focus();
    grid_[2][2]->hide();
    EXPECT_EQ(focus(), nullptr);
}

TEST_F(Focus, AControlOnAHiddenLayerHearsNoKeys) {
    make_grid();
    int presses = 0;
    grid_[0][0]->pressed.connect([&] { ++presses; });
    grid_[0][0]->grab_focus();
    // Hides the layer, not the button, whose own visibility is left alone.
    layer_->hide();
    action("ui_accept");
    EXPECT_EQ(presses, 0);
    EXPECT_EQ(focus(), nullptr);
    // As long as the layer is hidden, asking for the focus does nothing.
    grid_[0][0]->grab_focus();
    EXPECT_EQ(focus(), nullptr);
    layer_->show();
    // The focus has to be asked for again; this test does not count on show() to bring it back.
    grid_[0][0]->grab_focus();
    action("ui_accept");
    EXPECT_EQ(presses, 1);
}

TEST_F(Focus, SignalsTellWhoLostAndWhoTookTheFocus) {
    make_grid();
    std::vector<std::string> log;
    grid_[0][0]->focus_entered.connect([&] { log.push_back("in 00"); });
    grid_[0][0]->focus_exited.connect([&] { log.push_back("out 00"); });
    grid_[0][1]->focus_entered.connect([&] { log.push_back("in 01"); });
    // Any control other than grid_[0][1], and null as well, is logged as plain "changed".
    Gui::get().focus_changed.connect([&](Control* c) { log.push_back(c == grid_[0][1] ? "changed 01" : "changed"); });
    grid_[0][0]->grab_focus();
    action("ui_right");
    // The loser hears first, then the new holder, and focus_changed comes last, when both already
    // know.
    EXPECT_EQ(log, (std::vector<std::string>{"in 00", "changed", "out 00", "in 01", "changed 01"}));
    grid_[0][1]->release_focus();
    // Giving the focus up also sends focus_changed, this time with no new owner.
    EXPECT_EQ(log.back(), "changed");
    EXPECT_EQ(focus(), nullptr);
}

TEST_F(Focus, TabWalksTheTreeOrderAndWraps) {
    make_grid();
    // The last button in tree order, so the next one wraps round to the first, and going back
    // wraps the other way.
    grid_[2][2]->grab_focus();
    action("ui_focus_next");
    EXPECT_EQ(focus(), grid_[0][0]);
    send(InputEventAction("ui_focus_prev", true));
    EXPECT_EQ(focus(), grid_[2][2]);
}

TEST_F(Focus, ClickModeTakesThePointerButNotNavigation) {
    make_grid();
    grid_[0][1]->set_focus_mode(FocusMode::Click);
    grid_[0][0]->grab_focus();
    action("ui_right");
    // Navigation passes over the click-only button and lands on the one behind it.
    EXPECT_EQ(focus(), grid_[0][2]);
    click(center_of(grid_[0][1]));
    EXPECT_EQ(focus(), grid_[0][1]);
    grid_[1][1]->set_focus_mode(FocusMode::None);
    click(center_of(grid_[1][1]));
    // A click on a control that takes no focus leaves it with its holder instead of clearing it.
    EXPECT_EQ(focus(), grid_[0][1]);
}

TEST_F(Focus, APressOnlyFocusesAnUnfocusedControlWhenSoSet) {
    make_grid();
    Button* menu_item = grid_[0][0];
    Button* plain = grid_[0][1];
    menu_item->set_press_focuses_only(true);
    int menu_presses = 0, plain_presses = 0;
    menu_item->pressed.connect([&] { ++menu_presses; });
    plain->pressed.connect([&] { ++plain_presses; });

    click(center_of(menu_item));
    EXPECT_EQ(focus(), menu_item);
    // The first click is used up by taking the focus; only a click on the already focused item
    // presses it.
    EXPECT_EQ(menu_presses, 0);
    click(center_of(menu_item));
    EXPECT_EQ(menu_presses, 1);

    click(center_of(plain));
    EXPECT_EQ(focus(), plain);
    // Without the setting, one click both focuses and presses.
    EXPECT_EQ(plain_presses, 1);
}

TEST_F(Focus, AFieldOrSliderMadeReadOnlyLetsGoOfTheFocus) {
    auto* edit = ui(std::make_unique<LineEdit>(), Rect2(10, 60, 100, 24));
    auto* slider = ui(std::make_unique<HSlider>(), Rect2(10, 90, 100, 12));
    edit->grab_focus();
    // A read-only control drops the focus at once and cannot take it back, as the second grab
    // shows.
    edit->set_editable(false);
    EXPECT_EQ(focus(), nullptr);
    edit->grab_focus();
    EXPECT_EQ(focus(), nullptr);
    slider->grab_focus();
    // Makes sure the slider can hold the focus while editable; otherwise the checks below would
    // pass for the wrong reason.
    ASSERT_EQ(focus(), slider);
    slider->set_editable(false);
    EXPECT_EQ(focus(), nullptr);
    slider->grab_focus();
    EXPECT_EQ(focus(), nullptr);
}

}  // namespace
}  // namespace qm::test
