/*
 * Builds water objects with different variance metadata and checks the sprite frame, and whether
 * the bobbing clip starts once the spawn timer has run out. made() hands back the controller, and
 * each case frees its object before the next.
 */
#include "Objects/WaterObject.h"

#include <gtest/gtest.h>

#include "../ServicesFixture.h"
#include "Objects/WaterObjectPresentationController.h"
#include "engine/core/AnimationPlayer.h"
#include "engine/core/Timer.h"
#include "engine/render/Sprite.h"

namespace qm::test {
namespace {

class WaterObjectTest : public ServicesFixture {
protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        WaterObject::register_scene();
        root = tree->set_current_scene(std::make_unique<Node>("Game"));
    }
    WaterObjectPresentationController* made(const Value& variance) {
        auto object = SceneRegistry::instance_as<WaterObject>(WaterObject::kSceneName);
        // A null variance leaves the meta unset, which is the default case. It is set before the
        // object joins the tree.
        if (!variance.is_null()) object->set_meta(WaterObjectPresentationController::kVarianceMeta, variance);
        return root->add_child(std::move(object))->controller();
    }
    Node* root = nullptr;
};

TEST_F(WaterObjectTest, TheVarianceChoosesTheLookAndTheFloatingOnesBob) {
    // Out-of-range numbers are clamped, so 15 acts as 9 and -3 as 0. A string counts as 0, while
    // the float 7.0 works as 7 and gives frame 9.
    const struct {
        Value variance;
        int frame;
        bool bobs;
    } cases[] = {
        // The sheet skips frames 4 and 5; variance 6 to 9 (frames 8 to 11) bob.
        {Value(), 0, false}, {0, 0, false},  {3, 3, false},  {4, 6, false},   {5, 7, false},  {6, 8, true},
        {9, 11, true},       {15, 11, true}, {-3, 0, false}, {"7", 0, false}, {7.0, 9, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.variance.dump());
        WaterObjectPresentationController* controller = made(c.variance);
        EXPECT_EQ(controller->sprite()->get_frame(), c.frame);
        EXPECT_EQ(controller->is_floating(), c.bobs);
        EXPECT_FALSE(controller->spawn_timer()->is_stopped());
        EXPECT_LE(controller->spawn_timer()->get_time_left(), WaterObjectPresentationController::kMaxSpawnWait);
        // The timer runs for still objects too, so only after the longest wait does a silent
        // animation player prove anything.
        run(WaterObjectPresentationController::kMaxSpawnWait + 0.1);
        EXPECT_EQ(controller->animation_player()->is_playing(), c.bobs);
        controller->get_parent()->free();
    }
}

}  // namespace
}  // namespace qm::test
