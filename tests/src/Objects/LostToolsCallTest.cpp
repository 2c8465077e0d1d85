/*
 * Checks that lost tools stay disabled through another talk and while the "tools_call" dialog
 * runs, and that its end enables both tools and their drop shapes.
 */
#include <gtest/gtest.h>

#include "../Level/StoryFixture.h"
#include "Objects/PickableTool.h"
#include "engine/physics/CollisionShape.h"

namespace qm::test {
namespace {

using LostToolsCallTest = StoryFixture;

TEST_F(LostToolsCallTest, TheEndOfTheToolsCallLetsEveryLostToolBeRevealed) {
    PickableTool* hoe = level->add_child(std::make_unique<PickableTool>());
    auto other = std::make_unique<PickableTool>();
    // A second id shows that the release is not tied to one tool.
    other->tool_id = 3;
    PickableTool* pickaxe = level->add_child(std::move(other));
    story->start_timeline("talk_a");
    finish_dialog();
    EXPECT_TRUE(hoe->disabled) << "another talk leaves them hidden";
    story->start_timeline("tools_call");
    // Gives the dialog time to start, but not to finish.
    run(0.2);
    EXPECT_TRUE(pickaxe->disabled) << "not while the call runs";
    finish_dialog();
    for (const PickableTool* tool : {hoe, pickaxe}) {
        EXPECT_FALSE(tool->disabled);
        EXPECT_FALSE(tool->get_drop_shape()->is_disabled());
    }
}

}  // namespace
}  // namespace qm::test
