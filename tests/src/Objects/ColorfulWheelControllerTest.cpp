/*
 * Touches a wheel five times through its interact signal, lets the spin run out and checks how far
 * the disc turned. The angle keeps adding up from spin to spin, so a single turn is the difference
 * between two readings.
 */
#include "Objects/ColorfulWheelController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "../ServicesFixture.h"
#include "Objects/GenericObject.h"
#include "engine/render/Sprite.h"

namespace qm::test {
namespace {

class ColorfulWheelControllerTest : public ServicesFixture {
protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        // The scene has to be registered before the registry can make an instance of it.
        ColorfulWheelController::register_scene();
        Node* root = tree->set_current_scene(std::make_unique<Node>("Game"));
        wheel = root->add_child(SceneRegistry::instance_as<GenericObject>(ColorfulWheelController::kSceneName));
        controller = dynamic_cast<ColorfulWheelController*>(wheel->get_node("ColorfulWheelController"));
        // A fatal failure in SetUp makes gtest skip the test body, so the tests can use controller
        // unchecked.
        ASSERT_NE(controller, nullptr);
    }
    // The sprite's rotation is in radians, the table of turns in degrees.
    static double degrees(double radians) { return radians * 180.0 / 3.14159265358979323846; }
    GenericObject* wheel = nullptr;
    ColorfulWheelController* controller = nullptr;
};

TEST_F(ColorfulWheelControllerTest, EachTouchTurnsTheDiscOnByOneOfTheSevenTurns) {
    EXPECT_TRUE(wheel->interactable);
    EXPECT_TRUE(wheel->interactable_by_hand_only);
    EXPECT_EQ(controller->get_disc()->get_name(), "Circle");
    EXPECT_EQ(controller->get_disc()->get_parent(), wheel->get_node("Sprite"));
    double before = 0.0;
    for (int spin = 0; spin < 5; ++spin) {
        wheel->interact.emit();
        EXPECT_TRUE(controller->is_spinning());
        // A touch while it turns does nothing.
        run(ColorfulWheelController::kSpinSeconds / 2.0);
        wheel->interact.emit();
        run(ColorfulWheelController::kSpinSeconds);
        EXPECT_FALSE(controller->is_spinning());
        // Rounded, because the way through radians leaves tiny errors that would spoil the exact
        // search in the table.
        const double turned = std::round(degrees(controller->get_disc()->get_rotation()) - before);
        const auto& turns = ColorfulWheelController::kTurnsDegrees;
        EXPECT_NE(std::find(turns.begin(), turns.end(), turned), turns.end()) << turned;
        before = degrees(controller->get_disc()->get_rotation());
    }
    // Five turns of at least 90 degrees make 450 or more, which also shows that the angle is not
    // wrapped at 360.
    EXPECT_GE(before, 5 * 90.0 - 1e-6);
}

}  // namespace
}  // namespace qm::test
