/*
 * Drives the on-screen stick with made-up touch and drag events and checks its state, its
 * direction and where its container stands. A press near enough moves the container under the
 * finger, drags then set the knob and the direction, and the release undoes all of it. The stick
 * is drawn at twice its size, so the tests multiply its own distances by kScale to get screen
 * pixels.
 */
#include "UI/JoystickButton.h"

#include <gtest/gtest.h>

#include "../ServicesFixture.h"
#include "engine/input/Input.h"
#include "engine/input/InputEventScreenDrag.h"
#include "engine/input/InputEventScreenTouch.h"
#include "engine/render/Sprite.h"

namespace qm::test {

// A stick in its container at (100, 100), drawn at twice its size.
class JoystickButtonTest : public ServicesFixture {
protected:
    static constexpr Vector2 kHome{100.0, 100.0};
    static constexpr double kScale = 2.0;
    void SetUp() override {
        ServicesFixture::SetUp();
        // The input object is shared by the whole process, so touches left by an earlier test are
        // cleared first.
        Input::get().reset();
        auto* group = tree->set_current_scene(std::make_unique<Node2D>("Level"))->add_child(std::make_unique<Node2D>("JoystickContainer"));
        group->set_scale({kScale, kScale});
        container = group->add_child(std::make_unique<Node2D>("Container"));
        // The parent doubles local positions, so (50, 50) here puts the container at (100, 100) on
        // the screen.
        container->set_position(kHome / kScale);
        stick = container->add_child(std::make_unique<JoystickButton>());
    }
    // Flushing at once delivers the event to the tree before returning, so a test can check the
    // outcome on its next line.
    void event(const InputEvent& e) {
        Input::get().parse_input_event(e);
        Input::get().flush_events(tree.get());
    }
    void touch(int finger, bool down, const Vector2& at) { event(InputEventScreenTouch(finger, down, at)); }
    void drag(int finger, const Vector2& at) { event(InputEventScreenDrag(finger, at, {})); }
    Node2D* container = nullptr;
    JoystickButton* stick = nullptr;
};

TEST_F(JoystickButtonTest, APressWithinTheBoundaryBringsTheStickUnderTheFinger) {
    // About 31.6 pixels from the centre, well within the 48 of the boundary.
    const Vector2 at = kHome + Vector2{30.0, 10.0};
    touch(0, true, at);
    EXPECT_TRUE(stick->is_touching);
    EXPECT_EQ(stick->ongoing_touch, 0);
    EXPECT_EQ(stick->touch_center, at);
    EXPECT_EQ(container->get_global_position(), at);
    touch(0, false, at);
    EXPECT_EQ(container->get_global_position(), kHome) << "back where it stood";
    EXPECT_FALSE(stick->is_touching);
    EXPECT_FALSE(stick->has_touch_center());
}

TEST_F(JoystickButtonTest, APressOutsideTheBoundaryDoesNotPickTheStickUp) {
    // The boundary scales with the stick: 24 becomes 48 screen pixels.
    touch(0, true, kHome + Vector2{JoystickButton::kBoundary * kScale + 1.0, 0.0});
    EXPECT_FALSE(stick->is_touching);
    EXPECT_EQ(container->get_global_position(), kHome);
    // 47 pixels out is accepted, although finger 0 is still down from its refused press at 49.
    touch(1, true, kHome + Vector2{JoystickButton::kBoundary * kScale - 1.0, 0.0});
    EXPECT_TRUE(stick->is_touching);
}

TEST_F(JoystickButtonTest, WithinTheDeadZoneTheDirectionIsZeroBeyondItTheOffsetOverTheBoundary) {
    touch(0, true, kHome);
    // One screen pixel short of the edge of the dead zone.
    drag(0, kHome + Vector2{JoystickButton::kDeadZone * kScale - 1.0, 0.0});
    EXPECT_FALSE(stick->is_dragging);
    EXPECT_EQ(stick->get_direction(), Vector2());
    drag(0, kHome + Vector2{24.0, -12.0});
    EXPECT_TRUE(stick->is_dragging);
    // The offset is divided by the 48 pixel boundary: 24 / 48 gives 0.5 across, and -12 / 48 gives
    // -0.25 upwards.
    EXPECT_NEAR(stick->get_direction().x, 24.0 / (JoystickButton::kBoundary * kScale), 1e-9);
    EXPECT_NEAR(stick->get_direction().y, -12.0 / (JoystickButton::kBoundary * kScale), 1e-9);
}

TEST_F(JoystickButtonTest, ADragBeyondTheBoundaryKeepsTheKnobOnTheCircle) {
    touch(0, true, kHome);
    drag(0, kHome + Vector2{20.0, 0.0});
    drag(0, kHome + Vector2{300.0, 0.0});
    // The knob's position is local to the scaled stick, so it is compared with kBoundary itself,
    // without kScale.
    EXPECT_NEAR(stick->get_knob()->get_position().length(), JoystickButton::kBoundary, 1e-9);
    EXPECT_NEAR(stick->get_direction().x, 1.0, 1e-9);
    // Another finger far away moves nothing.
    drag(3, kHome + Vector2{0.0, 300.0});
    EXPECT_NEAR(stick->get_direction().y, 0.0, 1e-9);
}

TEST_F(JoystickButtonTest, TheFingerThatPlacedAndDraggedItLetsGoOfBoth) {
    touch(0, true, kHome + Vector2{10.0, 0.0});
    // The press has already moved the centre to 10 pixels right of home, so this drag is 30 pixels
    // from it, not 40.
    drag(0, kHome + Vector2{40.0, 0.0});
    ASSERT_TRUE(stick->is_dragging);
    touch(0, false, kHome + Vector2{40.0, 0.0});
    // -1 stands for no finger, since 0 is a valid finger index.
    EXPECT_EQ(stick->ongoing_touch, -1);
    EXPECT_EQ(stick->ongoing_drag, -1);
    EXPECT_FALSE(stick->is_dragging);
    EXPECT_FALSE(stick->is_touching);
    EXPECT_EQ(container->get_global_position(), kHome);
    EXPECT_EQ(stick->get_direction(), Vector2());
    // The direction is zero as soon as the finger lifts, but the knob takes kKnobHomeSeconds to
    // return, so its position is checked only after that time.
    run(JoystickButton::kKnobHomeSeconds + 0.05);
    EXPECT_NEAR(stick->get_knob()->get_position().length(), 0.0, 1e-9) << "the knob slid home";
}

}  // namespace qm::test
