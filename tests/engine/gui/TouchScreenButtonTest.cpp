/*
 * Sends screen touches to two on-canvas buttons, a round one bound to an action and a square one,
 * and checks who holds which finger. Both hang under one holder node, so hiding or scaling the
 * holder reaches both at once. A button remembers the finger that pressed it until that finger
 * lifts or the button is hidden or paused, and the bound action follows the same span. The last
 * tests cover how touches reach ordinary controls and which picture is drawn.
 */
#include "engine/gui/TouchScreenButton.h"

#include <gtest/gtest.h>

#include "engine/gui/Button.h"
#include "engine/input/InputEventScreenDrag.h"
#include "engine/input/InputEventScreenTouch.h"
#include "engine/input/InputMap.h"
#include "tests/engine/gui/GuiFixture.h"

namespace qm::test {
namespace {

class TouchScreenButtonTest : public GuiFixture {
protected:
    void SetUp() override {
        GuiFixture::SetUp();
        // The action has to exist in the input map before the round button's presses can be read
        // back through Input.
        InputMap::get().add_action("run");
        holder = add(std::make_unique<Node2D>("Holder"), layer_);
        round = add(std::make_unique<TouchScreenButton>("Round"), holder);
        round->set_position({40.0, 40.0});
        // The circle's centre is the button's own origin, so it covers the points within 10 pixels
        // of (40, 40).
        round->set_circle({}, 10.0);
        round->set_action("run");
        square = add(std::make_unique<TouchScreenButton>("Square"), holder);
        square->set_position({100.0, 20.0});
        // The rectangle starts at the button's position and covers x from 100 to 120 and y from 20
        // to 30.
        square->set_rectangle({20.0, 10.0});
    }
    void touch(int finger, bool down, const Vector2& at) { send(InputEventScreenTouch(finger, down, at)); }
    Node2D* holder = nullptr;
    TouchScreenButton* round = nullptr;
    TouchScreenButton* square = nullptr;
};

TEST_F(TouchScreenButtonTest, EachButtonKeepsItsOwnFingerWhileOthersHoldTheirs) {
    int round_presses = 0, round_releases = 0;
    round->pressed.connect([&] { ++round_presses; });
    round->released.connect([&] { ++round_releases; });
    touch(1, true, {45.0, 40.0});
    touch(2, true, {110.0, 25.0});
    EXPECT_TRUE(round->is_pressed());
    EXPECT_EQ(round->get_finger(), 1);
    EXPECT_TRUE(square->is_pressed());
    EXPECT_EQ(square->get_finger(), 2);
    EXPECT_TRUE(Input::get().is_action_pressed("run"));
    // A third finger on the held button takes nothing; the other's lift leaves it held.
    touch(3, true, {40.0, 40.0});
    // Finger 3 landed in the middle of the circle, yet the button keeps finger 1, so lifting
    // finger 3 further down must not release it.
    EXPECT_EQ(round->get_finger(), 1);
    touch(2, false, {110.0, 25.0});
    EXPECT_TRUE(round->is_pressed());
    EXPECT_FALSE(square->is_pressed());
    touch(3, false, {40.0, 40.0});
    EXPECT_TRUE(round->is_pressed());
    // The lift comes at (0, 0), far off the button: the finger's number decides the release, not
    // its place.
    touch(1, false, {0.0, 0.0});
    EXPECT_FALSE(round->is_pressed());
    EXPECT_FALSE(Input::get().is_action_pressed("run"));
    // Three fingers came and went, but only the first press and its own lift were signalled.
    EXPECT_EQ(round_presses, 1);
    EXPECT_EQ(round_releases, 1);
}

TEST_F(TouchScreenButtonTest, TheShapesGrowWithTheScale) {
    // Points just inside and just outside the edges. (47, 47) is about 9.9 from the circle's
    // centre and still counts, though it is 7 off in both directions; (100, 20) is the rectangle's
    // own corner and belongs to it.
    const struct {
        Vector2 at;
        bool round, square;
    } plain[] = {{{49.0, 40.0}, true, false}, {{51.0, 40.0}, false, false}, {{47.0, 47.0}, true, false},
                 {{100.0, 20.0}, false, true}, {{121.0, 25.0}, false, false}, {{110.0, 31.0}, false, false}};
    for (const auto& c : plain) {
        EXPECT_EQ(round->has_point(c.at), c.round) << c.at.x << "," << c.at.y;
        EXPECT_EQ(square->has_point(c.at), c.square) << c.at.x << "," << c.at.y;
    }
    // The holder stands at the origin, so doubling it moves the buttons as well as growing them:
    // the square now runs from (200, 40) to (240, 60).
    holder->set_scale({2.0, 2.0});
    // At twice the size the circle of 10 round (80, 80) reaches 20 pixels.
    EXPECT_TRUE(round->has_point({99.0, 80.0}));
    EXPECT_FALSE(round->has_point({101.0, 80.0}));
    EXPECT_TRUE(square->has_point({239.0, 59.0}));
    EXPECT_FALSE(square->has_point({241.0, 45.0}));
}

TEST_F(TouchScreenButtonTest, AHiddenOrPausedButtonLetsGoAndSendsItsRelease) {
    touch(0, true, {40.0, 40.0});
    ASSERT_TRUE(round->is_pressed());
    holder->hide();
    tree_->step(1.0 / 60.0);
    // The checks wait for a step and a flush, so they see the state after the tree has noticed the
    // change and queued input has been delivered.
    Input::get().flush_events(tree_.get());
    EXPECT_FALSE(round->is_pressed());
    EXPECT_FALSE(Input::get().is_action_pressed("run"));
    // A hidden button takes no finger.
    touch(1, true, {40.0, 40.0});
    EXPECT_FALSE(round->is_pressed());
    holder->show();
    // A new finger is needed after showing the holder again: finger 1 went down while the button
    // was hidden and was not taken.
    touch(2, true, {40.0, 40.0});
    ASSERT_TRUE(round->is_pressed());
    // Pausing leaves the button visible, so this release comes by another way than the one above.
    tree_->set_paused(true);
    tree_->step(1.0 / 60.0);
    Input::get().flush_events(tree_.get());
    EXPECT_FALSE(round->is_pressed());
    EXPECT_FALSE(Input::get().is_action_pressed("run"));
}

// The GUI follows the first finger alone: a second finger on a touch button leaves a control
// pressed by the first as it is.
TEST_F(TouchScreenButtonTest, TheGuiFollowsOnlyTheFirstFinger) {
    auto* button = ui(std::make_unique<Button>("Button"), Rect2(150, 100, 40, 20));
    int pressed = 0;
    button->pressed.connect([&] { ++pressed; });
    // Finger 0 goes to the ordinary button and stays down while finger 1 presses and leaves the
    // round one. The click counts once, on the lift of finger 0.
    touch(0, true, {160.0, 110.0});
    touch(1, true, {40.0, 40.0});
    EXPECT_TRUE(round->is_pressed());
    touch(1, false, {40.0, 40.0});
    touch(0, false, {160.0, 110.0});
    EXPECT_EQ(pressed, 1);
    EXPECT_FALSE(round->is_pressed());
}

TEST_F(TouchScreenButtonTest, ItDrawsItsPressedPictureWhileHeld) {
    square->set_normal_texture(TextureRegion(solid_texture(4, 4, {0, 0, 1})));
    square->set_pressed_texture(TextureRegion(solid_texture(4, 4, {1, 0, 0})));
    auto plain = render();
    // (110, 25) is the middle of the square button, blue from the normal picture and red once it
    // is held.
    EXPECT_GT(plain->at(110, 25).b, 0.9);
    touch(0, true, {110.0, 25.0});
    auto held = render();
    EXPECT_GT(held->at(110, 25).r, 0.9);
    EXPECT_LT(held->at(110, 25).b, 0.1);
}

}  // namespace
}  // namespace qm::test
