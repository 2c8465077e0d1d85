/*
 * Exercises the tool menu of a player: quick switching by calls, mouse wheel and page keys, the
 * wheel that opens as a menu, locked tools, the tutorials that follow unlocking, and the water
 * level. The fixture records each tool_changed signal, so tests can check both the current tool
 * and the steps that led to it. Waits slightly longer than the menu's own timers separate steps
 * that would otherwise be refused.
 */
#include "UI/ToolMenu.h"

#include <gtest/gtest.h>

#include "../Actor/PlayerFixture.h"
#include "engine/core/Timer.h"
#include "engine/gui/TextureButton.h"
#include "engine/input/InputEventMouseButton.h"

namespace qm::test {
namespace {

class ToolMenuTest : public PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        tools->tool_changed.connect([this](std::optional<int> t) { changes.push_back(t ? *t : -99); });
    }
    void wheel(int button) {
        // A wheel notch arrives as a press and a release of a button, and the frame afterwards
        // lets the menu act on it.
        Input::get().parse_input_event(InputEventMouseButton(button, true));
        Input::get().parse_input_event(InputEventMouseButton(button, false));
        frame();
    }
    // -99 stands for the null of bare hands.
    std::vector<int> changes;
};

TEST_F(ToolMenuTest, QuickSwitchingStepsThroughTheWheelsOrder) {
    tools->tool_wheel_up();
    EXPECT_EQ(tools->active_tool, ToolMenu::WATERING_CAN) << "from bare hands up is the last entry";
    seconds(ToolMenu::kWheelSeconds + 0.05);
    tools->tool_wheel_down();
    EXPECT_EQ(tools->active_tool, ToolMenu::kHand) << "and down from it returns to bare hands";
    seconds(ToolMenu::kWheelSeconds + 0.05);
    tools->tool_wheel_down();
    EXPECT_EQ(tools->active_tool, ToolMenu::HOE);
    tools->tool_wheel_down();
    EXPECT_EQ(tools->active_tool, ToolMenu::HOE) << "the wheel timer spaces the steps";
    // Four steps were asked for but only three are recorded, because the refused one sends no
    // signal.
    EXPECT_EQ(changes, (std::vector<int>{ToolMenu::WATERING_CAN, -99, ToolMenu::HOE})) << "bare hands are null, never -1";
    seconds(ToolMenu::kWheelSeconds + 0.05);
    wheel(MOUSE_BUTTON_WHEEL_DOWN);
    EXPECT_EQ(tools->active_tool, ToolMenu::AXE);
}

TEST_F(ToolMenuTest, APageKeyTapStepsOnReleaseAndALongHoldDoesNothing) {
    press("ui_pg_down");
    release("ui_pg_down");
    EXPECT_EQ(tools->active_tool, ToolMenu::HOE);
    seconds(ToolMenu::kWheelSeconds + 0.05);
    press("ui_pg_down");
    // Holding past the limit turns the release into a no-op, so the hoe chosen by the tap before
    // stays active.
    seconds(ToolMenu::kScrollHoldSeconds + 0.1);
    release("ui_pg_down");
    EXPECT_EQ(tools->active_tool, ToolMenu::HOE);
}

TEST_F(ToolMenuTest, LocksStopQuickSwitchingAndGuessingButNotTheWheel) {
    tools->set_disabled({ToolMenu::AXE, ToolMenu::AXE, 9});
    // The duplicate and the out-of-range 9 are dropped, so three entries become one.
    EXPECT_EQ(tools->get_disabled(), std::vector<int>{ToolMenu::AXE});
    TextureButton* axe = tools->get_button(ToolMenu::AXE);
    EXPECT_EQ(axe->get_modulate().a, ToolMenu::kLockedOpacity);
    EXPECT_EQ(axe->get_focus_mode(), FocusMode::None);
    // The next step from bare hands would be the hoe, which is not locked; the step is still
    // refused, so a single locked tool stops quick switching altogether.
    tools->tool_wheel_down();
    wheel(MOUSE_BUTTON_WHEEL_DOWN);
    GenericObject tree_object("Tree");
    tree_object.add_to_group("Tree");
    tools->guess_tool(&tree_object);
    EXPECT_EQ(tools->active_tool, ToolMenu::kHand);
    EXPECT_TRUE(changes.empty());

    tools->show_menu();
    EXPECT_TRUE(tools->active);
    EXPECT_EQ(utils->get_menu_active(), "Tool");
    tools->get_button(ToolMenu::HOE)->pressed.emit();
    EXPECT_EQ(tools->active_tool, ToolMenu::HOE) << "unlocked buttons still choose";
    EXPECT_FALSE(tools->active) << "choosing a button folds the wheel";
    EXPECT_EQ(utils->get_menu_active(), "");
}

