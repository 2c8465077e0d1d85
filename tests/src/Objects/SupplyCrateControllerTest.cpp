/*
 * These tests drive supply crates the way a player does and read back what the crate shows. A
 * crate is put among the items, its interact signal opens it beside the backpack, and clicks on
 * backpack rows move goods into its cells. Labels, the sprite frame, the error count and the two
 * triggers then tell what happened. Time passes only through the fixture's helpers, so the waits
 * are part of the tests. Which trigger a finished crate enables depends on whether another crate
 * in the level is still incomplete, so some tests add a second one just for that.
 */
#include "Objects/SupplyCrateController.h"

#include "Actor/Cutscenes/CutsceneTrigger.h"
#include "Level/Storyline.h"
#include "Objects/MachineBuilderController.h"
#include "ProductionFixture.h"
#include "UI/InventoryCell.h"
#include "UI/PagingManager.h"
#include "UI/SlotGridCell.h"
#include "UI/SupplyCrateInventory.h"
#include "Utils/GameUtils.h"
#include "engine/core/Timer.h"
#include "engine/gui/LabelControl.h"
#include "engine/gui/TextureRect.h"
#include "engine/render/Sprite.h"

namespace qm::test {

// Supply crates on the shipped bundles: the builder's ("jy39s": 50 wood, 10 logs, 50 stone,
// 20 clay, frames 12 to 15) and the farmer's ("xZZuw": 10 carrots first).
class SupplyCrateTest : public ProductionFixture {
protected:
    static constexpr const char* kWood = "8c-jn";
    static constexpr const char* kLog = "YGeqR";
    static constexpr const char* kCarrot = "BVuTq";

