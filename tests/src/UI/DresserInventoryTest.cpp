/*
 * Exercises the dresser's slot grid on a placed scene object: items arrive by a click on a
 * backpack row, a drop onto a cell or a direct equip call, and leave by a press on their slot.
 * After each step the tests compare the slots with what the player wears, the pet that follows,
 * the object's meta and the backpack counts, since one equip touches them together. Saved slots
 * come back through the object's meta, either by a reload or by its loaded signal. The fixture's
 * raw pointers refer to nodes it does not own, so after a reload the new controller and its grid
 * are used.
 */
#include "UI/DresserInventory.h"

#include "../Objects/ProductionFixture.h"
#include "Actor/PlayerCosmetics.h"
#include "Actor/PlayerPetController.h"
#include "Level/LevelInfo.h"
#include "Objects/DresserController.h"
#include "UI/GameEventsBar.h"
#include "UI/SlotGridCell.h"
#include "engine/core/Timer.h"
#include "engine/text/TranslationServer.h"

namespace qm::test {

namespace {

// The home island or a trip's: what the dresser asks of the level.
class IslandLevel : public Node, public LevelInfo {
public:
    // Nothing hands this node to the dresser; the group and its place in the tree are what it can
    // be found by.
    explicit IslandLevel(bool trip) : Node("IslandLevel"), trip_(trip) { add_to_group("LevelGenerator"); }
    bool is_loading() const override { return false; }
    // The one answer that differs between the two islands.
    bool is_temporary() const override { return trip_; }
    Biome get_biome() const override { return Biome::GRASS; }

private:
    bool trip_;
};

}  // namespace

class DresserInventoryTest : public ProductionFixture {
protected:
    // Items of the shipped content database.
    static constexpr const char* kBeanie = "IpA58";  // head
    static constexpr const char* kBeret = "QcxN7";   // head
    static constexpr const char* kOtis = "sy1dS";    // pet
    static constexpr const char* kNiera = "AFHO5";   // pet

    void SetUp() override {
        ProductionFixture::SetUp();
        // The scene is registered first, because place() asks for it by name.
        DresserController::register_scene();
        bar = add(std::make_unique<GameEventsBar>());
        dresser = place<DresserController>(DresserController::kSceneName);
        grid = dresser->get_inventory();
    }
    void open() {
        root_of(dresser)->interact.emit();
        // Runs past the interact cooldown with a small margin, so that what a test does next does
        // not fall inside it.
        seconds(SlotGridController::kInteractCooldownSeconds + 0.05);
    }
    std::string worn_hat() const { return player->get_cosmetics()->hat_id; }
    std::string pet() const { return player->get_pet_controller()->get_pet_id(); }
    Value meta(const char* key) const { return root_of(dresser)->get_meta(key); }
    // Fills every free cell of the backpack with distinct items of the database.
    void fill_backpack() {
        // Wearables are skipped so that no filler can be equipped, and ids already held are
        // skipped because they would join a stack instead of taking a new cell.
        for (const auto& [id, record] : singleton<ItemsDb>()->items_dict().items()) {
            if (backpack->get_contents_size() >= backpack->get_size()) break;
            if (!record.contains("equipment") && backpack->get_item_count(id) == 0) backpack->add_item(id, 1);
        }
        // Fails when the database has too few fillers. A failed ASSERT leaves only this helper, so
        // the calling test still runs on.
        ASSERT_EQ(backpack->get_contents_size(), backpack->get_size());
    }