TEST_F(ToolMenuTest, TheWheelRefusesToOpenOverAMenuAndQuickSwitchKeepsItOut) {
    utils->set_menu_active("Inventory");
    tools->show_menu();
    EXPECT_FALSE(tools->active);
    utils->set_menu_active("");
    player->enter_holding();
    tools->show_menu();
    EXPECT_TRUE(tools->active);
    EXPECT_FALSE(player->is_holding) << "opening the wheel ends holding";
    seconds(0.3);
    const Vector2 up = tools->get_button(ToolMenu::kHand)->get_position();
    // A position is the button's top left corner, so centring it shifts both axes by half its
    // size, and up is negative y. With a size of 20 and a radius of 50 the hand would sit at (-10,
    // -60).
    EXPECT_NEAR(up.x, -ToolMenu::kButtonSize / 2.0, 1e-6);
    EXPECT_NEAR(up.y, -ToolMenu::kButtonSize / 2.0 - tools->radius, 1e-6) << "the hand straight up";
    // Switching the tool directly leaves the wheel open, unlike pressing one of its buttons.
    tools->switch_active_tool(ToolMenu::PICKAXE);
    EXPECT_TRUE(tools->active);
    press("ui_cancel");
    EXPECT_FALSE(tools->active);
    // The menu is inactive at once, but its buttons are hidden only after they have folded.
    seconds(0.3);
    EXPECT_FALSE(tools->get_button(ToolMenu::kHand)->is_visible());
}

TEST_F(ToolMenuTest, UnlockingTheLastToolShowsPlantingThenDresser) {
    tools->set_disabled({ToolMenu::HOE, ToolMenu::AXE});
    tools->erase_disabled(ToolMenu::HOE);
    seconds(ToolMenu::kTutorialSeconds + 0.1);
    // The axe is still locked, so no tutorial is due yet.
    EXPECT_EQ(tutorial_shown(), -1);
    tools->erase_disabled(ToolMenu::AXE);
    seconds(ToolMenu::kTutorialSeconds + 0.1);
    EXPECT_EQ(tutorial_shown(), Tutorial::PLANTING);
    // The wheel's second timer waits with the paused game while the panel is read.
    seconds(ToolMenu::kTutorialSeconds2);
    EXPECT_EQ(tutorial_shown(), Tutorial::PLANTING);
    close_tutorial();
    seconds(ToolMenu::kTutorialSeconds2);
    EXPECT_EQ(tutorial_shown(), Tutorial::DRESSER);
}

TEST_F(ToolMenuTest, WaterStaysWithinTheCan) {
    std::vector<double> levels;
    tools->water_level_changed.connect([&](double v) { levels.push_back(v); });
    tools->set_water_level(4.0);
    tools->spend_water(6.0);
    tools->set_water_level(130.0);
    // Spending 6 from 4 would give -2 and is held at 0, and 130 is held at 100; the signal carries
    // the limited value.
    EXPECT_EQ(levels, (std::vector<double>{4.0, 0.0, 100.0}));
}

TEST_F(ToolMenuTest, WithTheStoryOnEveryToolStartsLocked) {
    story->disabled = false;
    // A second player is built after the flag is changed, because the fixture's own menu was set
    // up before it.
    auto* other = level->add_child(std::make_unique<Player>());
    EXPECT_EQ(other->get_tool_menu()->get_disabled().size(), static_cast<size_t>(ToolMenu::kToolCount));
}

}  // namespace
}  // namespace qm::test
