/*
 * Sends pointer, key and action events through Input and checks who receives them, and in what
 * order. Two counters stand behind the controls: a world node counts presses the GUI left over,
 * and a router callback counts those that get through to the last pass. A press that a control
 * takes leaves both unchanged, so the tests read the counters as proof of where an event stopped.
 * Signals on the buttons, written to counters or logs, show what the control itself made of it.
 */
#include <SDL.h>

#include <algorithm>
#include <vector>

#include "engine/gui/Button.h"
#include "engine/gui/ColorRect.h"
#include "engine/gui/LabelControl.h"
#include "tests/engine/gui/GuiFixture.h"

namespace qm::test {
namespace {

// A world node that notes the presses the GUI left over.
class World : public Node {
public:
    World() : Node("World") {}
    // Counts presses but not releases, so one click adds one. The event is not marked as handled,
    // which lets it go on to the last pass.
    void _unhandled_input(InputEvent& event) override {
        if (event.get_type() == InputEventType::MouseButton && event.is_pressed()) ++presses;
    }
    int presses = 0;
};

class InputOrder : public GuiFixture {
protected:
    void SetUp() override {
        GuiFixture::SetUp();
        world_ = add(std::make_unique<World>());
        // The callback holds this fixture's address and must not be called after the fixture is
        // gone; the base TearDown resets the router.
        InputRouter::add_unhandled_callback([this](InputEvent& e) {
            if (e.get_type() == InputEventType::MouseButton && e.is_pressed()) ++last_pass_;
        });
    }
    World* world_ = nullptr;
    int last_pass_ = 0;
};

TEST_F(InputOrder, ControlsHearThePointerBeforeTheWorld) {
    // The panel covers x 10 to 110 and y 10 to 70, so 50, 40 hits it and 200, 150 misses. With its
    // filter untouched it keeps the press. The counts below add up over the test and are not
    // reset.
    auto* panel = ui(std::make_unique<ColorRect>(), Rect2(10, 10, 100, 60));
    click({50, 40});
    EXPECT_EQ(world_->presses, 0);
    EXPECT_EQ(last_pass_, 0);
    // Away from every control the press reaches the world and then the last pass.
    click({200, 150});
    EXPECT_EQ(world_->presses, 1);
    EXPECT_EQ(last_pass_, 1);
    // A control that passes the pointer on lets it through when nothing behind takes it.
    panel->set_mouse_filter(MouseFilter::Pass);
    click({50, 40});
    EXPECT_EQ(world_->presses, 2);
    panel->set_mouse_filter(MouseFilter::Ignore);
    click({50, 40});
    EXPECT_EQ(world_->presses, 3);
}

TEST_F(InputOrder, HiddenAndTransparentToThePointerControlsAreNotHit) {
    auto* panel = ui(std::make_unique<ColorRect>(), Rect2(10, 10, 100, 60));
    // Its place is relative to the panel, so on screen it covers 20 to 40 both ways and 25, 25
    // lies in both controls.
    auto* inner = ui(std::make_unique<ColorRect>(), Rect2(10, 10, 20, 20), panel);
    EXPECT_EQ(Gui::get().control_at(*tree_, {25, 25}), inner);
    inner->set_mouse_filter(MouseFilter::Ignore);
    EXPECT_EQ(Gui::get().control_at(*tree_, {25, 25}), panel);
    // A child sticking out of a clipping parent is cut off where the parent ends.
    auto* wide = ui(std::make_unique<ColorRect>(), Rect2(90, 10, 60, 20), panel);
    // On screen this child runs from x 100 to 160 while the panel ends at 110. So 140 is beyond
    // the panel and 105 inside it, which separates the two answers after clipping is on.
    EXPECT_EQ(Gui::get().control_at(*tree_, {140, 25}), wide);
    panel->set_clip_contents(true);
    EXPECT_EQ(Gui::get().control_at(*tree_, {140, 25}), nullptr);
    EXPECT_EQ(Gui::get().control_at(*tree_, {105, 25}), wide);
    // Hiding the panel takes its children out of the hit test as well, so the click below falls
    // through to the world.
    panel->hide();
    EXPECT_EQ(Gui::get().control_at(*tree_, {25, 25}), nullptr);
    click({25, 25});
    EXPECT_EQ(world_->presses, 1);
}

TEST_F(InputOrder, TheTopmostControlTakesThePress) {
    auto* below = ui(std::make_unique<Button>("Below"), Rect2(10, 10, 80, 40));
    auto* high = add(std::make_unique<CanvasLayer>("High"));
    high->set_layer(5);
    // The buttons share x 50 to 90. At 60, 20 both are under the pointer and the layer decides; at
    // 20, 20 only the lower one is.
    auto* above = ui(std::make_unique<Button>("Above"), Rect2(50, 10, 80, 40), high);
    int below_presses = 0, above_presses = 0;
    below->pressed.connect([&] { ++below_presses; });
    above->pressed.connect([&] { ++above_presses; });
    click({60, 20});
    EXPECT_EQ(above_presses, 1);
    EXPECT_EQ(below_presses, 0);
    click({20, 20});
    EXPECT_EQ(below_presses, 1);
    // A label on a button lets the press through to the button.
    auto* label = ui(std::make_unique<LabelControl>(), Rect2(0, 0, 80, 40), below);
    label->set_text("PRESS");
    click({20, 20});
    EXPECT_EQ(below_presses, 2);
}

TEST_F(InputOrder, AButtonPressGoesThroughDownUpAndPressed) {
    auto* b = ui(std::make_unique<Button>(), Rect2(10, 10, 80, 40));
    std::vector<std::string> log;
    b->button_down.connect([&] { log.push_back("down"); });
    b->button_up.connect([&] { log.push_back("up"); });
    b->pressed.connect([&] { log.push_back("pressed"); });
    // The pointer is brought over the button before the press, as a real mouse would be.
    move({20, 20}, false);
    press({20, 20});
    EXPECT_TRUE(b->is_held());
    EXPECT_EQ(b->get_draw_mode(), BaseButton::DrawMode::Pressed);
    // The button keeps the pointer while held, even off it, and looks let go there.
    move({200, 150}, true);
    EXPECT_TRUE(b->is_held());
    EXPECT_EQ(b->get_draw_mode(), BaseButton::DrawMode::Normal);
    release({200, 150});
    EXPECT_FALSE(b->is_held());
    EXPECT_EQ(log, (std::vector<std::string>{"down", "up"}));  // let go outside: no press
    click({20, 20});
    EXPECT_EQ(log, (std::vector<std::string>{"down", "up", "down", "up", "pressed"}));
    EXPECT_EQ(world_->presses, 0);
    // The keyboard presses the focused button.
    b->grab_focus();
    // The count matters here: the log already ended in "pressed" after the click, so only a second
    // entry proves that the key press worked.
    action("ui_accept");
    EXPECT_EQ(log.back(), "pressed");
    EXPECT_EQ(std::count(log.begin(), log.end(), "pressed"), 2);
}

TEST_F(InputOrder, ABeforeInputListenerHearsKeysAheadOfTheFocusedControl) {
    auto* cell = ui(std::make_unique<Button>(), Rect2(10, 10, 80, 40));
    int presses = 0, thrown = 0;
    cell->pressed.connect([&] { ++presses; });
    cell->grab_focus();
    // The signal belongs to the shared GUI while the lambda refers to locals of this test, so no
    // event may be sent after the body ends.
    Gui::get().before_input.connect([&](InputEvent& e) {
        if (e.is_action_pressed("ui_select") && Gui::get().get_focus_owner() == cell) {
            ++thrown;
            // Marking the event as handled keeps it from the focused button. Without this line
            // Space would be counted here and press the cell too.
            e.set_handled();
        }
    });
    key(SDLK_SPACE, " ");  // both "ui_select" and "ui_accept"
    EXPECT_EQ(thrown, 1);
    EXPECT_EQ(presses, 0);
    // The listener leaves Return alone, so the same button now does get its press.
    key(SDLK_RETURN);
    EXPECT_EQ(presses, 1);
}

TEST_F(InputOrder, ToggleButtonsFlipAndDisabledOnesIgnoreEverything) {
    auto* b = ui(std::make_unique<Button>(), Rect2(10, 10, 80, 40));
    b->set_toggle_mode(true);
    std::vector<bool> toggles;
    b->toggled.connect([&](bool on) { toggles.push_back(on); });
    click({20, 20});
    click({20, 20});
    EXPECT_EQ(toggles, (std::vector<bool>{true, false}));
    b->set_disabled(true);
    click({20, 20});
    EXPECT_EQ(toggles.size(), 2u);
    // No focus may be left from the two clicks made before it was disabled, nor gained by the
    // third.
    EXPECT_FALSE(b->has_focus());
}

}  // namespace
}  // namespace qm::test