    GameEventsBar* bar = nullptr;
    DresserController* dresser = nullptr;
    DresserInventory* grid = nullptr;
};

TEST_F(DresserInventoryTest, ClickingWearablesFillsTheirSlotsAndRefusalsChangeNothing) {
    // A wearable record with each of the two slots that only hold their item.
    ItemsDb* db = singleton<ItemsDb>();
    (*db->by_id(kStone))["equipment"] = "body";
    (*db->by_id(kClay))["equipment"] = "weapon";
    // Two beanies, so that one is still in the backpack to be clicked while the other is worn.
    backpack->add_item(kBeanie, 2);
    backpack->add_item(kBeret, 1);
    backpack->add_item(kStone, 1);
    backpack->add_item(kClay, 1);
    backpack->add_item(kWheat, 1);
    open();
    // One click and its outcome: a refused click costs one error cue and leaves the backpack as it
    // was; `head` is the hat expected on afterwards, whether or not this click changed it.
    struct Case {
        const char* what;
        std::string id;
        bool takes;
        const char* head;
    };
    // The order matters, as each case starts from the state the last one left. Beanies go 2, 1
    // (worn), 1 (refused), then 2 again when the beret replaces the worn one, while the single
    // beret goes from 1 to 0.
    const Case cases[] = {
        {"a hat is worn", kBeanie, true, kBeanie},
        {"the same hat again, a second one held", kBeanie, false, kBeanie},
        {"another hat swaps them", kBeret, true, kBeret},
        {"a body item fills only its slot", kStone, true, kBeret},
        {"a weapon fills only its slot", kClay, true, kBeret},
        {"an item without equipment", kWheat, false, kBeret},
        {"an id the database does not hold", "zzzzz", false, kBeret},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int errors_before = errors();
        // The whole contents are kept, not just a count, so a refusal that moved or swapped items
        // would show too.
        const std::vector<Value> before = backpack->get_used_items();
        click(row(c.id));
        EXPECT_EQ(errors(), errors_before + (c.takes ? 0 : 1));
        if (!c.takes) {
            EXPECT_EQ(backpack->get_used_items(), before);
        }
        EXPECT_EQ(grid->head_slot, c.head);
        EXPECT_EQ(worn_hat(), c.head);
    }
    // The swap gave the first hat back: both beanies held again.
    EXPECT_EQ(backpack->get_item_count(kBeanie), 2);
    EXPECT_EQ(backpack->get_item_count(kBeret), 0);
    EXPECT_EQ(grid->body_slot, kStone);
    EXPECT_EQ(grid->weapon_slot, kClay);
    // The object's meta mirrors the slots, with an empty string for a slot that holds nothing.
    EXPECT_EQ(meta("head_slot"), kBeret);
    EXPECT_EQ(meta("body_slot"), kStone);
    EXPECT_EQ(meta("weapon_slot"), kClay);
    EXPECT_EQ(meta("pet_slot"), "");
    EXPECT_EQ(pet(), "");
}

TEST_F(DresserInventoryTest, AFullBackpackStillSwapsALastHatButNotOneFromAStack) {
    backpack->add_item(kBeanie, 1);
    backpack->add_item(kBeret, 2);
    open();
    click(row(kBeanie));
    ASSERT_EQ(grid->head_slot, kBeanie);
    // Filled only once the beanie is worn, so the cell it came from is taken as well and it has
    // nowhere to return to.
    fill_backpack();
    // Two berets: taking one frees no cell, so the beanie cannot go back.
    click(row(kBeret));
    EXPECT_EQ(grid->head_slot, kBeanie);
    EXPECT_EQ(errors(), 1);
    EXPECT_EQ(backpack->get_item_count(kBeret), 2);
    // With one beret left its cell frees as it goes: the swap goes through.
    backpack->remove_item(kBeret, 1);
    click(row(kBeret));
    EXPECT_EQ(grid->head_slot, kBeret);
    EXPECT_EQ(backpack->get_item_count(kBeanie), 1);
    EXPECT_EQ(backpack->get_item_count(kBeret), 0);
    EXPECT_EQ(worn_hat(), kBeret);
}

TEST_F(DresserInventoryTest, PressingASlotGivesItsItemBackWhenThereIsRoom) {
    backpack->add_item(kBeanie, 1);
    backpack->add_item(kOtis, 1);
    open();
    click(row(kBeanie));
    click(row(kOtis));
    ASSERT_EQ(pet(), kOtis);
    SlotGridCell* head = grid->get_cells()[DresserInventory::HEAD];
    SlotGridCell* pet_cell = grid->get_cells()[DresserInventory::PET];
    // Full: the hat stays on, with the error cue.
    fill_backpack();
    // The same press is made twice in this test: refused here without a free cell, accepted below
    // once there is room.
    head->pressed.emit();
    EXPECT_EQ(grid->head_slot, kBeanie);
    EXPECT_EQ(worn_hat(), kBeanie);
    EXPECT_EQ(errors(), 1);
    // Cells free: off it comes.
    for (int i = 0; i < 3; ++i) {
        // Removing an item's whole count empties its cell. Three cells are enough for what
        // follows: the beanie, the first pet handed back and the second pet added later.
        const std::string id = backpack->get_item_at(i);
        backpack->remove_item(id, backpack->get_item_count(id));
    }
    head->pressed.emit();
    EXPECT_EQ(grid->head_slot, "");
    EXPECT_EQ(worn_hat(), "");
    EXPECT_EQ(backpack->get_item_count(kBeanie), 1);
    EXPECT_TRUE(head->is_empty());
    // Emptying the pet slot sends the pet away; another pet replaces it.
    pet_cell->pressed.emit();
    EXPECT_EQ(pet(), "");
    EXPECT_EQ(meta("pet_slot"), "");
    backpack->add_item(kNiera, 1);
    click(row(kNiera));
    EXPECT_EQ(pet(), kNiera);
    // The first pet lies in the backpack since its slot was emptied, so this click is a swap that
    // hands the second one back.
    click(row(kOtis));
    EXPECT_EQ(pet(), kOtis);
    EXPECT_EQ(backpack->get_item_count(kNiera), 1);
}

TEST_F(DresserInventoryTest, AnItemDraggedOntoACellIsEquippedWithAFocusCue) {
    backpack->add_item(kStone, 3);
    backpack->add_item(kBeanie, 1);
    open();
    // The drop names its item by backpack index, so the beanie's is searched for; the loop ends
    // because one was added above.
    int index = 0;
    while (backpack->get_item_at(index) != kBeanie) ++index;
    const int focus_before = cues.plays_of("ui/focus.wav");
    // Dropped on any cell, the item goes to the slot its record names.
    grid->get_cells()[DresserInventory::PET]->drop_data({}, Value{{"index", index}});
    EXPECT_EQ(grid->head_slot, kBeanie);
    EXPECT_EQ(worn_hat(), kBeanie);
    EXPECT_GE(cues.plays_of("ui/focus.wav"), focus_before + 1);
}

TEST_F(DresserInventoryTest, FocusedCellsNameTheirSlotExceptTheWeapon) {
    open();
    const struct {
        int cell;
        const char* text;
    } cases[] = {{DresserInventory::HEAD, "DRESSER_HEAD_TOOLTIP"},
                 {DresserInventory::BODY, "DRESSER_BODY_TOOLTIP"},
                 {DresserInventory::WEAPON, ""},
                 {DresserInventory::PET, "DRESSER_PET_TOOLTIP"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cell);
        // Cleared before each focus, or the text of the cell before could remain and hide a wrong
        // result for the weapon.
        bar->descriptor_text.clear();
        grid->get_cells()[c.cell]->grab_focus();
        EXPECT_EQ(bar->descriptor_text, c.text[0] ? tr(c.text) : "");
    }
}

TEST_F(DresserInventoryTest, TheSlotsSurviveASaveAndRestoringWearsNothing) {
    backpack->add_item(kBeanie, 1);
    backpack->add_item(kOtis, 1);
    open();
    click(row(kBeanie));
    click(row(kOtis));
    dresser->toggle_open(false, true);
    // Hat and pet are taken off the player directly, which leaves the slots filled. Anything worn
    // after the reload could then only come from restoring.
    player->update_hat("");
    player->get_pet_controller()->set_pet_id("");
    DresserController* again = reload(dresser);
    DresserInventory* restored = again->get_inventory();
    EXPECT_EQ(restored->head_slot, kBeanie);
    EXPECT_EQ(restored->pet_slot, kOtis);
    EXPECT_EQ(restored->body_slot, "");
    EXPECT_EQ(worn_hat(), "");
    EXPECT_EQ(pet(), "");
    EXPECT_FALSE(restored->get_cells()[DresserInventory::HEAD]->is_empty());
}

TEST_F(DresserInventoryTest, ABadSavedSlotCountsAsEmpty) {
    GenericObject* root = root_of(dresser);
    // Three kinds of bad value, a number, an unknown id and an array, beside one good id: a bad
    // slot must not cost the good one.
    root->set_meta("head_slot", 42);
    root->set_meta("body_slot", "zzzzz");
    root->set_meta("weapon_slot", Value::array({1, 2}));
    root->set_meta("pet_slot", kOtis);
    // The signal makes the dresser read its slots from the meta again, so it comes after the
    // values are set.
    root->loaded.emit();
    EXPECT_EQ(grid->head_slot, "");
    EXPECT_EQ(grid->body_slot, "");
    EXPECT_EQ(grid->weapon_slot, "");
    EXPECT_EQ(grid->pet_slot, kOtis);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(grid->get_cells()[i]->is_empty()) << i;
}

TEST_F(DresserInventoryTest, EquipItemIsRefusedOnATrip) {
    backpack->add_item(kBeanie, 1);
    open();
    // The trip comes first: its refusal leaves the beanie in the backpack for the second round,
    // where it is worn.
    for (bool trip : {true, false}) {
        SCOPED_TRACE(trip);
        auto* island = level->add_child(std::make_unique<IslandLevel>(trip));
        EXPECT_EQ(dresser->equip_item(row(kBeanie)), !trip);
        EXPECT_EQ(grid->head_slot, trip ? "" : kBeanie);
        // Freed within the round, so the next one does not find two levels.
        island->free();
    }
}

TEST_F(DresserInventoryTest, EveryWindowClosingShutsAnOpenDresser) {
    open();
    ASSERT_TRUE(dresser->open);
    utils->close_all_windows();
    EXPECT_FALSE(dresser->open);
    // The dresser counts as closed at once, but the two grids are checked only after a validation
    // interval has passed.
    seconds(SlotGridController::kValidateSeconds + 0.05);
    EXPECT_FALSE(grid->active);
    EXPECT_FALSE(backpack->active);
}

}  // namespace qm::test
