/*
 * Opens and shuts a placed chest, by its interact signal, by toggle_open or by outside triggers,
 * and checks the lid, the two grids and the link kept in the player's interaction area. Two timers
 * shape the results: a cool-down that swallows unforced toggles, and a validation that runs after
 * a forced close and hides a grid still showing. Tests therefore wait out the timer they depend on
 * before the next step.
 */
#include "Actor/PlayerInteractionArea.h"
#include "Objects/ChestController.h"
#include "Objects/GenericInteractionArea.h"
#include "ProductionFixture.h"
#include "engine/core/AnimationPlayer.h"
#include "engine/core/Timer.h"

namespace qm::test {

class ChestControllerTest : public ProductionFixture {
protected:
    void SetUp() override {
        ProductionFixture::SetUp();
        chest = place<ChestController>(ChestController::kSceneName, {24.0, 8.0});
        grid = chest->get_inventory();
    }
    // The link belongs to the player, not the chest, so it is read there and compared with this
    // chest's grid.
    bool linked() const { return player->get_interaction()->get_connected_inventory() == grid; }
    // Waits out the cool-down, so that the next toggle is not ignored and the grid no longer
    // refuses to hide.
    void open_chest() {
        root_of(chest)->interact.emit();
        seconds(ContainerLinkController::kInteractCooldownSeconds + 0.05);
    }

    ChestController* chest = nullptr;
    Inventory* grid = nullptr;
};

TEST_F(ChestControllerTest, OpeningLiftsTheLidShowsBothGridsAndLinksThem) {
    root_of(chest)->interact.emit();
    EXPECT_TRUE(chest->open);
    EXPECT_TRUE(grid->active);
    EXPECT_TRUE(backpack->active);
    EXPECT_TRUE(linked());
    EXPECT_EQ(chest->get_animation()->get_current_animation(), "open");
    EXPECT_EQ(cues.plays_of("world/lid.wav"), 1);
    EXPECT_FALSE(chest->get_interact_cooldown()->is_stopped());
}

TEST_F(ChestControllerTest, EveryClosingTriggerClosesItForcedAndOnlyWhileOpen) {
    struct Trigger {
        const char* what;
        std::function<void()> fire;
    };
    // The ways a chest gets shut from outside. The lambdas read the fixture's members when fired,
    // so they work on the chest as it is at that moment.
    const std::vector<Trigger> triggers{
        {"ui_inventory", [this] { press("ui_inventory"); release("ui_inventory"); }},
        {"ui_cancel", [this] { press("ui_cancel"); release("ui_cancel"); }},
        {"its grid hides", [this] { grid->ui_hide(); }},
        {"the player walks off", [this] { chest->get_area()->player_area_exited.emit(); }},
        {"every window closes", [this] { utils->close_all_windows(); }},
    };
    for (const Trigger& t : triggers) {
        SCOPED_TRACE(t.what);
        open_chest();
        ASSERT_TRUE(chest->open);
        // Counted after the opening, so the close must add exactly one lid sound.
        const int lids = cues.plays_of("world/lid.wav");
        t.fire();
        EXPECT_FALSE(chest->open);
        EXPECT_FALSE(linked());
        // Forced: the validation runs and the grid is gone once it has.
        EXPECT_FALSE(chest->get_validate_timer()->is_stopped());
        seconds(ContainerLinkController::kValidateSeconds + 0.05);
        EXPECT_FALSE(grid->active);
        EXPECT_EQ(cues.plays_of("world/lid.wav"), lids + 1);
        // Shut, the triggers do nothing.
        t.fire();
        // A stopped timer shows that the second firing did not begin another forced close.
        EXPECT_TRUE(chest->get_validate_timer()->is_stopped());
        EXPECT_EQ(cues.plays_of("world/lid.wav"), lids + 1);
        // The forced close restarted the cool-down; without this wait the next round's opening
        // would be ignored.
        seconds(ContainerLinkController::kInteractCooldownSeconds + 0.05);
    }
}

TEST_F(ChestControllerTest, TheCoolDownIgnoresUnforcedCallsAndRestartsAfterEither) {
    chest->toggle_open(true);
    ASSERT_TRUE(chest->open);
    chest->toggle_open(false);
    EXPECT_TRUE(chest->open);
    // Half the cool-down has passed when the forced close comes. Had that close not restarted it,
    // 0.5 + 0.8 = 1.3 cool-downs would have gone by at the next opening, and it would work.
    seconds(ContainerLinkController::kInteractCooldownSeconds / 2.0);
    chest->toggle_open(false, true);
    EXPECT_FALSE(chest->open);
    // The forced close restarted the cool-down: an unforced opening right after is ignored.
    seconds(ContainerLinkController::kInteractCooldownSeconds * 0.8);
    chest->toggle_open(true);
    EXPECT_FALSE(chest->open);
    // 0.8 + 0.3 = 1.1 cool-downs since the forced close. This also shows that the ignored call in
    // between did not start the wait again.
    seconds(ContainerLinkController::kInteractCooldownSeconds * 0.3);
    chest->toggle_open(true);
    EXPECT_TRUE(chest->open);
    // An unforced close starts no validation.
    seconds(ContainerLinkController::kInteractCooldownSeconds + 0.05);
    chest->toggle_open(false);
    EXPECT_FALSE(chest->open);
    EXPECT_TRUE(chest->get_validate_timer()->is_stopped());
}

TEST_F(ChestControllerTest, TheValidationHidesAGridThatRefusedAForcedCloseInItsCoolDown) {
    root_of(chest)->interact.emit();
    // At once: the grid is still in its close cool-down and refuses to hide.
    utils->close_all_windows();
    EXPECT_FALSE(chest->open);
    // For a while the chest is shut with its grid still on screen; the validation puts that right.
    EXPECT_TRUE(grid->active);
    seconds(ContainerLinkController::kValidateSeconds + 0.05);
    EXPECT_FALSE(grid->active);
    EXPECT_FALSE(linked());
}

TEST_F(ChestControllerTest, ADragBetweenTheGridsReachesTheChestOpenOrShut) {
    grid->add_item(kStone, 4);
    backpack->add_item(kClay, 2);
    // Shut, but the grids still linked (as a close refused in its cool-down leaves them).
    player->get_interaction()->connect_inventory(grid);
    ASSERT_FALSE(chest->open);
    // Slot 0 of one grid against slot 0 of the other: the stacks swap, 4 stones for 2 clay, and
    // the second drag below swaps them back.
    grid->transfer_items.emit(0, 0);
    EXPECT_EQ(backpack->get_item_count(kStone), 4);
    EXPECT_EQ(grid->get_item_count(kClay), 2);
    // Cut by hand, so that the link used below comes from opening the chest.
    player->get_interaction()->disconnect_inventory();
    seconds(0.5);
    open_chest();
    grid->transfer_items.emit(0, 0);
    EXPECT_EQ(grid->get_item_count(kStone), 4);
    EXPECT_EQ(backpack->get_item_count(kClay), 2);
}

}  // namespace qm::test