    void SetUp() override {
        ProductionFixture::SetUp();
        // Comes after the base set-up, since story is the fixture's own. The completion test later
        // reads story->cutscene.
        story->disabled = false;
    }
    // Out of the player's reach, so an enabled trigger waits for the player to walk in.
    SupplyCrateController* crate(const std::string& bundle, const Vector2& at = {120.0, 8.0}) {
        // The part id given here is the one a later test unlocks on the machine, which keeps the
        // crate's trigger from coming back. The tree owns the root; the returned controller is
        // borrowed and dies with it.
        GenericObject* root = items->add_child(SupplyCrateController::make_crate(bundle, "e9TC3", kClay));
        root->set_position(at);
        root->disable_hidden();
        frame();
        return root->get_node_as<SupplyCrateController>(SupplyCrateController::kNodeName);
    }
    // Opens the crate beside the backpack and waits out the cool-downs.
    void open(SupplyCrateController* c) {
        root_of(c)->interact.emit();
        // The extra 0.05 seconds puts the next click past the cool-down instead of on its edge.
        seconds(SlotGridController::kInteractCooldownSeconds + 0.05);
    }
    static std::string label(SupplyCrateController* c, int cell) {
        // The index counts from zero and is not checked, so it must stay below the eight cells of
        // the grid.
        return c->get_inventory()->get_cells()[static_cast<size_t>(cell)]->get_label()->get_text();
    }
    // Needs an open crate. One kind is added and clicked before the next, and a click moves no
    // more than is missing, so amounts up to the requirement leave nothing of that kind in the
    // backpack.
    void fill(const std::vector<std::pair<const char*, int>>& goods) {
        for (const auto& [id, count] : goods) {
            backpack->add_item(id, count);
            click(row(id));
        }
    }
    int frame_of(SupplyCrateController* c) const { return c->get_sprite()->get_frame(); }
};

TEST_F(SupplyCrateTest, AClickMovesWhatIsMissingAndNoMore) {
    SupplyCrateController* c = crate("xZZuw");
    open(c);
    backpack->add_item(kCarrot, 15);
    click(row(kCarrot));
    EXPECT_EQ(backpack->get_item_count(kCarrot), 5) << "ten asked for, ten taken";
    EXPECT_EQ(label(c, 0), "10/10");
    // Clears the five left over, so the counts for the second crate start from zero.
    backpack->remove_item(kCarrot, 5);

    SupplyCrateController* other = crate("xZZuw", {160.0, 8.0});
    // The first crate is closed and given its validate time before the second opens, so that the
    // clicks below go to the second one.
    c->toggle_open(false, true);
    seconds(SlotGridController::kValidateSeconds + 0.1);
    open(other);
    backpack->add_item(kCarrot, 7);
    click(row(kCarrot));
    EXPECT_EQ(backpack->get_item_count(kCarrot), 0);
    EXPECT_EQ(label(other, 0), "7/10");
    // The required count is what is still missing, 10 - 7 = 3, not the ten of the bundle. The next
    // click therefore takes three of six carrots.
    EXPECT_EQ(other->get_inventory()->get_required_count(kCarrot), 3);
    backpack->add_item(kCarrot, 6);
    click(row(kCarrot));
    EXPECT_EQ(backpack->get_item_count(kCarrot), 3) << "later the missing three";
    EXPECT_EQ(label(other, 0), "10/10");
    // Errors are compared with a count taken just before, so earlier ones don't matter. Three
    // carrots are still in the backpack here, which leaves the full slot as the reason for the
    // refusal.
    const int before = errors();
    click(row(kCarrot));
    EXPECT_EQ(errors(), before + 1) << "nothing more is missing";
    click(row(kStone));
    EXPECT_EQ(errors(), before + 2) << "the bundle does not ask for stone";
    EXPECT_EQ(backpack->get_item_count(kStone), 0);
}

TEST_F(SupplyCrateTest, TakingBackReturnsTheWholeSlotAndShowsThePlaceholder) {
    SupplyCrateController* c = crate("xZZuw");
    open(c);
    fill({{kCarrot, 7}});
    SlotGridCell* cell = c->get_inventory()->get_cells()[0];
    ASSERT_EQ(label(c, 0), "7/10");
    EXPECT_FALSE(cell->get_placeholder()->is_visible());
    // Pressing a crate cell is the way back: the seven carrots return in one go, and the cell
    // falls to "0/10" rather than losing its label.
    cell->pressed.emit();
    EXPECT_EQ(backpack->get_item_count(kCarrot), 7);
    EXPECT_EQ(label(c, 0), "0/10");
    EXPECT_TRUE(cell->is_empty());
    EXPECT_TRUE(cell->get_placeholder()->is_visible());
    // Compares the picture's region in the texture, which tells one icon from another.
    EXPECT_EQ(cell->get_placeholder()->get_texture().region, InventoryCell::item_icon(37).region) << "the carrot's picture";
    // Index 5 is the sixth cell. An empty label means nothing is asked for, while a requirement
    // with nothing in it reads "0/10".
    EXPECT_EQ(label(c, 5), "") << "no sixth requirement: no label";
}

TEST_F(SupplyCrateTest, ABackpackWithoutRoomKeepsTheStackInTheCrate) {
    SupplyCrateController* c = crate("xZZuw");
    open(c);
    fill({{kCarrot, 4}});
    // The fill left the backpack empty, so one slot is enough to hold the stone and none is left
    // for the four carrots. No carrot stack remains that they could join.
    backpack->set_size(1);
    backpack->add_item(kStone, 1);
    const int before = errors();
    c->get_inventory()->get_cells()[0]->pressed.emit();
    EXPECT_EQ(errors(), before + 1);
    EXPECT_EQ(label(c, 0), "4/10");
}

TEST_F(SupplyCrateTest, TheFrameFollowsTheBundleAndTheRequirementsMet) {
    struct Case {
        const char* bundle;
        int low, high;
    };
    // Each bundle maps to a run of four frames, from nothing met to all met. The last case is an
    // id outside the known bundles and falls back to 0 to 3.
    for (const Case& k : {Case{"xZZuw", 12, 15}, Case{"03evL", 12, 15}, Case{"jy39s", 12, 15}, Case{"m_WR1", 4, 7},
                          Case{"3x56w", 0, 3}, Case{"hidww", 8, 11}, Case{"1VF3i", 8, 11}, Case{"v0sXr", 8, 11},
                          Case{"HTxwB", 8, 11}, Case{"other", 0, 3}}) {
        EXPECT_EQ(SupplyCrateController::frames_for(k.bundle), (std::pair<int, int>{k.low, k.high})) << k.bundle;
    }
    SupplyCrateController* c = crate("jy39s");
    open(c);
    EXPECT_EQ(frame_of(c), 12) << "none met";
    // The expected frames fit the low frame plus three times the share met, cut to a whole number.
    // With four requirements, one met gives 0.75, so still 12; two give 1.5, so 13; three give
    // 2.25, so 14; four give 3, so 15. A partly filled requirement is not tried here.
    fill({{kWood, 50}});
    EXPECT_EQ(frame_of(c), 12) << "one of four met";
    fill({{kLog, 10}});
    EXPECT_EQ(frame_of(c), 13);
    fill({{kStone, 50}});
    EXPECT_EQ(frame_of(c), 14);
    fill({{kClay, 20}});
    EXPECT_EQ(frame_of(c), 15) << "all met";
    // With no requirements the crate counts as full and takes the high end of the fallback run 0
    // to 3.
    SupplyCrateController* empty = crate("no_such_bundle", {160.0, 8.0});
    EXPECT_EQ(frame_of(empty), 3) << "a crate without a bundle shows its fullest look";
}

TEST_F(SupplyCrateTest, TheLastRequirementCompletesTheCrateAndEnablesItsTrigger) {
    SupplyCrateController* c = crate("jy39s");
    // Never filled, so the level still has an incomplete crate and the first one must enable its
    // part trigger, not the final one.
    SupplyCrateController* other = crate("xZZuw", {240.0, 8.0});
    open(c);
    fill({{kWood, 50}, {kLog, 10}, {kStone, 50}});
    // Counted before the clay goes in, because the clay is what completes the crate and starts the
    // timed steps.
    const int upgrades = cues.plays_of("ui/upgrade.wav");
    fill({{kClay, 20}});
    SupplyCrateInventory* grid = c->get_inventory();
    // The flag, the hidden backpack and the stopped player are checked before any timed wait, so
    // they must not depend on the completion timers.
    EXPECT_TRUE(grid->completed);
    EXPECT_FALSE(backpack->active) << "the backpack hides";
    EXPECT_TRUE(story->cutscene) << "the player stops";
    // The waits follow the completion step by step: first the pause before the sound, then the
    // tint, then the rest until the crate closes. Each margin keeps a check clear of the moment a
    // timer ends.
    seconds(SupplyCrateInventory::kCompleteSeconds + 0.05);
    EXPECT_EQ(cues.plays_of("ui/upgrade.wav"), upgrades + 1);
    seconds(SupplyCrateInventory::kTintSeconds + 0.3);
    // Index 3 is the clay's cell, the last one with a requirement.
    EXPECT_EQ(grid->get_cells()[3]->get_self_modulate(), GameUtils::COLOR_REBOUNDER);
    EXPECT_TRUE(c->open);
    // The tint's time has already passed since the sound, so it is taken off the wait for closing.
    seconds(SupplyCrateInventory::kCompletedSeconds - SupplyCrateInventory::kTintSeconds);
    frames(3);
    EXPECT_FALSE(c->open) << "closed, forced";
    EXPECT_TRUE(c->get_part_trigger()->is_area_enabled());
    EXPECT_FALSE(c->get_done_trigger()->is_area_enabled()) << "another crate is not complete yet";
    EXPECT_FALSE(other->get_part_trigger()->is_area_enabled());
    // Once completed it takes nothing and gives nothing back.
    seconds(SlotGridController::kValidateSeconds);
    open(c);
    // Two refusals are expected, one for the carrot click and one for pressing the full wood cell,
    // whose 50 pieces must stay.
    const int before = errors();
    backpack->add_item(kCarrot, 1);
    click(row(kCarrot));
    grid->get_cells()[0]->pressed.emit();
    EXPECT_EQ(errors(), before + 2);
    EXPECT_EQ(label(c, 0), "50/50");
}

TEST_F(SupplyCrateTest, TheLastCrateToCompleteEnablesTheFinalTrigger) {
    SupplyCrateController* c = crate("jy39s");
    open(c);
    fill({{kWood, 50}, {kLog, 10}, {kStone, 50}, {kClay, 20}});
    // The two phases run one after the other, so their sum with a margin reaches the end. No
    // second crate is in the level, so the final trigger is enabled instead of the part trigger.
    seconds(SupplyCrateInventory::kCompleteSeconds + SupplyCrateInventory::kCompletedSeconds + 0.2);
    EXPECT_TRUE(c->get_done_trigger()->is_area_enabled());
    EXPECT_FALSE(c->get_part_trigger()->is_area_enabled());
}

TEST_F(SupplyCrateTest, ClosingRightAfterTheLastItemStillEndsTheCompletion) {
    SupplyCrateController* c = crate("jy39s");
    // Only its presence matters: while it is incomplete, the part trigger is the one to expect.
    crate("xZZuw", {240.0, 8.0});
    open(c);
    fill({{kWood, 50}, {kLog, 10}, {kStone, 50}});
    const int upgrades = cues.plays_of("ui/upgrade.wav");
    fill({{kClay, 20}});
    // Closes the grid before the first pause is over. The sound belongs to the open grid and is
    // skipped, but the timed end must still run, or the story would wait for a trigger that never
    // comes.
    press("ui_cancel");
    release("ui_cancel");
    seconds(SupplyCrateInventory::kCompleteSeconds + SupplyCrateInventory::kCompletedSeconds + 0.2);
    EXPECT_EQ(cues.plays_of("ui/upgrade.wav"), upgrades) << "no effect on a closed grid";
    EXPECT_TRUE(c->get_part_trigger()->is_area_enabled()) << "the trigger comes all the same";
}

TEST_F(SupplyCrateTest, ACompletedCrateComesBackFullAndTinted) {
    SupplyCrateController* c = crate("jy39s");
    open(c);
    fill({{kWood, 50}, {kLog, 10}, {kStone, 50}, {kClay, 20}});
    seconds(SupplyCrateInventory::kCompleteSeconds + SupplyCrateInventory::kCompletedSeconds + 0.2);
    // The record is taken before the root is freed; after that, c points to nothing usable.
    const Value record = saved(root_of(c));
    root_of(c)->free();
    std::unique_ptr<GenericObject> made = SupplyCrateController::make_crate("jy39s", "e9TC3", kClay);
    // The record is loaded before the crate joins the tree, so its first frame there already
    // starts from the saved slots.
    made->persist_load(record);
    made->set_position({120.0, 8.0});
    GenericObject* root = items->add_child(std::move(made));
    frame();
    auto* back = root->get_node_as<SupplyCrateController>(SupplyCrateController::kNodeName);
    EXPECT_TRUE(back->get_inventory()->completed);
    EXPECT_EQ(frame_of(back), 15);
    EXPECT_FALSE(back->get_part_trigger()->is_area_enabled()) << "triggers are not saved";
    open(back);
    EXPECT_EQ(back->get_inventory()->get_cells()[0]->get_self_modulate(), GameUtils::COLOR_REBOUNDER);
    EXPECT_EQ(label(back, 0), "50/50") << "whole numbers after a reload";
    // The level's end of loading gives the trigger back while the machine lacks the part.
    back->restore_trigger(nullptr);
    // The old crate is gone and this one is complete, so no incomplete crate is left. The null
    // builder above stands for a level without a machine, where the trigger has to return.
    frames(2);
    EXPECT_TRUE(back->get_done_trigger()->is_area_enabled()) << "the only crate: the final trigger";
}

TEST_F(SupplyCrateTest, ATriggerIsNotGivenBackOnceTheMachineShowsThePart) {
    SupplyCrateController* c = crate("jy39s");
    open(c);
    fill({{kWood, 50}, {kLog, 10}, {kStone, 50}, {kClay, 20}});
    seconds(SupplyCrateInventory::kCompleteSeconds + SupplyCrateInventory::kCompletedSeconds + 0.2);
    // Completion has just enabled this trigger. It is switched off first, so that finding it on
    // later could only come from restore_trigger.
    c->get_done_trigger()->disable_area();
    frames(2);
    GenericObject* machine = items->add_child(MachineBuilderController::make_machine());
    auto* builder = machine->get_node_as<MachineBuilderController>(MachineBuilderController::kNodeName);
    // The same part id the crate was made with; a different one would not make the machine show
    // this crate's part.
    builder->unlock_part("e9TC3");
    c->restore_trigger(builder);
    frames(2);
    EXPECT_FALSE(c->get_done_trigger()->is_area_enabled());
    EXPECT_FALSE(c->get_part_trigger()->is_area_enabled());
}

TEST_F(SupplyCrateTest, AllEightCellsShowAndTheBottomRowMeetsTheBackpack) {
    SupplyCrateController* c = crate("jy39s");
    open(c);
    const std::vector<SlotGridCell*>& cells = c->get_inventory()->get_cells();
    ASSERT_EQ(cells.size(), 8u);
    EXPECT_EQ(cells[0]->get_name(), "Cell");
    // Names count from one and the first carries no number, so index 4 is "Cell5".
    EXPECT_EQ(cells[4]->get_name(), "Cell5");
    for (SlotGridCell* cell : cells) EXPECT_TRUE(cell->is_visible()) << "cells past the requirements show too";
    const std::vector<InventoryCell*> top = backpack->get_paging_manager()->get_top_cells();
    // Guards the loop below, which reads four backpack cells by index.
    ASSERT_GE(top.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        // Focus must be linked in both directions: up from the backpack's first four cells to
        // crate cells 4 to 7, and down again from these.
        EXPECT_EQ(top[i]->get_focus_neighbor(Side::Top), cells[4 + i]) << i;
        EXPECT_EQ(cells[4 + i]->get_focus_neighbor(Side::Bottom), top[i]) << i;
    }
    EXPECT_EQ(label(c, 4), "") << "four requirements: the bottom row asks for nothing";
}

TEST_F(SupplyCrateTest, SavedSlotsAreReadAsEightSoundEntries) {
    // Nine entries for eight slots, each bad one wrong in its own way: a zero count, an id that is
    // no string, a missing id, a bare string, a count given as text and a null. A bad entry leaves
    // its own slot empty and does not shift the later ones, so 2.7 is still read at index 7.
    const Value saved = *Json::parse(R"([
        {"id": "8c-jn", "count": 12.0},
        {"id": "8c-jn", "count": 0},
        {"id": 5, "count": 3},
        {"count": 3},
        "wood",
        {"id": "Hy8Ni", "count": "7"},
        null,
        {"id": "CpIGU", "count": 2.7},
        {"id": "YGeqR", "count": 9}
    ])");
    const auto slots = SupplyCrateInventory::read_slots(saved);
    EXPECT_EQ(slots[0].id, "8c-jn");
    EXPECT_EQ(slots[0].count, 12);
    for (int i : {1, 2, 3, 4, 5, 6}) EXPECT_TRUE(slots[static_cast<size_t>(i)].empty()) << i;
    EXPECT_EQ(slots[7].count, 2) << "a real count is cut to a whole one";
    // An object in place of a list reads as empty slots, even though its fields look like those of
    // a valid entry.
    EXPECT_TRUE(SupplyCrateInventory::read_slots(*Json::parse(R"({"id": "8c-jn"})"))[0].empty());
    EXPECT_TRUE(SupplyCrateInventory::read_slots(*Json::parse("[]"))[7].empty()) << "a short list: the rest empty";
}

}  // namespace qm::test
