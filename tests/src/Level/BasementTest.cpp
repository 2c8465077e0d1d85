#include <gtest/gtest.h>

#include "../UI/ScreenPicture.h"
#include "HouseFixture.h"
#include "Level/Basement.h"
#include "Objects/BasementEntranceController.h"
#include "engine/core/Timer.h"
#include "engine/physics/KinematicBody.h"

namespace qm::test {
namespace {

class Walker : public KinematicBody {
public:
    Walker() : KinematicBody("Zuro") {}
};

class BasementTest : public HouseFixture {
protected:
    void SetUp() override {
        HouseFixture::SetUp();
        ProjectSettings::set("custom/debug/story_disabled", false);
        story->basement_unlocked = true;
        basement = ysort->add_child(std::make_unique<Basement>());
        basement->set_position({0.0, 4000.0});
        frame();
    }
    BasementEntranceController* entrance() const {
        return house->get_node("BasementEntrance")->get_node_as<BasementEntranceController>(BasementEntranceController::kNodeName);
    }
    // The fade, the pause before the arrival, and the fade back in.
    void trip() { seconds(Basement::kFadeSeconds + Basement::kTransitionSeconds + Basement::kFadeSeconds + 0.2); }

    Basement* basement = nullptr;
};

TEST_F(BasementTest, DownAndUpAgainSwitchTheLookOnlyBehindTheBlackScreen) {
    entrance()->_on_BasementEntrance_interact();
    EXPECT_TRUE(entrance()->is_rolled());
    EXPECT_TRUE(utils->pause_disabled) << "no pause halfway down";
    seconds(Basement::kFadeSeconds + 0.05);
    EXPECT_TRUE(basement->inside);
    EXPECT_EQ(player->get_global_position(), basement->get_spawn_position()->get_global_position());
    EXPECT_FALSE(clock->inbasement) << "the look switches only at the arrival";
    seconds(Basement::kTransitionSeconds + 0.05);
    EXPECT_TRUE(clock->inbasement);
    EXPECT_TRUE(weather->inbasement);
    EXPECT_FALSE(utils->pause_disabled);
    EXPECT_FALSE(player->in_action);
    seconds(Basement::kFadeSeconds + 0.1);

    basement->exit_basement();
    basement->_on_Exit_interact();  // a second press starts no second trip
    EXPECT_TRUE(basement->exiting);
    trip();
    EXPECT_FALSE(basement->inside);
    EXPECT_FALSE(basement->exiting);
    EXPECT_FALSE(clock->inbasement);
    EXPECT_FALSE(weather->inbasement);
    EXPECT_FALSE(entrance()->is_rolled()) << "the carpet lies flat again";
    EXPECT_EQ(player->get_global_position(), entrance()->get_spawn_position()->get_global_position());
    EXPECT_FALSE(utils->pause_disabled);
}

TEST_F(BasementTest, TheEntranceOpensOnlyWhenTheStoryAllows) {
    story->basement_unlocked = false;
    entrance()->_on_BasementEntrance_interact();
    EXPECT_FALSE(entrance()->is_rolled());
    story->basement_unlocked = true;
    story->basement_disabled = true;
    entrance()->_on_BasementEntrance_interact();
    EXPECT_FALSE(entrance()->is_rolled());
    story->basement_disabled = false;
    story->basement_unlocked = false;
    ProjectSettings::set("custom/debug/story_disabled", true);
    entrance()->_on_BasementEntrance_interact();
    EXPECT_TRUE(entrance()->is_rolled()) << "with the story off the basement is open";
}

TEST_F(BasementTest, OnlyThePlayerAtTheStairsGoesUp) {
    basement->enter_basement();
    trip();
    Walker* zuro = basement->add_child(std::make_unique<Walker>());
    basement->_on_ExitArea_body_entered(zuro);
    EXPECT_TRUE(basement->get_exit_timer()->is_stopped()) << "the companion walks by the stairs";
    basement->_on_ExitArea_body_entered(player);
    basement->_on_ExitArea_body_exited(zuro);
    EXPECT_FALSE(basement->get_exit_timer()->is_stopped());
    // Standing there while using the exit: one trip.
    basement->_on_Exit_interact();
    seconds(Basement::kExitSeconds + 0.1);
    trip();
    EXPECT_FALSE(basement->inside);
    EXPECT_FALSE(clock->inbasement);
}

TEST_F(BasementTest, AfterTheSetUpAnUnfinishedMachineShowsItsScaffoldingOnTheWayDown) {
    basement->enter_basement();
    EXPECT_FALSE(basement->get_scaffolding()->is_visible()) << "not set up yet";
    trip();
    basement->exit_basement();
    trip();
    story->basement_setup = true;
    basement->enter_basement();
    EXPECT_TRUE(basement->get_scaffolding()->is_visible());
}

TEST_F(BasementTest, TheRescueAndTheForcedRestTakeAPlayerBelowStraightOut) {
    basement->enter_basement();
    trip();
    ASSERT_TRUE(clock->inbasement);
    basement->leave_at_once();
    EXPECT_FALSE(basement->inside);
    EXPECT_FALSE(clock->inbasement) << "the outdoor look, the tint and the night at once";
    EXPECT_FALSE(weather->inbasement);
    EXPECT_FALSE(entrance()->is_rolled());
    // Not below: nothing to do.
    basement->leave_at_once();
    EXPECT_FALSE(clock->inbasement);

}

TEST_F(BasementTest, TheRoomBelowIsDrawnWhereThePlayerArrives) {
    basement->enter_basement();
    trip();
    player->get_camera()->make_current();
    player->get_camera()->set_zoom({0.3, 0.3});
    frames(10);
    ScreenPicture screen;
    ASSERT_TRUE(screen.valid());
    screen.draw(*tree, "basement.png");
    EXPECT_TRUE(basement->get_node_as<Node2D>("Floor")->is_visible()) << "on screen, the room draws itself";
    EXPECT_GT(screen.not_ground(0, 0, 1280, 720), 1280 * 720 / 3);
}

TEST_F(BasementTest, ThunderBelowStrikesNearTheRoom) {
    for (int i = 0; i < 200; ++i) {
        const Vector2 at = basement->pick_lightning_position() - basement->get_global_position() - Basement::kLightningCentre;
        ASSERT_LE(std::abs(at.x), Basement::kLightningReach);
        ASSERT_LE(std::abs(at.y), Basement::kLightningReach);
    }
}

}  // namespace
}  // namespace qm::test
