#include "UI/SlotGrid.h"

#include "TestSlotGrid.h"

#include "../Utils/CueRecorder.h"
#include "InventoryFixture.h"
#include "UI/InventoryCell.h"
#include "UI/PagingManager.h"
#include "UI/SlotGridCell.h"
#include "Utils/Singleton.h"
#include "engine/core/Easing.h"
#include "engine/core/Timer.h"
#include "engine/gui/GuiTypes.h"
#include "engine/gui/TextureRect.h"

namespace qm::test {

class SlotGridTest : public InventoryFixture {
protected:
    void SetUp() override {
        InventoryFixture::SetUp();
        backpack = make_inventory(16, "Backpack");
        grid = level->add_child(std::make_unique<TestSlotGrid>());
    }
    void open() {
        grid->ui_show();
        grid->connect_inventory(backpack);
        backpack->ui_show();
        seconds(Inventory::kCloseCooldownSeconds + 0.05);
    }
    int plays(const char* file) const { return cues.plays_of(file); }

    CueRecorder cues;
    Inventory* backpack = nullptr;
    TestSlotGrid* grid = nullptr;
};

TEST_F(SlotGridTest, ShowingAndHidingFollowTheMenuGateAndTheCoolDowns) {
    // Another menu open: refused.
    utils->set_menu_active("Popup");
    grid->ui_show();
    EXPECT_FALSE(grid->active);
    EXPECT_FALSE(grid->is_visible());
    // The backpack's own gate lets it through.
    utils->set_menu_active("Inventory");
    grid->ui_show();
    EXPECT_TRUE(grid->active);
    EXPECT_TRUE(grid->is_visible());
    EXPECT_EQ(utils->get_menu_active(), "Inventory");
    EXPECT_EQ(plays("ui/popup.wav"), 1);
    // Within the close cool-down a hide is refused; after it, it goes through.
    grid->ui_hide();
    EXPECT_TRUE(grid->active);
    seconds(SlotGrid::kCloseCooldownSeconds + 0.05);
    grid->ui_hide();
    EXPECT_FALSE(grid->active);
    EXPECT_EQ(utils->get_menu_active(), "");
    EXPECT_EQ(plays("ui/popdown.wav"), 1);
    // Still visible while the cells fly back, then gone.
    EXPECT_TRUE(grid->is_visible());
    // The hide restarted the interaction cool-down: a show right after is refused.
    grid->ui_show();
    EXPECT_FALSE(grid->active);
    seconds(SlotGrid::kPopSeconds + 0.05);
    EXPECT_FALSE(grid->is_visible());
    grid->ui_show();
    EXPECT_TRUE(grid->active);
    // A second show while shown changes nothing.
    grid->ui_show();
    EXPECT_EQ(plays("ui/popup.wav"), 2);
}

TEST_F(SlotGridTest, CellsPopOutOfThePivotOneAfterAnotherAndFlyBackTogether) {
    grid->ui_show();
    const std::vector<SlotGridCell*>& cells = grid->get_cells();
    // At the start every cell sits on the pivot, folded and transparent.
    for (SlotGridCell* cell : cells) {
        EXPECT_EQ(cell->get_position(), TestSlotGrid::kPivot);
        EXPECT_DOUBLE_EQ(cell->get_scale().x, SlotGrid::kFoldedScale);
        EXPECT_DOUBLE_EQ(cell->get_modulate().a, 0.0);
    }
    // Cell 3 waits 0.075 s; halfway through its own flight it is on the back curve, past the
    // straight line and short of neither end.
    const double start3 = 3 * SlotGrid::kPopStagger;
    seconds(start3 - kFrame / 2.0);
    EXPECT_EQ(cells[3]->get_position(), TestSlotGrid::kPivot);
    EXPECT_NE(cells[0]->get_position(), TestSlotGrid::kPivot);
    seconds(SlotGrid::kPopSeconds / 2.0);
    const Vector2 place3 = grid->cell_place(3);
    EXPECT_EQ(place3, (Vector2{SlotGridCell::kCellSize + SlotGrid::kSeparation, SlotGridCell::kCellSize + SlotGrid::kSeparation}));
    const double t = (grid->get_cells()[3]->get_position().x - TestSlotGrid::kPivot.x) / (place3.x - TestSlotGrid::kPivot.x);
    const double eased = Easing::apply(TransitionType::Back, EaseType::Out, 0.5);
    EXPECT_NEAR(t, eased, 0.08);
    EXPECT_GT(t, 0.5);
    seconds(SlotGrid::kPopSeconds);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(cells[i]->get_position(), grid->cell_place(i)) << i;
        EXPECT_DOUBLE_EQ(cells[i]->get_modulate().a, 1.0);
    }
    // Hiding has no stagger: halfway, every cell has moved toward the pivot alike.
    seconds(SlotGrid::kCloseCooldownSeconds);
    grid->ui_hide();
    seconds(SlotGrid::kPopSeconds / 2.0);
    const double back0 = (cells[0]->get_scale().x);
    EXPECT_DOUBLE_EQ(cells[3]->get_scale().x, back0);
    EXPECT_LT(back0, 1.0);
}

