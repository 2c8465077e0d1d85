/*
 * Checks how a sign turns through its faces, keeps the face in a saved record and falls back to
 * the first face on an unusable value, and how the park clock sets its hands. Signs are made from
 * registered scenes, with any saved rotation set as metadata before they join the tree; turning
 * goes through the object's rotate_object signal, and the result is read from the controller and
 * the sprite. The clock is fed hours directly and its hands' angles are compared in radians.
 */
#include "Objects/SignController.h"

#include <gtest/gtest.h>

#include "../ServicesFixture.h"
#include "Objects/GenericObject.h"
#include "Objects/ParkClockController.h"
#include "engine/render/Line2D.h"
#include "engine/render/Sprite.h"

namespace qm::test {
namespace {

class SignControllerTest : public ServicesFixture {
protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        // Must come before the first sign(), which looks its scene up in the registry.
        SignController::register_scenes();
        root = tree->set_current_scene(std::make_unique<Node>("Game"));
    }
    // A null `saved` leaves the meta unset, the state of a sign that was never turned.
    GenericObject* sign(const char* scene, const Value& saved = Value()) {
        auto made = SceneRegistry::instance_as<GenericObject>(scene);
        if (!saved.is_null()) made->set_meta(SignController::kRotationMeta, saved);
        return root->add_child(std::move(made));
    }
    // Finds the controller by type. When there is none it reports a failure and returns a shared
    // dummy, so the calling test can go on dereferencing the result.
    static SignController* controller(GenericObject* s) {
        for (Node* child : s->get_children())
            if (auto* c = dynamic_cast<SignController*>(child)) return c;
        ADD_FAILURE() << "no sign controller";
        static SignController none("none", 0);
        return &none;
    }
    Node* root = nullptr;
};

TEST_F(SignControllerTest, ThirtyEightTurnsComeBackToTheFirstFaceAndTheFaceSurvivesAReload) {
    GenericObject* wooden = sign(SignController::kWoodenScene);
    EXPECT_TRUE(wooden->rotateable);
    // One full round: the last turn wraps from face 37 to 0.
    for (int i = 0; i < SignController::max_frames; ++i) wooden->rotate_object.emit();
    EXPECT_EQ(controller(wooden)->current_frame, 0);
    EXPECT_EQ(wooden->get_sprite()->get_frame(), 0);
    for (int i = 0; i < 5; ++i) wooden->rotate_object.emit();
    const Value record = wooden->persist_save();
    auto again = SceneRegistry::instance_as<GenericObject>(SignController::kWoodenScene);
    again->persist_load(record);
    GenericObject* reloaded = root->add_child(std::move(again));
    EXPECT_EQ(controller(reloaded)->current_frame, 5);
    // The metal sign shows the same faces on its own row.
    GenericObject* metal = sign(SignController::kMetalScene, 5);
    // The metal faces follow the wooden ones in the sheet, so face 5 is frame 38 + 5 = 43.
    EXPECT_EQ(metal->get_sprite()->get_frame(), SignController::max_frames + 5);
}

// Valid faces are the whole numbers 0 to 37. The value 1e12 is whole but too large for a 32-bit
// int, so the range has to be checked before any conversion. One turn afterwards shows that
// counting goes on from the accepted face: 37 goes to 0, a rejected value to 1.
TEST_F(SignControllerTest, AFaceOutsideTheSheetOrNotWholeCountsAsNone) {
    const struct {
        Value saved;
        int face;
    } cases[] = {{Value(), 0}, {37, 37}, {38, 0}, {-1, 0}, {2.5, 0}, {"4", 0}, {1e12, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.saved.dump());
        GenericObject* s = sign(SignController::kWoodenScene, c.saved);
        EXPECT_EQ(controller(s)->current_frame, c.face);
        s->rotate_object.emit();
        EXPECT_EQ(controller(s)->current_frame, (c.face + 1) % SignController::max_frames);
    }
}

class ParkClockControllerTest : public ServicesFixture {};

TEST_F(ParkClockControllerTest, TheHandsShowTheHourOfTheDayClock) {
    ParkClockController::register_scene();
    Node* root = tree->set_current_scene(std::make_unique<Node>("Game"));
    auto* clock = root->add_child(SceneRegistry::instance_as<GenericObject>(ParkClockController::kSceneName));
    auto* hands = dynamic_cast<ParkClockController*>(clock->get_node("ParkClockController"));
    ASSERT_NE(hands, nullptr);
    EXPECT_EQ(hands->hour_hand()->get_name(), "Hour");
    EXPECT_EQ(hands->hour_hand()->get_parent(), clock->get_node("Sprite"));
    const double degree = 3.14159265358979323846 / 180.0;
    hands->update_clock(14.75);
    // The hour hand takes whole hours: 14 x 30 = 420 degrees, not reduced to 60, with the 45
    // minutes ignored. The minute hand takes the fraction: 0.75 x 360 = 270.
    EXPECT_NEAR(hands->hour_hand()->get_rotation(), 420.0 * degree, 1e-9);
    EXPECT_NEAR(hands->minute_hand()->get_rotation(), 270.0 * degree, 1e-9);
    hands->update_clock(14.99);
    // Just before three o'clock the hour hand has still not moved.
    EXPECT_NEAR(hands->hour_hand()->get_rotation(), 420.0 * degree, 1e-9);
}

}  // namespace
}  // namespace qm::test
