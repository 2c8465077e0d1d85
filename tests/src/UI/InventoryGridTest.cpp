/*
 * Exercises the visible side of the inventory: opening and closing under the menu gate, paging,
 * resizing, eating items from a cell and the focus links between two grids. Tests run a frame
 * after creating the stores, then call the handlers or emit the cell signals directly instead of
 * simulating clicks. The expected cell numbers follow from a grid of 4 columns showing two rows, 8
 * cells, at a time.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "InventoryFixture.h"
#include "UI/InventoryCell.h"
#include "UI/PagingManager.h"
#include "Utils/ItemIds.h"
#include "engine/core/Timer.h"
#include "engine/gui/LabelControl.h"

namespace qm::test {
namespace {

class InventoryGridTest : public InventoryFixture {
protected:
    static int cell_of(const Inventory* inv, const std::string& id) {
        for (int i = 0; i < Inventory::kMaxCells; ++i) {
            if (inv->get_item_at(i) == id) return i;
        }
        return -1;
    }
    // The indexes of the cells set shown.
    static std::vector<int> shown(const Inventory* inv) {
        std::vector<int> out;
        for (InventoryCell* cell : inv->get_paging_manager()->get_visible_cells()) out.push_back(cell->get_index());
        return out;
    }
    // Half-open: range(4, 9) gives 4 to 8.
    static std::vector<int> range(int from, int to) {
        std::vector<int> out;
        for (int i = from; i < to; ++i) out.push_back(i);
        return out;
    }
};

// The gate goes by the name of the active menu. A foreign name refuses the grid, while the grid's
// own name lets a second one in.
TEST_F(InventoryGridTest, TheMenuGateRefusesTheGridWhileAnotherMenuIsOpenButNotASecondGrid) {
    Inventory* pack = make_inventory(8, "Pack");
    Inventory* chest = make_inventory(8, "Chest");
    frame();
    utils->set_menu_active("Tool");
    pack->ui_show();
    EXPECT_FALSE(pack->active);
    utils->set_menu_active("");
    pack->ui_show();
    EXPECT_TRUE(pack->active);
    EXPECT_EQ(utils->get_menu_active(), Inventory::kMenuName);
    chest->ui_show();
    EXPECT_TRUE(chest->active) << "a container's grid opens beside the backpack";
    int hidden = 0;
    // The check inside the handler runs during the emission, which is the one moment that shows
    // whether select mode was switched off beforehand. The counter also proves that the refused
    // hide below emits nothing.
    pack->hidden.connect([&] {
        ++hidden;
        EXPECT_FALSE(pack->select_mode) << "select mode is off before hidden";
    });
    pack->enable_select_mode();
    pack->ui_hide();
    EXPECT_TRUE(pack->active) << "the close cooldown holds it open";
    // The margin of 0.05 s is three frames, enough to be clearly past the cooldown.
    seconds(Inventory::kCloseCooldownSeconds + 0.05);
    pack->ui_hide();
    EXPECT_FALSE(pack->active);
    EXPECT_EQ(hidden, 1);
    // active drops and hidden fires at once, but the node stays visible while the cells fly back,
    // so visibility has to be checked after that time.
    seconds(Inventory::kFlySeconds + 0.1);
    EXPECT_FALSE(pack->is_visible()) << "hidden once the cells have flown back";
}

// The first page shows 8 cells and each further page moves down by one row of 4. A size of 9 needs
// one extra row and so 2 pages; 64 needs 56 / 4 = 14 more, which makes 15.
TEST_F(InventoryGridTest, PagesScrollARowAtATimeWithTheirLabel) {
    struct Case {
        int size;
        bool paging;
        int pages;
    };
    const std::vector<Case> cases = {{8, false, 1}, {9, true, 2}, {12, true, 2}, {16, true, 3}, {32, true, 7}, {64, true, 15}};
    for (const Case& c : cases) {
        Inventory* inv = make_inventory(c.size);
        frame();
        PagingManager* paging = inv->get_paging_manager();
        inv->ui_show();
        EXPECT_EQ(paging->has_paging(), c.paging) << c.size;
        EXPECT_EQ(paging->get_max_pages(), c.pages) << c.size;
        EXPECT_EQ(inv->get_paging()->is_visible(), c.paging) << c.size;
        EXPECT_EQ(shown(inv), range(0, std::min(c.size, 8))) << c.size;
        if (c.paging) {
            EXPECT_EQ(inv->get_page_label()->get_text(), "1/" + std::to_string(c.pages));
            int changes = 0;
            paging->page_changed.connect([&] { ++changes; });
            // Presses two times more than there are steps to take, so the last presses must be
            // ignored.
            for (int step = 0; step < c.pages + 1; ++step) paging->_on_Down_pressed();
            EXPECT_EQ(changes, c.pages - 1) << "no step past the last page";
            // For size 9 the last page starts at (2 - 1) * 4 = 4 and shows cells 4 to 8, fewer
            // than 8 because the store ends there.
            const int first = (c.pages - 1) * Inventory::kColumns;
            EXPECT_EQ(shown(inv), range(first, std::min(c.size, first + 8))) << c.size;
            EXPECT_EQ(inv->get_page_label()->get_text(), std::to_string(c.pages) + "/" + std::to_string(c.pages));
            inv->ui_refresh();
            EXPECT_EQ(changes, c.pages - 1) << "a redraw on the same page announces nothing";
            EXPECT_EQ(inv->get_view_start(), first) << "new stacks land from the page in view";
        }
        inv->free();
    }
}

TEST_F(InventoryGridTest, ShrinkingLeavesExactlyTheCellsBelowTheSize) {
    Inventory* inv = make_inventory(16);
    frame();
    ASSERT_TRUE(inv->add_item_at(kStone, 2, 13));
    // Cell 11 is the last one to survive the cut to 12, and cell 13 above lies past it.
    ASSERT_TRUE(inv->add_item_at(kClay, 2, 11));
    inv->set_size(12);
    ASSERT_EQ(inv->get_cells().size(), 12u);
    // The remaining cells must keep indexes equal to their positions, since other code addresses a
    // stack by that number.
    for (int i = 0; i < 12; ++i) EXPECT_EQ(inv->get_cells()[static_cast<size_t>(i)]->get_index(), i);
    EXPECT_EQ(inv->get_item_count(kStone), 0) << "a stack in a cell that went goes with it";
    EXPECT_EQ(inv->get_item_count(kClay), 2);
    inv->set_size(14);
    EXPECT_EQ(inv->get_cells().size(), 14u);
}

// An expansion is used up only if it has an effect. At 64 cells the pack cannot grow, so both
// expansions stay and cell_consume is not emitted.
TEST_F(InventoryGridTest, ExpansionsGrowTheBackpackUntilItIsFull) {
    struct Case {
        int size;
        int size_after;
        int kept;
    };
    const std::vector<Case> cases = {{16, 17, 1}, {64, 64, 2}};
    for (const Case& c : cases) {
        Inventory* pack = make_inventory(c.size);
        pack->player_inventory = true;
        pack->enable_consumption();
        frame();
        // Two are added so that a successful use leaves 1, which tells using one from clearing the
        // stack.
        ASSERT_TRUE(pack->add_item_at(ItemIds::backpack_expansion_id, 2, 0));
        std::vector<Value> eaten;
        pack->cell_consume.connect([&](const Value& item) { eaten.push_back(item); });
        // Emitting the cell's own signal takes the path through the inventory without any input.
        pack->get_cells()[0]->consume.emit();
        EXPECT_EQ(pack->get_size(), c.size_after) << c.size;
        EXPECT_EQ(pack->get_item_count(ItemIds::backpack_expansion_id), c.kept) << c.size;
        // One kept means one was eaten; two kept means the use was refused.
        EXPECT_EQ(eaten.size(), c.kept == 1 ? 1u : 0u);
        pack->free();
        frame();
    }
    Inventory* pack = make_inventory(8, "Pack");
    pack->enable_consumption();
    frame();
    ASSERT_TRUE(pack->add_item_at(ItemIds::chest_expansion_id, 1, 0));
    pack->get_cells()[0]->consume.emit();
    EXPECT_EQ(pack->get_item_count(ItemIds::chest_expansion_id), 1) << "no chest on the level: the expansion stays";
    pack->disable_consumption();
    ASSERT_TRUE(pack->add_item_at(kStone, 1, 1));
    pack->get_cells()[1]->consume.emit();
    EXPECT_EQ(pack->get_item_count(kStone), 1) << "nothing is eaten while consumption is off";
}

// The pack's top row links up to the bottom visible row of the chest, and the links run both ways.
// On the first page the chest shows cells 0 to 7, so that row is 4 to 7.
TEST_F(InventoryGridTest, TheFocusLinkLandsInTheContainersBottomRowAndFollowsItsPage) {
    Inventory* chest = make_inventory(32, "Chest");
    Inventory* pack = make_inventory(16, "Pack");
    frame();
    chest->ui_show();
    pack->ui_show();
    pack->connect_focus_group(chest);
    // The pointers are taken once and compared after paging too, so this relies on paging to show
    // and hide cells without replacing them.
    const std::vector<InventoryCell*> chest_cells = chest->get_cells();
    const std::vector<InventoryCell*> pack_cells = pack->get_cells();
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(pack_cells[static_cast<size_t>(i)]->get_focus_neighbor(Side::Top), chest_cells[static_cast<size_t>(4 + i)]);
        EXPECT_EQ(chest_cells[static_cast<size_t>(4 + i)]->get_focus_neighbor(Side::Bottom), pack_cells[static_cast<size_t>(i)]);
    }
    chest->get_paging_manager()->_on_Down_pressed();
    // The chest now shows cells 4 to 11, which makes 8 the first cell of its bottom row. No frame
    // has run since the press, so the link has to move within the page change itself.
    EXPECT_EQ(pack_cells[0]->get_focus_neighbor(Side::Top), chest_cells[8]) << "paging the container moves the landing row";
    pack->disconnect_focus_group(chest);
    EXPECT_EQ(pack_cells[0]->get_focus_neighbor(Side::Top), nullptr);
    EXPECT_EQ(pack->get_focus_group(), nullptr);
}

}  // namespace
}  // namespace qm::test