TEST_F(SlotGridTest, TheLinkTakesClicksAndDropsOffTheBackpackAndGivesItBackUndone) {
    backpack->add_item(kStone, 3);
    backpack->add_item(kClay, 1);
    backpack->enable_construction();
    backpack->enable_consumption();
    open();
    EXPECT_TRUE(backpack->construction_disabled);
    EXPECT_TRUE(backpack->consume_disabled);
    // A click on a backpack cell goes to the grid.
    backpack->cell_click.emit(Value{{"id", kStone}, {"count", 3}});
    EXPECT_EQ(grid->slots[0], kStone);
    EXPECT_EQ(backpack->get_item_count(kStone), 2);
    // A cell of the backpack dropped on a grid cell: the item at that index, with a focus cue.
    const int focus_before = plays("ui/focus.wav");
    int clay_index = 0;
    while (backpack->get_item_at(clay_index) != kClay) ++clay_index;
    grid->get_cells()[1]->drop_data({}, Value{{"index", clay_index}, {"position", Value::array({0, 0})}});
    EXPECT_EQ(grid->slots[1], kClay);
    EXPECT_EQ(plays("ui/focus.wav"), focus_before + 1);
    // An empty backpack cell dropped does nothing.
    grid->get_cells()[2]->drop_data({}, Value{{"index", 15}});
    EXPECT_TRUE(grid->slots[2].empty());
    EXPECT_FALSE(grid->get_cells()[0]->is_empty());
    // Undone, clicks no longer reach it and the backpack places and uses again.
    grid->disconnect_inventory();
    EXPECT_FALSE(backpack->construction_disabled);
    EXPECT_FALSE(backpack->consume_disabled);
    backpack->cell_click.emit(Value{{"id", kStone}, {"count", 2}});
    EXPECT_EQ(backpack->get_item_count(kStone), 2);
    EXPECT_EQ(grid->get_connected_inventory(), nullptr);
}

TEST_F(SlotGridTest, TheBottomRowAndTheBackpackTopRowAreFocusNeighboursAtMostOnePairACell) {
    open();
    const std::vector<InventoryCell*> top = backpack->get_paging_manager()->get_top_cells();
    ASSERT_EQ(top.size(), 4u);
    EXPECT_EQ(top[0]->get_focus_neighbor(Side::Top), grid->get_cells()[2]);
    EXPECT_EQ(top[1]->get_focus_neighbor(Side::Top), grid->get_cells()[3]);
    EXPECT_EQ(grid->get_cells()[2]->get_focus_neighbor(Side::Bottom), top[0]);
    EXPECT_EQ(grid->get_cells()[3]->get_focus_neighbor(Side::Bottom), top[1]);
    // The grid's bottom row has two cells: the other top cells get no link to it.
    EXPECT_EQ(top[2]->get_focus_neighbor(Side::Top), nullptr);
    EXPECT_EQ(top[3]->get_focus_neighbor(Side::Top), nullptr);
    // A new page links its own top row.
    backpack->get_paging_manager()->show_page(2);
    backpack->get_paging_manager()->page_changed.emit();
    const std::vector<InventoryCell*> next_top = backpack->get_paging_manager()->get_top_cells();
    ASSERT_FALSE(next_top.empty());
    EXPECT_EQ(next_top[0]->get_focus_neighbor(Side::Top), grid->get_cells()[2]);
    EXPECT_EQ(grid->get_cells()[2]->get_focus_neighbor(Side::Bottom), next_top[0]);
}

TEST_F(SlotGridTest, CellCuesAndHandlersWaitForTheInteractionCoolDown) {
    backpack->add_item(kStone, 1);
    grid->ui_show();
    grid->connect_inventory(backpack);
    // Right after showing, the cool-down runs: focus and press are silent and do nothing.
    const int clicks = plays("ui/click.wav");
    grid->get_cells()[0]->grab_focus();
    grid->get_cells()[0]->pressed.emit();
    EXPECT_TRUE(grid->focused.empty());
    EXPECT_EQ(plays("ui/click.wav"), clicks);
    seconds(SlotGrid::kInteractCooldownSeconds + 0.05);
    grid->get_cells()[1]->grab_focus();
    EXPECT_EQ(grid->focused, std::vector<int>{1});
    backpack->cell_click.emit(Value{{"id", kStone}, {"count", 1}});
    ASSERT_EQ(grid->slots[0], kStone);
    grid->get_cells()[0]->pressed.emit();
    EXPECT_EQ(plays("ui/click.wav"), clicks + 1);
    EXPECT_TRUE(grid->slots[0].empty());
    EXPECT_EQ(backpack->get_item_count(kStone), 1);
}

TEST_F(SlotGridTest, APictureLeavingTheEmptyFramePopsAndAnEmptySlotShowsItsPlaceholder) {
    open();
    SlotGridCell* cell = grid->get_cells()[0];
    EXPECT_TRUE(cell->is_empty());
    EXPECT_TRUE(cell->get_placeholder()->is_visible());
    backpack->add_item(kStone, 2);
    backpack->cell_click.emit(Value{{"id", kStone}, {"count", 2}});
    EXPECT_FALSE(cell->is_empty());
    EXPECT_FALSE(cell->get_placeholder()->is_visible());
    EXPECT_DOUBLE_EQ(cell->get_item()->get_scale().x, SlotGrid::kPicturePopStartScale);
    seconds(SlotGrid::kPicturePopSeconds + 0.05);
    EXPECT_DOUBLE_EQ(cell->get_item()->get_scale().x, 1.0);
    // A refresh of a filled cell does not pop it again.
    grid->ui_refresh();
    EXPECT_DOUBLE_EQ(cell->get_item()->get_scale().x, 1.0);
}

}  // namespace qm::test
