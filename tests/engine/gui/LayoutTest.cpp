/*
 * Builds small trees of containers with children of known minimum size and compares the resulting
 * rectangles with sums worked out by hand. Sizes and positions are read straight after a change,
 * with no frame run in between, so the tests also demand that layout is up to date whenever it is
 * asked for. They go from boxes, grids and wrapping containers to anchors, and end with a label
 * whose text changes its box.
 */
#include "engine/gui/CenterContainer.h"
#include "engine/gui/GridContainer.h"
#include "engine/gui/HBoxContainer.h"
#include "engine/gui/LabelControl.h"
#include "engine/gui/MarginContainer.h"
#include "engine/gui/PanelContainer.h"
#include "engine/gui/VBoxContainer.h"
#include "engine/render/ViewportStretch.h"
#include "tests/engine/gui/GuiFixture.h"

namespace qm::test {
namespace {

class Layout : public GuiFixture {
protected:
    // Makes a child whose minimum size is exactly the one given, so the expected numbers depend on
    // the container alone. The parent owns it; the pointer returned is for reading its rectangle.
    Control* block(Node* parent, const Vector2& min, int h_flags = SIZE_FILL, int v_flags = SIZE_FILL) {
        auto c = std::make_unique<Control>();
        c->set_custom_minimum_size(min);
        c->set_h_size_flags(h_flags);
        c->set_v_size_flags(v_flags);
        return parent->add_child(std::move(c));
    }
};

TEST_F(Layout, ABoxGivesTheRoomLeftToItsExpandingChildren) {
    auto* box = ui(std::make_unique<HBoxContainer>(), Rect2(0, 0, 200, 40));
    box->set_separation(10);
    Control* fixed = block(box, {30, 10});
    Control* wide = block(box, {20, 10}, SIZE_EXPAND_FILL);
    Control* wider = block(box, {20, 10}, SIZE_EXPAND_FILL);
    wider->set_stretch_ratio(3.0);
    // Centred instead of stretched across the box: (40 - 10) / 2 = 15 from the top, at its own
    // height of 10.
    Control* small = block(box, {10, 10}, SIZE_FILL, SIZE_SHRINK_CENTER);
    // 200 - (30 + 20 + 20 + 10) - 3 * 10 = 90 left: a quarter and three quarters.
    EXPECT_EQ(fixed->get_rect(), Rect2(0, 0, 30, 40));
    // A quarter of 90 is 22.5, and 20 + 22.5 = 42.5 comes out as 42. The wider one gets 20 + 67.5
    // = 87.5, which comes out as 87. Sizes are cut to whole pixels, so the last child ends at 199
    // and not at 200.
    EXPECT_EQ(wide->get_rect(), Rect2(40, 0, 42, 40));
    EXPECT_EQ(wider->get_rect(), Rect2(92, 0, 87, 40));
    EXPECT_EQ(small->get_rect(), Rect2(189, 15, 10, 10));
    // Minimums and gaps only: 30 + 20 + 20 + 10 + 3 * 10 = 110 wide, and the tallest child gives
    // 10. The room shared out above plays no part.
    EXPECT_EQ(box->get_combined_minimum_size(), Vector2(110, 10));
}

TEST_F(Layout, HiddenChildrenTakeNoRoomAndShowingThemPlacesThemAgain) {
    auto* box = ui(std::make_unique<VBoxContainer>(), Rect2(0, 0, 50, 200));
    box->set_separation(0);
    Control* a = block(box, {10, 20});
    Control* b = block(box, {10, 30});
    Control* c = block(box, {10, 40});
    b->hide();
    // With the middle child hidden, only the first one's 20 is above this child. Shown again it
    // adds 30, and with its larger minimum 60, which gives the 50 and 80 below.
    EXPECT_EQ(c->get_position().y, 20);
    b->show();
    EXPECT_EQ(c->get_position().y, 50);
    b->set_custom_minimum_size({10, 60});
    EXPECT_EQ(c->get_position().y, 80);
    // Removing a child hands its ownership back; the next child moves up to 0 at once.
    std::unique_ptr<Node> taken = box->remove_child(a);
    EXPECT_EQ(b->get_position().y, 0);
    // Put back, even by way of a box outside the tree, it is laid out like any child.
    auto spare = std::make_unique<VBoxContainer>();
    spare->set_separation(0);
    // The child is held as a plain node here, yet the box must still count it as a control: 20 + 5
    // = 25 high.
    spare->add_child_node(std::move(taken));
    spare->add_child(std::make_unique<Control>())->set_custom_minimum_size({10, 5});
    EXPECT_EQ(spare->get_combined_minimum_size(), Vector2(10, 25));
}

TEST_F(Layout, AGridSizesColumnsAndRowsByTheirLargestChild) {
    auto* grid = ui(std::make_unique<GridContainer>(), Rect2(0, 0, 10, 10));
    grid->set_columns(3);
    grid->set_h_separation(2);
    grid->set_v_separation(4);
    // Five children fill three columns row by row: the first three make the top row, the last two
    // the bottom one. Column 0 is the larger of 10 and 20, column 1 the larger of 30 and 10.
    const Vector2 mins[] = {{10, 10}, {30, 5}, {10, 10}, {20, 20}, {10, 10}};
    std::vector<Control*> cells;
    for (const Vector2& m : mins) cells.push_back(block(grid, m));
    // Columns 20, 30, 10 wide; rows 10 and 20 high.
    EXPECT_EQ(grid->get_combined_minimum_size(), Vector2(64, 34));
    // With gaps, the width is 20 + 30 + 10 + 2 * 2 = 64 and the height 10 + 20 + 4 = 34. The 10 x
    // 10 asked for above is too small to stand.
    EXPECT_EQ(grid->get_size(), Vector2(64, 34));  // grown to the minimum
    EXPECT_EQ(cells[1]->get_rect(), Rect2(22, 0, 30, 10));
    EXPECT_EQ(cells[3]->get_rect(), Rect2(0, 14, 20, 20));
    // The last child asks for 10 x 10 but fills its cell: it starts at 20 + 2 across and 10 + 4
    // down and is 30 x 20.
    EXPECT_EQ(cells[4]->get_rect(), Rect2(22, 14, 30, 20));
}

TEST_F(Layout, MarginCentreAndPanelPlaceTheirChildInside) {
    auto* margin = ui(std::make_unique<MarginContainer>(), Rect2(0, 0, 100, 80));
    margin->set_margin(Side::Left, 5);
    margin->set_margin(Side::Top, 6);
    margin->set_margin(Side::Right, 7);
    margin->set_margin(Side::Bottom, 8);
    Control* inner = block(margin, {10, 10});
    // Four different margins show up any mix-up of sides: 100 - 5 - 7 = 88 wide and 80 - 6 - 8 =
    // 66 high.
    EXPECT_EQ(inner->get_rect(), Rect2(5, 6, 88, 66));

    auto* center = ui(std::make_unique<CenterContainer>(), Rect2(0, 0, 100, 80));
    Control* middle = block(center, {20, 10});
    // The child keeps its minimum size, and the rest is halved: (100 - 20) / 2 = 40 and (80 - 10)
    // / 2 = 35.
    EXPECT_EQ(middle->get_rect(), Rect2(40, 35, 20, 10));

    auto* panel = ui(std::make_unique<PanelContainer>(), Rect2(0, 0, 10, 10));
    Control* content = block(panel, {30, 20});
    // The margin is read from the theme, so the check holds when the skin's number changes.
    const double m = Theme::get_default()->get_stylebox("panel").get_content_margin();
    EXPECT_EQ(content->get_rect(), Rect2(m, m, 30, 20));
    EXPECT_EQ(panel->get_size(), Vector2(30 + 2 * m, 20 + 2 * m));
}

TEST_F(Layout, AnchorsFollowTheParentAndTheScreen) {
    auto* frame = ui(std::make_unique<Control>(), Rect2(0, 0, 200, 100));
    auto child = std::make_unique<Control>();
    Control* corner = frame->add_child(std::move(child));
    corner->set_anchors_preset(Control::Preset::BottomRight);
    corner->set_offset(Side::Left, -30);
    corner->set_offset(Side::Top, -20);
    // Left and top are offsets from the parent's bottom right corner: 200 - 30 = 170 and 100 - 20
    // = 80. When the parent grows, the corner moves and the size stays 30 x 20.
    EXPECT_EQ(corner->get_rect(), Rect2(170, 80, 30, 20));
    frame->set_size({300, 150});
    EXPECT_EQ(corner->get_rect(), Rect2(270, 130, 30, 20));
    // A control at the top of a layer fills the visible screen.
    auto* full = ui(std::make_unique<Control>(), Rect2(0, 0, 1, 1));
    full->set_anchors_preset(Control::Preset::FullRect);
    EXPECT_EQ(full->get_size(), ViewportStretch::main().get_visible_size());
}

TEST_F(Layout, PointPresetsSitTheControlOnItsAnchorAtItsMinimumSize) {
    auto* frame = ui(std::make_unique<Control>(), Rect2(0, 0, 200, 100));
    Control* popup = block(frame, {60, 40});
    popup->set_anchors_and_offsets_preset(Control::Preset::Center);
    // Half of what the parent has left over: (200 - 60) / 2 = 70 and (100 - 40) / 2 = 30.
    EXPECT_EQ(popup->get_rect(), Rect2(70, 30, 60, 40));
    popup->set_anchors_and_offsets_preset(Control::Preset::BottomRight);
    EXPECT_EQ(popup->get_rect(), Rect2(140, 60, 60, 40));
    popup->set_anchors_and_offsets_preset(Control::Preset::TopWide);
    // The width now follows both sides of the parent, while the height is still the minimum of 40.
    EXPECT_EQ(popup->get_rect(), Rect2(0, 0, 200, 40));
    // Keeping the offsets keeps the place the control has now.
    popup->set_anchors_preset(Control::Preset::BottomLeft, true);
    EXPECT_EQ(popup->get_rect(), Rect2(0, 0, 200, 40));
    frame->set_size({200, 160});
    // Bound to the bottom edge, the control moves down by the 60 the parent has grown, from 0 to
    // 60.
    EXPECT_EQ(popup->get_position().y, 60);
}

TEST_F(Layout, ATextGrowingInALabelWidensItsBox) {
    auto* box = ui(std::make_unique<HBoxContainer>(), Rect2(0, 0, 10, 10));
    auto* label = box->add_child(std::make_unique<LabelControl>());
    label->set_translate(false);
    label->set_text("Hi");
    const double before = box->get_size().x;
    label->set_text("Hello there, islander");
    EXPECT_GT(box->get_size().x, before);
    // The label has grown with its text too, and the box gives it no more than its minimum.
    EXPECT_EQ(label->get_size(), label->get_combined_minimum_size());
}

}  // namespace
}  // namespace qm::test
