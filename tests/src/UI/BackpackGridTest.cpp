/*
 * Drives the player's backpack grid, and containers linked to it, through focus, clicks, drop
 * keys, drags, holds and touch drop zones. SetUp connects recorders to the backpack's signals, and
 * the tests compare those records with the item counts left in the grid. Injected input is
 * followed by a frame in the pointer helpers, while seconds() lets animations, cooldowns and hold
 * timers run. Several tests wait out the interact cooldown first, because the grid ignores a press
 * that comes too soon after a focus change.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../Actor/PlayerFixture.h"
#include "Actor/PlayerInteractionArea.h"
#include "UI/InventoryArea1.h"
#include "UI/InventoryCell.h"
#include "UI/PagingManager.h"
#include "engine/core/Timer.h"
#include "engine/gui/Gui.h"
#include "engine/gui/TextureButton.h"
#include "engine/gui/TextureProgress.h"
#include "engine/input/InputEventMouseButton.h"
#include "engine/input/InputEventMouseMotion.h"

namespace qm::test {
namespace {

constexpr const char* kStone = "Hy8Ni";
constexpr const char* kClay = "CpIGU";
constexpr const char* kWood = "8c-jn";
constexpr const char* kMilk = "hMZuU";  // consumable, 10 energy

// The player's backpack open beside the player, driven by injected actions and pointer events
// through the GUI.
class BackpackGridTest : public PlayerFixture {
protected:
    void SetUp() override {
        // The backpack listens to the GUI from its ready step on.
        Gui::get().reset();
        Gui::install();
        PlayerFixture::SetUp();
        pack = player->get_inventory();
        // cell_drop carries no count and stands for one unit, so it is recorded with 1. Both drop
        // signals then share one list, and a test can compare {id, count} whichever of them fired.
        pack->cell_drop.connect([this](const std::string& id) { drops.emplace_back(id, 1); });
        pack->cell_drop_stack.connect([this](const std::string& id, int n) { drops.emplace_back(id, n); });
        pack->cell_click.connect([this](const Value& item) { clicks.push_back(item.value("id", "")); });
        pack->cell_focus_changed.connect([this](const Value& item) { focus.push_back(item); });
    }
    void TearDown() override {
        Gui::get().reset();
        PlayerFixture::TearDown();
    }
    // The wait lets the grid finish opening before a test touches its cells.
    void open_pack() {
        pack->ui_show();
        seconds(0.6);
    }
    InventoryCell* cell(Inventory* inv, int i) const { return inv->get_cells()[static_cast<size_t>(i)]; }
    Vector2 screen_of(InventoryCell* c) const { return c->get_screen_rect().center(); }
    // Moves the pointer to a screen position. The mask says which buttons are held during the
    // move: 1 is the left one, which a drag needs to see on every motion.
    void pointer(const Vector2& screen, int button_mask) {
        InputEventMouseMotion motion;
        motion.set_position(screen);
        motion.set_button_mask(button_mask);
        Input::get().parse_input_event(motion);
        frame();
    }
    // Presses or releases the left button at a screen position and gives the GUI a frame to react.
    void button(const Vector2& screen, bool pressed) {
        Input::get().parse_input_event(InputEventMouseButton(MOUSE_BUTTON_LEFT, pressed, screen));
        frame();
    }

    Inventory* pack = nullptr;
    std::vector<std::pair<std::string, int>> drops;
    std::vector<std::string> clicks;
    std::vector<Value> focus;
};

TEST_F(BackpackGridTest, APressRightAfterFocusingDoesNothingAndSelectModeOnlyDescribes) {
    ASSERT_TRUE(pack->add_item_at(kStone, 3, 1));
    open_pack();
    cell(pack, 1)->grab_focus();
    ASSERT_FALSE(focus.empty());
    EXPECT_EQ(focus.back().value("id", ""), kStone);
    // Emits the cell's signal directly, without pointer or key, so the cooldown being tested is
    // the inventory's own and not something in the input path.
    cell(pack, 1)->pressed.emit();
    EXPECT_TRUE(clicks.empty()) << "within the cooldown the focus took";
    seconds(Inventory::kInteractCooldownSeconds + 0.05);
    cell(pack, 1)->pressed.emit();
    EXPECT_EQ(clicks, std::vector<std::string>{kStone});
    cell(pack, 0)->pressed.emit();
    EXPECT_EQ(clicks.size(), 1u) << "an empty cell does nothing";

    // In select mode a focus change sends no cell_focus_changed, but a press still reports the
    // item. That press comes straight after the focus here, with no cooldown to wait for, and
    // takes the clicks from 1 to 2.
    pack->enable_select_mode();
    focus.clear();
    cell(pack, 0)->grab_focus();
    cell(pack, 1)->grab_focus();
    EXPECT_TRUE(focus.empty()) << "select mode shows descriptions only";
    cell(pack, 1)->pressed.emit();
    EXPECT_EQ(clicks.size(), 2u) << "and a press still picks";
}

TEST_F(BackpackGridTest, TheDropKeyThrowsByTheModifierAndTheStackHeldNow) {
    // An empty modifier means that no modifier key is held.
    struct Case {
        const char* modifier;
        int stack;
        std::pair<std::string, int> thrown;
    };
    // The modifier asks for 1 or 10, capped by the stack: 10 from a stack of 12 throws 10, but
    // from a stack of 7 it throws 7. Without a modifier the whole stack goes.
    const std::vector<Case> cases = {
        {"ui_inventory_1", 12, {kStone, 1}}, {"ui_inventory_10", 12, {kStone, 10}}, {"ui_inventory_10", 7, {kStone, 7}},
        {"", 7, {kStone, 7}},                {"", 1, {kStone, 1}},                  {"ui_inventory_10", 1, {kStone, 1}},
    };
    open_pack();
    for (const Case& c : cases) {
        drops.clear();
        // Clears what the round before left behind, such as the 11 stones after throwing 1 of 12;
        // otherwise they would add to this round's counts.
        pack->remove_item(kStone, pack->get_item_count(kStone));
        ASSERT_TRUE(pack->add_item_at(kStone, c.stack, 2));
        cell(pack, 2)->grab_focus();
        // Focusing the cell started the cooldown, and the drop key has to come after it.
        seconds(Inventory::kInteractCooldownSeconds + 0.05);
        // The modifier is held down while the drop key arrives and let go afterwards, so it cannot
        // carry over into the next round.
        if (*c.modifier) Input::get().action_press(c.modifier);
        press("ui_inventory_drop");
        release("ui_inventory_drop");
        if (*c.modifier) Input::get().action_release(c.modifier);
        frame();
        ASSERT_EQ(drops.size(), 1u) << c.modifier << " " << c.stack;
        EXPECT_EQ(drops[0], c.thrown) << c.modifier << " " << c.stack;
        // The thrown units must really leave the backpack: 12 minus 10 leaves 2, and a whole stack
        // leaves 0.
        EXPECT_EQ(pack->get_item_count(kStone), c.stack - c.thrown.second);
    }
    pack->disable_construction();
    drops.clear();
    ASSERT_TRUE(pack->add_item_at(kClay, 4, 3));
    cell(pack, 3)->grab_focus();
    seconds(Inventory::kInteractCooldownSeconds + 0.05);
    press("ui_inventory_drop");
    release("ui_inventory_drop");
    EXPECT_TRUE(drops.empty()) << "nothing is thrown with construction off";
}

TEST_F(BackpackGridTest, AQuickUpwardFlickThrowsTheStackOut) {
    struct Case {
        Vector2 move;  // world units from where the drag began
        double wait;
        bool thrown;
    };
    // Screen y grows downward, so a negative y is an upward move. The first row is far and quick
    // enough to throw. The others each break one condition: too slow, sideways, or too short at 4
    // units.
    const std::vector<Case> cases = {
        {{0.0, -6.0}, 0.0, true},
        {{0.0, -6.0}, Inventory::kFlickSeconds + 0.1, false},
        {{6.0, 0.0}, 0.0, false},
        {{0.0, -4.0}, 0.0, false},
    };
    open_pack();
    for (const Case& c : cases) {
        drops.clear();
        pack->remove_item(kWood, pack->get_item_count(kWood));
        ASSERT_TRUE(pack->add_item_at(kWood, 5, 0));
        InventoryCell* from = cell(pack, 0);
        const Vector2 start = screen_of(from);
        button(start, true);
        // A drag starts once the pointer has moved past the GUI's threshold; it begins here.
        pointer(start + Vector2{0.0, Gui::kDragThreshold + 1.0}, 1);
        // The drag has begun only once drag_item holds the item; without it the measurements below
        // would mean nothing.
        ASSERT_TRUE(pack->drag_item.is_object());
        // The flick is measured from this point, so the small downward move that started the drag
        // does not count against it. The distance is added in the grid's local units and then
        // turned back into screen coordinates, since pointer events take those. The flick
        // therefore has the same length however the grid is scaled on screen.
        const Vector2 begun = pack->get_grid()->get_local_mouse_position();
        const Vector2 end = pack->get_grid()->get_screen_transform().xform(begun + c.move);
        if (c.wait > 0.0) seconds(c.wait);
        pointer(end, 1);
        button(end, false);
        EXPECT_EQ(!drops.empty(), c.thrown) << c.move.x << "," << c.move.y << " after " << c.wait;
        // A throw takes all 5 and a failed flick takes none.
        EXPECT_EQ(pack->get_item_count(kWood), c.thrown ? 0 : 5);
        // Ends a drag that is still live and waits out the cooldown, so that each row starts from
        // the same state.
        Gui::get().cancel_drag();
        seconds(Inventory::kInteractCooldownSeconds + 0.05);
    }
}

TEST_F(BackpackGridTest, AFlickThrowsTheStackAsItIsAfterPlantingByDrag) {
    open_pack();
    ASSERT_TRUE(pack->add_item_at(kWood, 5, 0));
    const Vector2 start = screen_of(cell(pack, 0));
    button(start, true);
    pointer(start + Vector2{0.0, Gui::kDragThreshold + 1.0}, 1);
    ASSERT_TRUE(pack->drag_item.is_object());
    const Vector2 begun = pack->get_grid()->get_local_mouse_position();
    // Removing items while the drag is on stands in for planting. The throw must use the count at
    // the moment of release, 5 - 2 = 3, and not the 5 from when the drag began.
    EXPECT_TRUE(pack->remove_item(kWood, 2)) << "two planted on the way";
    EXPECT_TRUE(pack->drag_item.is_object()) << "the drag goes on while some are left";
    const Vector2 end = pack->get_grid()->get_screen_transform().xform(begun + Vector2{0.0, -8.0});
    pointer(end, 1);
    button(end, false);
    EXPECT_EQ(drops, (std::vector<std::pair<std::string, int>>{{kWood, 3}}));
    EXPECT_EQ(pack->get_item_count(kWood), 0);
}

TEST_F(BackpackGridTest, DropsSwapWithinAGridAndAskTheOtherGridAcross) {
    auto* chest = level->add_child(std::make_unique<Inventory>());
    chest->set_size(8);
    frame();
    ASSERT_TRUE(pack->add_item_at(kStone, 2, 0));
    ASSERT_TRUE(chest->add_item_at(kClay, 3, 1));
    // Links the chest to the player's interaction, which the swap at the end relies on to know the
    // other container.
    player->get_interaction()->connect_inventory(chest);
    chest->ui_show();
    seconds(0.6);
    std::vector<std::pair<int, int>> pack_asks, chest_asks;
    pack->transfer_items.connect([&](int a, int b) { pack_asks.emplace_back(a, b); });
    chest->transfer_items.connect([&](int a, int b) { chest_asks.emplace_back(a, b); });
    // Plays a drop from cell to cell without pointer events. The drag is live in the GUI while the
    // target takes the data, as in a real drop, and is cancelled afterwards so the next call
    // starts with none. A source without drag data gives an empty value.
    auto drop = [](InventoryCell* source, InventoryCell* target) {
        const Value data = source->get_drag_data({}).value_or(Value());
        Gui::get().start_drag(source, data);
        target->drop_data({}, data);
        Gui::get().cancel_drag();
    };
    drop(cell(pack, 0), cell(pack, 5));
    EXPECT_EQ(pack->get_item_at(5), kStone) << "an empty target swaps too";
    EXPECT_EQ(pack->get_item_at(0), "");
    drop(cell(chest, 1), cell(pack, 5));
    // The source cell comes first and the target cell second: chest cell 1 onto backpack cell 5 is
    // {1, 5}.
    EXPECT_EQ(pack_asks, (std::vector<std::pair<int, int>>{{1, 5}}));
    EXPECT_TRUE(chest_asks.empty()) << "only the target's inventory asks";
    // The signal is just a request, so the test makes the transfer itself. The stone in backpack
    // cell 5 and the clay in chest cell 1 change places.
    player->get_interaction()->inventory_swap_transfer(1, 5, pack);
    EXPECT_EQ(pack->get_item_at(5), kClay);
    EXPECT_EQ(chest->get_item_at(1), kStone);
}

TEST_F(BackpackGridTest, HoldingAFoodCellEatsAUnitEveryHalfSecondUntilItIsGone) {
    ASSERT_TRUE(pack->add_item_at(kMilk, 3, 0));
    // Starts from empty so that the gain can be read directly.
    stats->set_stamina(0.0);
    int eaten = 0;
    pack->cell_consume.connect([&](const Value&) { ++eaten; });
    open_pack();
    InventoryCell* milk = cell(pack, 0);
    milk->grab_focus();
    seconds(Inventory::kInteractCooldownSeconds + 0.05);
    // The button stays down through all the waits below, up to the release after the stamina
    // check.
    button(screen_of(milk), true);
    // The initial delay comes first and the first unit takes a further kConsumeSeconds, so the
    // ring is already visible while nothing has been eaten.
    seconds(InventoryCell::kConsumeDelaySeconds + 0.1);
    EXPECT_EQ(eaten, 0) << "nothing before the first half second";
    EXPECT_TRUE(milk->get_consume_progress()->is_visible());
    seconds(InventoryCell::kConsumeSeconds);
    EXPECT_EQ(eaten, 1);
    // Two more full periods, with a small margin, eat the second and third units.
    seconds(2.0 * InventoryCell::kConsumeSeconds + 0.1);
    EXPECT_EQ(eaten, 3);
    EXPECT_EQ(pack->get_item_count(kMilk), 0);
    EXPECT_FALSE(milk->get_consume_progress()->is_visible()) << "the ring empties with the stack";
    // Three units at 10 energy each.
    EXPECT_DOUBLE_EQ(stats->get_stamina(), 30.0);
    button(screen_of(milk), false);

    // A quick double tap eats at once.
    ASSERT_TRUE(pack->add_item_at(kMilk, 2, 0));
    seconds(Inventory::kInteractCooldownSeconds + 0.05);
    button(screen_of(milk), true);
    button(screen_of(milk), false);
    button(screen_of(milk), true);
    button(screen_of(milk), false);
    // One more than the 3 before: two quick presses eat a single unit without any hold.
    EXPECT_EQ(eaten, 4);
}

// ui_click is injected as a bare action with no pointer position, so no control claims it and it
// reaches the backpack. With a modifier held the same click must leave the grid open.
TEST_F(BackpackGridTest, AClickNoControlTakesClosesTheGridUnlessAModifierIsHeld) {
    open_pack();
    Input::get().action_press("ui_inventory_1");
    press("ui_click");
    release("ui_click");
    EXPECT_TRUE(pack->active);
    Input::get().action_release("ui_inventory_1");
    press("ui_click");
    release("ui_click");
    EXPECT_FALSE(pack->active);
}

TEST_F(BackpackGridTest, APhonesDropZonesHandOneOrTenToTheLinkedContainer) {
    utils->is_mobile = true;
    auto* chest = level->add_child(std::make_unique<Inventory>());
    chest->set_size(8);
    frame();
    ASSERT_TRUE(pack->add_item_at(kWood, 25, 0));
    player->get_interaction()->connect_inventory(chest);
    seconds(0.6);
    // Neither grid is opened by hand here; the zones are expected to show once the chest is
    // linked.
    ASSERT_TRUE(pack->get_area1()->is_visible());
    ASSERT_TRUE(pack->get_area10()->is_visible());
    // The same drag data serves both drops. 25 pieces become 15 after the zone for ten and 14
    // after the zone for one, while the chest goes from 0 to 10 to 11.
    const Value data = cell(pack, 0)->get_drag_data({}).value_or(Value());
    pack->get_area10()->drop_data({}, data);
    EXPECT_EQ(chest->get_item_count(kWood), 10);
    pack->get_area1()->drop_data({}, data);
    EXPECT_EQ(chest->get_item_count(kWood), 11);
    EXPECT_EQ(pack->get_item_count(kWood), 14);
    utils->is_mobile = false;
}

TEST_F(BackpackGridTest, AContainersLastColumnLeadsToPushAll) {
    auto* chest = level->add_child(std::make_unique<Inventory>());
    chest->set_size(16);
    frame();
    chest->ui_show();
    // The 16 cells stand in rows of four, so the last column is every index with i % 4 == 3. Cell
    // 2 lies inside a row and gets no explicit neighbour, which leaves the move to the GUI.
    for (int i : {3, 7, 11, 15}) EXPECT_EQ(cell(chest, i)->get_focus_neighbor(Side::Right), chest->get_push_all_button()) << i;
    EXPECT_EQ(cell(chest, 2)->get_focus_neighbor(Side::Right), nullptr);
    // The way back leads to one fixed cell, the end of the first row.
    EXPECT_EQ(chest->get_push_all_button()->get_focus_neighbor(Side::Left), cell(chest, 3));
}

}  // namespace
}  // namespace qm::test
