/*
 * Exercises the bookkeeping of item stacks: adding, removing, moving between stores, selling,
 * dropping, saving and loading. Tests build their stores through make_inventory, act on them, then
 * read back counts, cell positions or emitted signals. Two limits run through the expected
 * numbers: a stack stops at 9999, and an id keeps to one cell, so a new id needs a free cell while
 * a held one needs room in its stack. Many tests carry state from one step to the next, so the
 * order of calls within a test matters. Frames are run just where a pressed action has to
 * register.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "InventoryFixture.h"
#include "engine/core/Json.h"

namespace qm::test {
namespace {

// The helpers are static and take the inventory as an argument because several tests work with two
// or three stores at once.
class InventoryContentsTest : public InventoryFixture {
protected:
    // Fills the cells [from, to) with stacks of 1 of ids nobody else uses.
    static void fill(Inventory* inv, int from, int to) {
        // The id is built from the cell index, so no two cells of one store share an id and no two
        // additions merge into one stack. A failing ASSERT_TRUE returns from fill alone; the
        // calling test goes on with a partly filled store.
        for (int i = from; i < to; ++i) ASSERT_TRUE(inv->add_item_at("fill" + std::to_string(i), 1, i));
    }
    // Gives the first cell that shows the id, or -1 when none does. It scans up to kMaxCells
    // rather than the current size, so a stack left in a cell past the size would be found as
    // well.
    static int cell_of(const Inventory* inv, const std::string& id) {
        for (int i = 0; i < Inventory::kMaxCells; ++i) {
            if (inv->get_item_at(i) == id) return i;
        }
        return -1;
    }
};

// Two different refusals are checked: no cell for a new id, and no room in the stack of a held
// one.
TEST_F(InventoryContentsTest, CapacityCountsDistinctIdsAndFullStacks) {
    Inventory* inv = make_inventory(3);
    ASSERT_TRUE(inv->add_item(kStone, 5));
    ASSERT_TRUE(inv->add_item(kClay, 5));
    ASSERT_TRUE(inv->add_item(kWood, 5));
    // Three ids in three cells leave no cell for a fourth. kStone is still accepted below because
    // it already has a cell and its stack of 5 has room.
    EXPECT_FALSE(inv->can_fit_item(kDust));
    EXPECT_FALSE(inv->add_item(kDust, 1));
    EXPECT_EQ(inv->get_item_count(kDust), 0);
    EXPECT_EQ(inv->get_contents_size(), 3);
    EXPECT_TRUE(inv->can_fit_item(kStone));
    EXPECT_TRUE(inv->add_item(kStone, 2));
    EXPECT_EQ(inv->get_item_count(kStone), 7);
    // kClay already holds 5, so 9994 of the 9999 are taken. The call still returns true because
    // something was added.
    ASSERT_TRUE(inv->add_item(kClay, Inventory::kMaxStack));
    EXPECT_FALSE(inv->can_fit_item(kClay)) << "a held id whose stack is full fits no more";
    EXPECT_EQ(inv->room_for(kClay), 0);
    EXPECT_EQ(inv->room_for(kStone), Inventory::kMaxStack - 7);
}

// The return value tells whether anything was taken, not whether all of it was. A caller that
// needs the exact amount has to compare counts: 9989 + 20 returns true, yet 10 items were left
// over.
TEST_F(InventoryContentsTest, AnAdditionTakesWhatFitsAndNothingFromNothing) {
    struct Case {
        int held;
        int added;
        bool result;
        // The total expected after the call, not the growth.
        int stack;
    };
    const std::vector<Case> cases = {
        {9989, 20, true, 9999},  // the stack fills; the surplus is not taken
        {9999, 1, false, 9999},  // a full stack takes nothing
        {0, 0, false, 0},        // no item out of nothing
        {5, 0, false, 5},
        {5, -3, false, 5},  // a negative count does not shrink a stack
        {0, 12000, true, 9999},
        {0, 1, true, 1},
    };
    for (const Case& c : cases) {
        Inventory* inv = make_inventory(4);
        // A starting count of 0 has to skip this step, since adding 0 returns false and would end
        // the test here.
        if (c.held > 0) {
            ASSERT_TRUE(inv->add_item(kStone, c.held));
        }
        int updates = 0;
        // Connected after the starting stack is in place, so that first addition is not counted.
        inv->content_updated.connect([&](InventoryContentsManager*) { ++updates; });
        EXPECT_EQ(inv->add_item(kStone, c.added), c.result) << c.held << " + " << c.added;
        EXPECT_EQ(inv->get_item_count(kStone), c.stack) << c.held << " + " << c.added;
        EXPECT_EQ(updates, c.result ? 1 : 0) << "content_updated on every successful addition only";
        inv->free();
    }
}

// The search for a free cell begins at the view start, runs to the last cell and then continues
// from cell 0. The view start matters for new ids alone; a held id stays in its cell.
TEST_F(InventoryContentsTest, ANewStackLandsFromThePageInViewThenWraps) {
    Inventory* inv = make_inventory(16);
    inv->set_view_start(4);
    ASSERT_TRUE(inv->add_item(kStone, 1));
    EXPECT_EQ(cell_of(inv, kStone), 4);
    // Cell 4 has kStone, so filling 5 to 15 leaves just cells 0 to 3 free, all of them before the
    // view start.
    fill(inv, 5, 16);
    ASSERT_TRUE(inv->add_item(kClay, 1));
    EXPECT_EQ(cell_of(inv, kClay), 0) << "with cells 4 to 15 filled it wraps to the front";
    ASSERT_TRUE(inv->add_item(kStone, 3));
    EXPECT_EQ(cell_of(inv, kStone), 4) << "a held id grows where it is";

    Inventory* big = make_inventory(64, "Big");
    // The same wrap in a store of 64: cells 40 to 63 are taken, so the search comes round to cell
    // 0 and never reaches the filled cells from 10 on.
    fill(big, 10, 64);
    big->set_view_start(40);
    ASSERT_TRUE(big->add_item(kWood, 1));
    EXPECT_EQ(cell_of(big, kWood), 0);

    InventoryContentsManager* manager = inv->get_contents_manager();
    // The manager takes the start cell as an argument. A store of 16 has cells 0 to 15, so 16 is
    // the first invalid start, and the addition is refused although cells 1 to 3 are free.
    EXPECT_FALSE(manager->add_item(kDust, 1, 16)) << "a start cell past the size";
    EXPECT_FALSE(manager->add_item("", 1, 0));
}

// content_updated reports that an id has left the store, while refreshed asks for a redraw. A
// listener that needs exact counts cannot rely on content_updated for removals.
TEST_F(InventoryContentsTest, RemovingSignalsOnlyWhenAStackEmpties) {
    Inventory* inv = make_inventory(8);
    ASSERT_TRUE(inv->add_item(kStone, 3));
    int updates = 0;
    int refreshes = 0;
    inv->content_updated.connect([&](InventoryContentsManager*) { ++updates; });
    inv->refreshed.connect([&] { ++refreshes; });
    EXPECT_TRUE(inv->remove_item(kStone, 0));
    // Asking for 5 out of 3 takes nothing at all, unlike an addition, which takes the part that
    // fits.
    EXPECT_FALSE(inv->remove_item(kStone, 5));
    EXPECT_EQ(inv->get_item_count(kStone), 3);
    EXPECT_FALSE(inv->remove_item("", 1));
    EXPECT_EQ(updates, 0);
    EXPECT_TRUE(inv->remove_item(kStone, 2));
    EXPECT_EQ(updates, 0) << "a partial removal changes no stack's presence";
    // The four are the removals of 0, 5, the empty id and 2, so refused calls count too.
    EXPECT_EQ(refreshes, 4) << "but every operation redraws";
    EXPECT_TRUE(inv->remove_item(kStone, 1));
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(cell_of(inv, kStone), -1);
    EXPECT_EQ(inv->get_contents_size(), 0);
}

// Focus and drag must not keep naming an item that is gone. With ever_held true the first removal
// empties the stack; with false there was never a stack, and the refused removal still has to
// clear both.
TEST_F(InventoryContentsTest, RemovingAnIdThatIsNotHeldForgetsItsFocusAndDrag) {
    for (const bool ever_held : {true, false}) {
        Inventory* inv = make_inventory(8);
        if (ever_held) {
            ASSERT_TRUE(inv->add_item(kStone, 1));
        }
        inv->focus_item = Value::object({{"id", kStone}});
        inv->drag_item = Value::object({{"id", kStone}});
        std::vector<Value> focus;
        // Records the payloads as well as the number of calls: losing the focus is announced once,
        // with a null item.
        inv->cell_focus_changed.connect([&](const Value& item) { focus.push_back(item); });
        inv->remove_item(kStone, 1);
        EXPECT_TRUE(inv->focus_item.is_null());
        EXPECT_TRUE(inv->drag_item.is_null());
        ASSERT_EQ(focus.size(), 1u);
        EXPECT_TRUE(focus[0].is_null());
        inv->remove_item(kStone, 1);
        EXPECT_EQ(focus.size(), 1u) << "a focus already clear is not announced again";
        inv->free();
    }
}

// A basket groups several ids, and a removal may draw on more than one of them. The total is what
// decides: 2 + 2 is below 5, so neither stack is touched.
TEST_F(InventoryContentsTest, BasketsAreTakenAllOrNothing) {
    struct Case {
        int sardines;
        int anchovies;
        bool result;
        int sardines_left;
        int anchovies_left;
    };
    // Each case asks for 5. With 2 and 4 the sardines go first and 3 anchovies follow, leaving 1;
    // with 5 and 5 the sardines cover it and the anchovies stay whole.
    const std::vector<Case> cases = {{2, 2, false, 2, 2}, {2, 4, true, 0, 1}, {5, 5, true, 0, 5}};
    for (const Case& c : cases) {
        Inventory* inv = make_inventory(8);
        ASSERT_TRUE(inv->add_item(kSardine, c.sardines));
        // kPear belongs to another basket and is added between the two, so its count shows that
        // the removal passes over foreign stacks.
        ASSERT_TRUE(inv->add_item(kPear, 9));
        ASSERT_TRUE(inv->add_item(kAnchovy, c.anchovies));
        EXPECT_EQ(inv->get_item_count_by_basket(1), c.sardines + c.anchovies);
        EXPECT_EQ(inv->get_item_count_by_basket(0), 0) << "basket 0 is none";
        EXPECT_EQ(inv->remove_item_by_basket(1, 5), c.result);
        EXPECT_EQ(inv->get_item_count(kSardine), c.sardines_left);
        EXPECT_EQ(inv->get_item_count(kAnchovy), c.anchovies_left);
        EXPECT_EQ(inv->get_item_count(kPear), 9);
        inv->free();
    }
}

// The amount is the whole stack unless a held action or a nonzero force asks for 1 or 10, and it
// is then cut down to what the source has and the target can take. Whatever is not moved has to
// stay in the source, so the two counts together never change.
TEST_F(InventoryContentsTest, TransfersMoveTheStackOrOneOrTenAndLeaveWhatDoesNotFit) {
    struct Case {
        const char* held_action;
        int force;
        int stack;
        int dest_held;
        bool result;
        int moved;
    };
    const std::vector<Case> cases = {
        {"", 0, 25, 0, true, 25},
        {"ui_inventory_10", 0, 25, 0, true, 10},
        {"ui_inventory_10", 0, 7, 0, true, 7},
        {"ui_inventory_1", 0, 25, 0, true, 1},
        {"", 10, 25, 0, true, 10},
        {"", 1, 25, 0, true, 1},
        {"", 0, 20, 9990, true, 9},  // the rest stays in the source
        {"", 0, 20, 9999, false, 0},
    };
    for (const Case& c : cases) {
        Inventory* from = make_inventory(8, "From");
        Inventory* to = make_inventory(8, "To");
        ASSERT_TRUE(from->add_item(kStone, c.stack));
        if (c.dest_held > 0) {
            ASSERT_TRUE(to->add_item(kStone, c.dest_held));
        }
        // Tests the first character, so an empty string means that no action is held. The frame
        // after the press lets the input state advance before transfer_item runs.
        if (*c.held_action) {
            Input::get().action_press(c.held_action);
            frame();
        }
        EXPECT_EQ(from->transfer_item(kStone, to, c.force), c.result) << c.held_action << " " << c.stack;
        // Released again before the next case, which would otherwise start with the action still
        // held and move too little.
        if (*c.held_action) {
            Input::get().action_release(c.held_action);
            frame();
        }
        EXPECT_EQ(from->get_item_count(kStone), c.stack - c.moved) << c.held_action << " " << c.stack;
        EXPECT_EQ(to->get_item_count(kStone), c.dest_held + c.moved);
        from->free();
        to->free();
    }
    // Here the target fails for want of a cell rather than stack room: its single cell holds
    // kClay. The source must keep all 4.
    Inventory* from = make_inventory(8, "From");
    Inventory* full = make_inventory(1, "Full");
    ASSERT_TRUE(from->add_item(kStone, 4));
    ASSERT_TRUE(full->add_item(kClay, 1));
    EXPECT_FALSE(from->transfer_item(kStone, full));
    EXPECT_EQ(from->get_item_count(kStone), 4);
}

// The arguments are the source cell, the target cell and the target store, and what the two cells
// hold decides the outcome. The steps share both stores, so each one starts from the cells the
// previous one left.
TEST_F(InventoryContentsTest, SwapTransfersMoveMergeOrSwapIntoTheDroppedCell) {
    Inventory* pack = make_inventory(8, "Pack");
    Inventory* chest = make_inventory(8, "Chest");
    // Onto an equal stack: one merged stack in the target cell.
    ASSERT_TRUE(pack->add_item_at(kStone, 5, 2));
    ASSERT_TRUE(chest->add_item_at(kStone, 3, 6));
    pack->swap_transfer_item(2, 6, chest);
    EXPECT_EQ(pack->get_item_at(2), "");
    EXPECT_EQ(chest->get_item_at(6), kStone);
    EXPECT_EQ(chest->get_item_count(kStone), 8);
    // Onto an empty cell: exactly there.
    ASSERT_TRUE(pack->add_item_at(kClay, 4, 0));
    pack->swap_transfer_item(0, 3, chest);
    EXPECT_EQ(chest->get_item_at(3), kClay);
    EXPECT_EQ(chest->get_item_count(kClay), 4);
    EXPECT_EQ(pack->get_item_count(kClay), 0);
    // An empty cell onto a filled one: the filled stack comes into the empty cell.
    chest->swap_transfer_item(0, 5, pack);
    // The drop before this one joined two empty cells and had to change nothing.
    EXPECT_EQ(pack->get_item_at(5), "");
    pack->swap_transfer_item(5, 3, chest);
    EXPECT_EQ(pack->get_item_at(5), kClay);
    EXPECT_EQ(chest->get_item_at(3), "");
    // Two different ids change places.
    pack->swap_transfer_item(5, 6, chest);
    EXPECT_EQ(pack->get_item_at(5), kStone);
    EXPECT_EQ(pack->get_item_count(kStone), 8);
    EXPECT_EQ(chest->get_item_at(6), kClay);
    // A merge past a full stack leaves the surplus in the dragged stack.
    ASSERT_TRUE(chest->add_item_at(kStone, 9000, 1));
    // Joins the 8 swapped in above, making 2000 in cell 5. The chest's 9000 has room for 999,
    // which leaves 1001 in the pack.
    ASSERT_TRUE(pack->add_item(kStone, 1992));
    pack->swap_transfer_item(5, 1, chest);
    EXPECT_EQ(chest->get_item_count(kStone), 9999);
    EXPECT_EQ(pack->get_item_count(kStone), 1001);
    EXPECT_EQ(pack->get_item_at(5), kStone);
}

// Ids the container already holds are topped up in place, and new ids take free cells until none
// is left. Nothing is lost: what finds no room stays in the pack.
TEST_F(InventoryContentsTest, PushAllFillsTheContainerFromItsFirstCellAndKeepsTheRest) {
    Inventory* pack = make_inventory(8, "Pack");
    Inventory* chest = make_inventory(3, "Chest");
    ASSERT_TRUE(pack->add_item(kStone, 4));
    ASSERT_TRUE(pack->add_item(kClay, 20));
    ASSERT_TRUE(pack->add_item(kWood, 2));
    ASSERT_TRUE(pack->add_item(kDust, 1));
    // Together with kFiber in cell 1 this leaves cell 0 as the one free cell, and kClay has room
    // for 9 of the 20 pushed.
    ASSERT_TRUE(chest->add_item_at(kClay, 9990, 2));
    ASSERT_TRUE(chest->add_item_at(kFiber, 1, 1));
    // Pointing the view at cell 2 tells the two search orders apart.
    chest->set_view_start(2);
    pack->push_all_items(chest);
    EXPECT_EQ(chest->get_item_at(0), kStone) << "from cell 0, not the view";
    EXPECT_EQ(chest->get_item_count(kClay), 9999);
    EXPECT_EQ(pack->get_item_count(kClay), 11) << "what passes a full stack stays";
    EXPECT_EQ(pack->get_item_count(kStone), 0);
    EXPECT_EQ(pack->get_item_count(kWood), 2) << "no cell left for ids the chest does not hold";
    EXPECT_EQ(pack->get_item_count(kDust), 1);
}

TEST_F(InventoryContentsTest, SellingEmptiesAndSumsTheStacks) {
    Inventory* box = make_inventory(8);
    ASSERT_TRUE(box->add_item(kStone, 10));
    ASSERT_TRUE(box->add_item(kClay, 3));
    // An id the database does not know has no price. It adds nothing to the sum but is cleared
    // away with the rest.
    ASSERT_TRUE(box->add_item_at("nosuch", 5, 7));
    EXPECT_DOUBLE_EQ(box->sell_contents(), 10 * 2.0 + 3 * 3.0);
    EXPECT_EQ(box->get_contents_size(), 0);
    EXPECT_DOUBLE_EQ(box->sell_contents(), 0.0);
}

// A drop has to come out of a stack first, otherwise items could appear in the world that nobody
// held. Asking for more than is held drops nothing instead of the remainder.
TEST_F(InventoryContentsTest, DropsEmitOnlyWhatWasRemoved) {
    Inventory* pack = make_inventory(8);
    ASSERT_TRUE(pack->add_item(kStone, 3));
    std::vector<std::pair<std::string, int>> drops;
    // Both signals write to one list, so their order is checked too. cell_drop carries no count,
    // hence the 1.
    pack->cell_drop.connect([&](const std::string& id) { drops.emplace_back(id, 1); });
    pack->cell_drop_stack.connect([&](const std::string& id, int n) { drops.emplace_back(id, n); });
    pack->drop_item_stack(kStone, 5);
    pack->drop_item(kClay);
    pack->drop_item_stack(kStone, 0);
    EXPECT_TRUE(drops.empty());
    pack->drop_item_stack(kStone, 2);
    pack->drop_item(kStone);
    EXPECT_EQ(drops, (std::vector<std::pair<std::string, int>>{{kStone, 2}, {kStone, 1}}));
}

// Row index equals cell index, and the row count stays 64 even for a store of 4 cells, so a reader
// can index rows without asking for the size.
TEST_F(InventoryContentsTest, UsedItemsAreSixtyFourRowsWithNulls) {
    Inventory* inv = make_inventory(4);
    ASSERT_TRUE(inv->add_item_at(kStone, 2, 1));
    ASSERT_TRUE(inv->add_item_at("nosuch", 1, 3));
    const std::vector<Value> rows = inv->get_used_items();
    ASSERT_EQ(rows.size(), 64u);
    EXPECT_TRUE(rows[0].is_null());
    EXPECT_EQ(rows[1].value("id", ""), kStone);
    EXPECT_EQ(rows[1].value("count", 0), 2);
    EXPECT_EQ(rows[1]["info"].value("name", ""), "ITEM_STONE");
    EXPECT_TRUE(rows[3].is_null()) << "an id the database does not know";
}

TEST_F(InventoryContentsTest, ARecordRoundTrips) {
    Inventory* inv = make_inventory(12);
    ASSERT_TRUE(inv->add_item_at(kStone, 7, 9));
    ASSERT_TRUE(inv->add_item_at(kClay, 1, 0));
    const Value saved = inv->persist_save();
    EXPECT_EQ(saved["size"], 12);
    EXPECT_EQ(saved["contents_manager_order"].size(), 64u);
    EXPECT_TRUE(saved.contains("global_position"));
    // As a slot gives it back: every number a real.
    const Value reread = Json::parse(Json::stringify(saved)).value_or(Value());
    // Starts with 3 cells, so kStone can return to cell 9 only if the saved size is applied as
    // well.
    Inventory* back = make_inventory(3, "Back");
    back->persist_load(reread);
    EXPECT_EQ(back->get_size(), 12);
    EXPECT_EQ(back->get_item_at(9), kStone);
    EXPECT_EQ(back->get_item_count(kStone), 7);
    EXPECT_EQ(back->get_item_at(0), kClay);
}

// A bad entry is dropped or clamped on its own and does not make the whole record fail. Cells and
// counts are stored apart, so each can contradict the other.
TEST_F(InventoryContentsTest, ADamagedRecordRestoresWhatAStoreCanHold) {
    Value order = Json::array(70);
    for (int i = 0; i < 70; ++i) order.push_back("");
    order[0] = kStone;
    order[1] = kStone;     // a second cell of one id
    order[2] = kFiber;     // not held
    order[3] = 12;         // not a text
    order[4] = "nosuch";   // unknown to the database
    order[5] = kClay;
    order[6] = kWood;
    order[7] = kDust;
    order[66] = kPear;     // past the 64 cells
    Value contents = Value::object({{kStone, 2.7},
                                    {kClay, 12000.0},
                                    {kWood, 0.0},
                                    {kDust, -2.0},
                                    {"nosuch", 4.0},
                                    {kPear, "many"},
                                    {kSardine, 3.0}});  // held without a cell
    Inventory* inv = make_inventory(8);
    inv->persist_load(Value::object(
        {{"size", 200.0}, {"contents_manager_contents", contents}, {"contents_manager_order", order}}));
    EXPECT_EQ(inv->get_size(), 64);
    EXPECT_EQ(inv->get_item_at(0), kStone);
    // The fraction is cut off, not rounded: 2.7 gives 2.
    EXPECT_EQ(inv->get_item_count(kStone), 2) << "a real count becomes whole";
    // Cell 1 is free because the second kStone entry was discarded.
    EXPECT_EQ(inv->get_item_at(1), kSardine) << "the first free cell goes to the stack without one";
    EXPECT_EQ(inv->get_item_at(2), "");
    EXPECT_EQ(inv->get_item_at(4), "");
    EXPECT_EQ(inv->get_item_count("nosuch"), 0);
    EXPECT_EQ(inv->get_item_count(kClay), 9999);
    EXPECT_EQ(inv->get_item_at(6), "") << "a count below 1 holds nothing";
    EXPECT_EQ(inv->get_item_at(7), "");
    EXPECT_EQ(inv->get_item_count(kPear), 0);
    // The three are kStone, kSardine and kClay.
    EXPECT_EQ(inv->get_contents_size(), 3);

    // A smaller saved size: the cells past it go with their stacks; a size below 1 is 1.
    Inventory* small = make_inventory(16, "Small");
    // kClay is listed at cell 5, past the size of 4, and is dropped although cells 1 to 3 are
    // free. That differs from a stack listed in no cell, which is given a free one.
    small->persist_load(Value::object({{"size", 4.0},
                                       {"contents_manager_contents", Value::object({{kStone, 1.0}, {kClay, 1.0}})},
                                       {"contents_manager_order", Value::array({kStone, "", "", "", "", kClay})}}));
    EXPECT_EQ(small->get_size(), 4);
    EXPECT_EQ(small->get_item_count(kClay), 0);
    EXPECT_EQ(small->get_item_count(kStone), 1);
    small->persist_load(Value::object({{"size", -3.0}}));
    EXPECT_EQ(small->get_size(), 1);
}

// persist_size governs the size alone; stacks and their cells are still restored.
TEST_F(InventoryContentsTest, ARecordKeepsTheSizeWhenTheStoreDoesNot) {
    Inventory* inv = make_inventory(8);
    inv->persist_size = false;
    inv->persist_load(Value::object({{"size", 20.0}, {"contents_manager_contents", Value::object({{kStone, 1.0}})},
                                     {"contents_manager_order", Value::array({kStone})}}));
    EXPECT_EQ(inv->get_size(), 8);
    EXPECT_EQ(inv->get_item_count(kStone), 1);
}

// Position in the list is the cell, so an unknown id leaves its cell empty and kClay stays in cell
// 2 instead of moving up.
TEST_F(InventoryContentsTest, StartingContentsAreValidated) {
    Inventory* inv = make_inventory(3);
    inv->init_with_contents({{kStone, 2}, {"nosuch", 1}, {kClay, 4}});
    EXPECT_EQ(inv->get_item_count(kStone), 2);
    EXPECT_EQ(inv->get_item_count("nosuch"), 0);
    EXPECT_EQ(inv->get_item_at(1), "");
    EXPECT_EQ(inv->get_item_at(2), kClay);
    Inventory* tiny = make_inventory(2, "Tiny");
    tiny->init_with_contents({{kStone, 1}, {kClay, 1}, {kWood, 1}});
    EXPECT_EQ(tiny->get_contents_size(), 2) << "at most the size's worth of ids";
}

}  // namespace
}  // namespace qm::test
