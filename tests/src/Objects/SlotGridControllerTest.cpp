/*
 * Exercises the opening and closing of a slot grid with a minimal controller on an interactable
 * stand. The stand's interact signal opens the grid and the backpack and links them; input, the
 * player leaving or a direct call closes them. Two timers shape the tests: a cool-down during
 * which unforced calls are ignored, and a validation that hides the grid later if a forced close
 * could not. Tests therefore either wait a timer out or act at once on purpose.
 */
#include "Objects/SlotGridController.h"

#include "../UI/TestSlotGrid.h"
#include "Objects/GenericInteractionArea.h"
#include "ProductionFixture.h"
#include "engine/core/Timer.h"

namespace qm::test {

namespace {

// The smallest usable controller: the grid becomes its child, which settles ownership, and
// set_grid() receives the plain pointer.
class TestSlotGridController : public SlotGridController {
public:
    TestSlotGridController() : SlotGridController("TestSlotGridController") {
        set_grid(add_child(std::make_unique<TestSlotGrid>()));
    }
};

}  // namespace

class SlotGridControllerTest : public ProductionFixture {
protected:
    // The stand is put together before it joins the tree, so the controller enters together with
    // its parent. The raw pointers stay valid because the tree owns the nodes.
    void SetUp() override {
        ProductionFixture::SetUp();
        auto root = std::make_unique<GenericObject>("Stand");
        root->interactable = true;
        controller = root->add_child(std::make_unique<TestSlotGridController>());
        stand = items->add_child(std::move(root));
        grid = controller->get_grid();
    }
    // Opens and then waits out the cool-down, so that an unforced close right after it is not
    // ignored.
    void open_it() {
        stand->interact.emit();
        seconds(SlotGridController::kInteractCooldownSeconds + 0.05);
    }

    GenericObject* stand = nullptr;
    TestSlotGridController* controller = nullptr;
    SlotGrid* grid = nullptr;
};

TEST_F(SlotGridControllerTest, OpeningShowsTheGridAndTheBackpackLinkedOverThePlayer) {
    stand->interact.emit();
    EXPECT_TRUE(controller->open);
    EXPECT_TRUE(grid->active);
    EXPECT_TRUE(backpack->active);
    EXPECT_EQ(grid->get_connected_inventory(), backpack);
    EXPECT_EQ(grid->get_global_position(), player->get_global_position() + SlotGridController::kGridAbovePlayer);
    // Holds because the test has not waited since the signal.
    EXPECT_FALSE(controller->get_interact_cooldown()->is_stopped());
}

// The open menu keeps its claim: the refused opening neither links the backpack nor replaces the
// menu's name.
TEST_F(SlotGridControllerTest, AnotherMenuOpenMeansNothingOpens) {
    utils->set_menu_active("Popup");
    stand->interact.emit();
    EXPECT_FALSE(controller->open);
    EXPECT_FALSE(grid->active);
    EXPECT_FALSE(backpack->active);
    EXPECT_EQ(grid->get_connected_inventory(), nullptr);
    EXPECT_EQ(utils->get_menu_active(), "Popup");
}

// `forced` records which way of closing a trigger uses. The unclaimed click is the one unforced
// case, and it works here because open_it() has let the cool-down pass.
TEST_F(SlotGridControllerTest, EveryClosingTriggerClosesItTheForcedOnesWithTheValidation) {
    struct Trigger {
        const char* what;
        bool forced;
        std::function<void()> fire;
    };
    const std::vector<Trigger> triggers{
        {"ui_inventory", true, [this] { press("ui_inventory"); release("ui_inventory"); }},
        {"ui_cancel", true, [this] { press("ui_cancel"); release("ui_cancel"); }},
        {"an unclaimed click", false, [this] { press("ui_click"); release("ui_click"); }},
        {"the player walks off", true, [this] { controller->get_area()->player_area_exited.emit(); }},
        {"every window closes", true, [this] { controller->close_window(); }},
    };
    for (const Trigger& t : triggers) {
        SCOPED_TRACE(t.what);
        open_it();
        ASSERT_TRUE(controller->open);
        t.fire();
        EXPECT_FALSE(controller->open);
        EXPECT_EQ(grid->get_connected_inventory(), nullptr);
        // A forced close starts the validation timer; an unforced one leaves it stopped.
        EXPECT_EQ(controller->get_validate_timer()->is_stopped(), !t.forced);
        seconds(SlotGridController::kValidateSeconds + 0.05);
        EXPECT_FALSE(grid->active);
        EXPECT_FALSE(backpack->active);
        // Closing restarted the cool-down, so it has to run out before the next round can open the
        // grid.
        seconds(SlotGridController::kInteractCooldownSeconds + 0.05);
    }
}

TEST_F(SlotGridControllerTest, AForcedCloseTheGridRefusedIsCaughtByTheValidationTimer) {
    stand->interact.emit();
    // At once: the grid's close cool-down refuses the hide.
    controller->toggle_open(false, true);
    EXPECT_FALSE(controller->open);
    EXPECT_TRUE(grid->active);
    // When the timer fires the close cool-down is over, and the hide that was refused before now
    // succeeds.
    seconds(SlotGridController::kValidateSeconds + 0.05);
    EXPECT_FALSE(grid->active);
    EXPECT_EQ(utils->get_menu_active(), "");
}

TEST_F(SlotGridControllerTest, TheCoolDownIgnoresUnforcedCallsAndEitherRestartsIt) {
    // Called without the force argument, this opens the grid and starts the cool-down, so the
    // close right below is ignored.
    controller->toggle_open(true);
    ASSERT_TRUE(controller->open);
    controller->toggle_open(false);
    EXPECT_TRUE(controller->open);
    seconds(SlotGridController::kInteractCooldownSeconds + 0.05);
    controller->toggle_open(false);
    EXPECT_FALSE(controller->open);
    // The close restarted it: an unforced opening right after is ignored.
    controller->toggle_open(true);
    EXPECT_FALSE(controller->open);
    // A second interact while open does not close it.
    seconds(SlotGridController::kInteractCooldownSeconds + 0.05);
    open_it();
    stand->interact.emit();
    EXPECT_TRUE(controller->open);
}

}  // namespace qm::test
