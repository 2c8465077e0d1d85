/*
 * Checks dragging from one control to another through simulated pointer input. Three cells stand
 * in a row, Source apart and Left and Right touching, and each notes what is dropped on it. A
 * press followed by a long enough move begins the drag, and a release, or a move with no button
 * held, ends it. Each end sends drag_ended with whether the drop landed, and the fixture collects
 * these results.
 */
#include <vector>

#include "tests/engine/gui/DragCell.h"
#include "tests/engine/gui/GuiFixture.h"

namespace qm::test {
namespace {

class DragDrop : public GuiFixture {
protected:
    void SetUp() override {
        GuiFixture::SetUp();
        // The tree takes each cell over; the members are plain pointers to use during the test.
        // Left and Right share the edge at x = 70.
        source_ = ui(std::make_unique<DragCell>("Source"), Rect2(10, 10, 20, 20));
        left_ = ui(std::make_unique<DragCell>("Left"), Rect2(50, 10, 20, 20));
        right_ = ui(std::make_unique<DragCell>("Right"), Rect2(70, 10, 20, 20));
        Gui::get().drag_ended.connect([this](bool ok) { results_.push_back(ok); });
    }
    // Presses on the source and moves past the drag threshold.
    void start() {
        press({15, 15});
        // One pixel beyond the threshold, so that the move counts as a drag and not as an unsteady
        // click.
        move({15 + Gui::kDragThreshold + 1, 15}, true);
    }
    DragCell* source_ = nullptr;
    DragCell* left_ = nullptr;
    DragCell* right_ = nullptr;
    std::vector<bool> results_;
};

TEST_F(DragDrop, TheDropLandsOnExactlyTheTargetUnderThePointer) {
    start();
    ASSERT_TRUE(Gui::get().is_dragging());
    EXPECT_EQ(Gui::get().get_drag_data()["source"], "Source");
    // Just inside the right cell, one pixel past the edge it shares with the left one.
    move({70.5, 20}, true);
    release({70.5, 20});
    EXPECT_EQ(right_->dropped, std::vector<std::string>{"Source"});
    EXPECT_TRUE(left_->dropped.empty());
    EXPECT_EQ(results_, std::vector<bool>{true});
    EXPECT_FALSE(Gui::get().is_dragging());
}

TEST_F(DragDrop, ThePreviewFollowsThePointerOnTheTopLayerAndGoesAfterwards) {
    start();
    Control* preview = Gui::get().get_drag_preview();
    ASSERT_NE(preview, nullptr);
    auto* layer = dynamic_cast<CanvasLayer*>(preview->get_parent());
    ASSERT_NE(layer, nullptr);
    // The layer is found through the preview's parent, and kept to check that it is empty after
    // the drop.
    EXPECT_EQ(layer->get_layer(), Gui::kTopLayer);
    move({120, 90}, true);
    EXPECT_EQ(preview->get_position(), Vector2(120, 90));
    // The preview is never what the pointer hits.
    EXPECT_EQ(Gui::get().control_at(*tree_, {121, 91}), nullptr);
    release({120, 90});
    EXPECT_EQ(Gui::get().get_drag_preview(), nullptr);
    EXPECT_EQ(layer->get_child_count(), 0u);
}

TEST_F(DragDrop, TheCursorSaysWhetherTheTargetTakesTheDrop) {
    right_->accepts = false;
    start();
    move({60, 20}, true);
    EXPECT_EQ(Input::get().get_cursor_shape(), CursorShape::CanDrop);
    move({80, 20}, true);
    EXPECT_EQ(Input::get().get_cursor_shape(), CursorShape::Forbidden);
    move({200, 150}, true);
    // Over empty space the cursor is the same as over a target that refuses.
    EXPECT_EQ(Input::get().get_cursor_shape(), CursorShape::Forbidden);
    release({200, 150});
    EXPECT_EQ(Input::get().get_cursor_shape(), CursorShape::Arrow);
}

TEST_F(DragDrop, ReleasingOutsideAnyTargetCancelsCleanly) {
    start();
    move({200, 150}, true);
    release({200, 150});
    EXPECT_EQ(results_, std::vector<bool>{false});
    EXPECT_TRUE(left_->dropped.empty());
    EXPECT_TRUE(right_->dropped.empty());
    EXPECT_FALSE(Gui::get().is_dragging());
    // A refusing target cancels the same way.
    right_->accepts = false;
    start();
    // No move comes before this release, so the target is found from the release's own position.
    release({80, 20});
    EXPECT_TRUE(right_->dropped.empty());
    // The second `false` also shows that a new drag could begin after the cancelled one.
    EXPECT_EQ(results_, (std::vector<bool>{false, false}));
}

TEST_F(DragDrop, AMoveWithNoButtonHeldEndsADragWhoseReleaseWasLost) {
    start();
    move({60, 20}, false);
    EXPECT_FALSE(Gui::get().is_dragging());
    EXPECT_EQ(results_, std::vector<bool>{false});
    // The drag is already over, so the late release must not drop anything on Left.
    release({60, 20});
    EXPECT_TRUE(left_->dropped.empty());
}

TEST_F(DragDrop, ASmallWiggleIsStillAPressAndNothingDrags) {
    // The cell now returns no drag data, so even a move past the threshold leaves a plain press.
    source_->draggable = false;
    start();
    EXPECT_FALSE(Gui::get().is_dragging());
    release({20, 15});
    press({15, 15});
    move({17, 15}, true);
    EXPECT_FALSE(Gui::get().is_dragging());
    release({17, 15});
    EXPECT_TRUE(results_.empty());
}

TEST_F(DragDrop, OnlyTheLeftButtonDrags) {
    press({15, 15}, MOUSE_BUTTON_RIGHT);
    // Built by hand so that its mask carries the right button's bit.
    InputEventMouseMotion m;
    m.set_position({75, 20});
    m.set_button_mask(mouse_button_bit(MOUSE_BUTTON_RIGHT));
    send(m);
    EXPECT_FALSE(Gui::get().is_dragging());
    release({75, 20}, MOUSE_BUTTON_RIGHT);
    // The next left click on a target is only a click.
    click({75, 20});
    EXPECT_TRUE(right_->dropped.empty());
    EXPECT_TRUE(results_.empty());
}

TEST_F(DragDrop, TheControlsUnderADragHearThePointerComeAndGo) {
    std::vector<std::string> log;
    left_->mouse_entered.connect([&] { log.push_back("into left"); });
    left_->mouse_exited.connect([&] { log.push_back("out of left"); });
    right_->mouse_entered.connect([&] { log.push_back("into right"); });
    start();
    move({55, 20}, true);
    move({75, 20}, true);
    // Hovering follows the pointer during a drag as well, and the preview does not get in its way.
    EXPECT_EQ(Gui::get().get_hovered(), right_);
    release({75, 20});
    // The old control's exit comes before the new one's entry. Source, and Right's exit, are not
    // listened to, so they leave no entries.
    EXPECT_EQ(log, (std::vector<std::string>{"into left", "out of left", "into right"}));
}

}  // namespace
}  // namespace qm::test
