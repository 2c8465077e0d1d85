/*
 * Plays the trips between the house and the basement below it, and checks the room's crates,
 * triggers, machine and pictures. A trip runs on timers: a press at the entrance starts a fade,
 * the player is moved when the screen is black, and the clock and weather switch their look after
 * a further pause. Tests therefore advance time by the basement's own constants plus a small
 * margin and look at the state between the steps. The entrance has its own conditions before a
 * trip can start: the story, the carpet and a ready timer.
 */
#include <gtest/gtest.h>

#include <set>

#include "../UI/ScreenPicture.h"
#include "HouseFixture.h"
#include "Level/Basement.h"
#include "Actor/Cutscenes/CutsceneTrigger.h"
#include "Objects/BasementEntranceController.h"
#include "Objects/MachineBuilderController.h"
#include "Objects/MachineScaffolding.h"
#include "Objects/SupplyCrateController.h"
#include "engine/physics/Area.h"
#include "engine/physics/CollisionShape.h"
#include "engine/core/Timer.h"
#include "engine/physics/KinematicBody.h"

namespace qm::test {
namespace {

// A body that is not the player, used to show that the exit area tells the two apart.
class Walker : public KinematicBody {
public:
    Walker() : KinematicBody("Zuro") {}
};

// A house with an unlocked basement placed beside its other objects. The player starts above, and
// tests go down either by pressing at the entrance or by calling enter_basement directly, which
// skips the carpet and the ready timer.
class BasementTest : public HouseFixture {
protected:
    void SetUp() override {
        HouseFixture::SetUp();
        // The story must be on, because switching it off opens the entrance whatever the unlock
        // flags say.
        ProjectSettings::set("custom/debug/story_disabled", false);
        story->basement_unlocked = true;
        basement = ysort->add_child(std::make_unique<Basement>());
        // Puts the room 4000 units down, so positions in the house and in the basement cannot be
        // mistaken for each other.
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
    // Lets the ready timer run out first; while it runs, even a press on a rolled carpet does not
    // lead down.
    seconds(BasementEntranceController::kReadySeconds);
    entrance()->_on_BasementEntrance_interact();
    EXPECT_TRUE(entrance()->is_rolled());
    EXPECT_FALSE(basement->inside) << "the first press rolls the carpet back";
    entrance()->_on_BasementEntrance_interact();
    EXPECT_FALSE(entrance()->accessible) << "a press while it rolls does nothing";
    // The carpet becomes usable only when its roll has finished, so the third press is the one
    // that starts the trip.
    seconds(BasementEntranceController::kRollSeconds + 0.05);
    EXPECT_TRUE(entrance()->accessible);
    entrance()->_on_BasementEntrance_interact();
    EXPECT_TRUE(utils->pause_disabled) << "no pause halfway down";
    seconds(Basement::kFadeSeconds + 0.05);
    // The fade alone has passed: the player already stands below, yet the clock still has the
    // outdoor look until the transition pause ends.
    EXPECT_TRUE(basement->inside);
    EXPECT_EQ(player->get_global_position(), basement->get_spawn_position()->get_global_position());
    EXPECT_FALSE(clock->inbasement) << "the look switches only at the arrival";
    seconds(Basement::kTransitionSeconds + 0.05);
    EXPECT_TRUE(clock->inbasement);
    EXPECT_TRUE(weather->inbasement);
    // Pausing and the player's actions come back with the arrival, before the fade in has
    // finished.
    EXPECT_FALSE(utils->pause_disabled);
    EXPECT_FALSE(player->in_action);
    // Waits out the fade in, so the way up starts from a finished trip.
    seconds(Basement::kFadeSeconds + 0.1);

    basement->exit_basement();
    basement->_on_Exit_interact();  // a second press starts no second trip
    EXPECT_TRUE(basement->exiting);
    trip();
    EXPECT_FALSE(basement->inside);
    EXPECT_FALSE(basement->exiting);
    EXPECT_FALSE(clock->inbasement);
    EXPECT_FALSE(weather->inbasement);
    // Coming up resets the carpet, so the next trip again needs one press to roll it and another
    // to go down.
    EXPECT_FALSE(entrance()->is_rolled()) << "the carpet lies flat again";
    EXPECT_FALSE(entrance()->accessible);
    EXPECT_EQ(player->get_global_position(), entrance()->get_spawn_position()->get_global_position());
    EXPECT_FALSE(utils->pause_disabled);
}

TEST_F(BasementTest, TheEntranceOpensOnlyWhenTheStoryAllows) {
    // Three cases follow: locked, unlocked but disabled, and locked with the story off. Only the
    // last one lets the carpet roll.
    story->basement_unlocked = false;
    entrance()->_on_BasementEntrance_interact();
    EXPECT_FALSE(entrance()->is_rolled());
    story->basement_unlocked = true;
    // The disabled flag outweighs the unlocked one, which is still true here.
    story->basement_disabled = true;
    entrance()->_on_BasementEntrance_interact();
    EXPECT_FALSE(entrance()->is_rolled());
    story->basement_disabled = false;
    // Locked again, so the setting on the next line is the only thing that can open the entrance.
    story->basement_unlocked = false;
    ProjectSettings::set("custom/debug/story_disabled", true);
    entrance()->_on_BasementEntrance_interact();
    EXPECT_TRUE(entrance()->is_rolled()) << "with the story off the basement is open";
}

TEST_F(BasementTest, OnlyThePlayerAtTheStairsGoesUp) {
    // Goes down without the entrance, as this test is about the stairs only.
    basement->enter_basement();
    trip();
    Walker* zuro = basement->add_child(std::make_unique<Walker>());
    basement->_on_ExitArea_body_entered(zuro);
    EXPECT_TRUE(basement->get_exit_timer()->is_stopped()) << "the companion walks by the stairs";
    basement->_on_ExitArea_body_entered(player);
    // The companion leaving must not stop the countdown that the player's entry started.
    basement->_on_ExitArea_body_exited(zuro);
    EXPECT_FALSE(basement->get_exit_timer()->is_stopped());
    // Standing there while using the exit: one trip.
    basement->_on_Exit_interact();
    // Runs past the end of the exit countdown as well, so a timer that still fired after the press
    // would have its chance to start another trip.
    seconds(Basement::kExitSeconds + 0.1);
    trip();
    EXPECT_FALSE(basement->inside);
    EXPECT_FALSE(clock->inbasement);
}

TEST_F(BasementTest, AfterTheSetUpAnUnfinishedMachineShowsItsScaffoldingOnTheWayDown) {
    basement->enter_basement();
    // Visibility is settled in the enter_basement call itself, so it can be read before any time
    // passes.
    EXPECT_FALSE(basement->get_scaffolding()->is_visible()) << "not set up yet";
    trip();
    // The scaffolding is decided on the way down, so the test goes up and enters again after
    // changing the story flag.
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
    // No time is advanced between this call and the checks: position, clock, weather and carpet
    // have to be put right within the call, without fade or pause.
    basement->leave_at_once();
    EXPECT_FALSE(basement->inside);
    EXPECT_FALSE(clock->inbasement) << "the outdoor look, the tint and the night at once";
    EXPECT_FALSE(weather->inbasement);
    EXPECT_FALSE(entrance()->is_rolled());
    // Not below: nothing to do.
    basement->leave_at_once();
    // Repeating the call above ground leaves the outdoor look as it was.
    EXPECT_FALSE(clock->inbasement);

}

TEST_F(BasementTest, TheRoomBelowIsDrawnWhereThePlayerArrives) {
    basement->enter_basement();
    trip();
    // The picture is taken through the player's camera, so it shows the place where the trip set
    // the player down.
    player->get_camera()->make_current();
    player->get_camera()->set_zoom({0.3, 0.3});
    frames(10);
    ScreenPicture screen;
    ASSERT_TRUE(screen.valid());
    screen.draw(*tree, "basement.png");
    EXPECT_TRUE(basement->get_node_as<Node2D>("Floor")->is_visible()) << "on screen, the room draws itself";
    // Asks for more than 307,200 of the 921,600 pixels to be something other than ground, which an
    // empty view would not reach.
    EXPECT_GT(screen.not_ground(0, 0, 1280, 720), 1280 * 720 / 3);
}

TEST_F(BasementTest, TheWayDownStaysShutAMomentAfterTheLevelShows) {
    entrance()->_on_BasementEntrance_interact();
    seconds(BasementEntranceController::kRollSeconds + 0.02);
    ASSERT_TRUE(entrance()->accessible);
    // The carpet is ready and the timer still runs. With both asserted, a refused press can only
    // be due to the timer.
    ASSERT_FALSE(entrance()->get_ready_timer()->is_stopped());
    entrance()->_on_BasementEntrance_interact();
    // Long enough for the player to be inside if the press had counted.
    seconds(Basement::kFadeSeconds + 0.05);
    EXPECT_FALSE(basement->inside) << "the ready timer holds the way shut";
    // A full ready time is more than what remains, so the timer has ended before the next press.
    seconds(BasementEntranceController::kReadySeconds);
    entrance()->_on_BasementEntrance_interact();
    seconds(Basement::kFadeSeconds + 0.05);
    EXPECT_TRUE(basement->inside);
}

TEST_F(BasementTest, TheRoomsHoldTheirCratesEachWithItsBoardAndTriggersOverItsReach) {
    // Crates expected in rooms 1 to 4, nine together; the sets below must reach that same number.
    const int per_room[] = {3, 2, 2, 2};
    std::set<std::string> bundles, parts, rewards;
    for (int room = 1; room <= 4; ++room) {
        const auto crates = tree->get_nodes_in_group("CrateRoom" + std::to_string(room) + "Group");
        const auto boards = tree->get_nodes_in_group("ChalkBoardRoom" + std::to_string(room) + "Group");
        ASSERT_EQ(static_cast<int>(crates.size()), per_room[room - 1]) << room;
        // Crates and boards are paired by index in the loop, so their lists must be equally long.
        ASSERT_EQ(crates.size(), boards.size());
        for (size_t i = 0; i < crates.size(); ++i) {
            auto* crate = dynamic_cast<GenericObject*>(crates[i]);
            auto* board = dynamic_cast<GenericObject*>(boards[i]);
            EXPECT_EQ(crate->resource_id, board->resource_id) << "a board beside each crate on its bundle";
            EXPECT_EQ(board->get_position().distance_to(crate->get_position()), 16.0);
            EXPECT_TRUE(crate->hidden) << "hidden until the set-up";
            // Sets drop repeats, so nine entries at the end prove that no two crates share a
            // bundle, a part or a reward.
            bundles.insert(crate->resource_id);
            parts.insert(crate->unlock_id);
            rewards.insert(crate->reward_id);
            auto* controller = crate->get_node_as<SupplyCrateController>(SupplyCrateController::kNodeName);
            for (CutsceneTrigger* trigger : {controller->get_part_trigger(), controller->get_done_trigger()}) {
                const auto* shape = trigger->get_area()->get_node_as<CollisionShape>("CollisionShape");
                // Extents are half sizes, so this compares the distance from the centre to the
                // side with the interaction radius. A smaller trigger would let the player use the
                // crate without touching it.
                EXPECT_GE(shape->get_shape().get_extents().x, SlotGridController::kAreaRadius) << "covers the interaction area";
                // The triggers exist from the start but stay off while the crates are hidden.
                EXPECT_FALSE(trigger->is_area_enabled());
            }
        }
    }
    EXPECT_EQ(bundles.size(), 9u);
    EXPECT_EQ(parts.size(), 9u) << "a distinct part each";
    EXPECT_EQ(rewards.size(), 9u);
    EXPECT_FALSE(basement->get_setup_trigger()->is_area_enabled()) << "the set-up waits for the report";
    EXPECT_TRUE(basement->get_machine()->hidden);
    EXPECT_TRUE(basement->get_scaffolding()->hidden);
}

TEST_F(BasementTest, TheFurnishedRoomAndAHalfBuiltMachine) {
    // The story flag makes the way down show the scaffolding, while show_furnishing brings out the
    // furniture and the machine now.
    story->basement_setup = true;
    basement->show_furnishing();
    auto* builder = basement->get_machine()->get_node_as<MachineBuilderController>(MachineBuilderController::kNodeName);
    // Unlocks the first five parts, which leaves the machine unfinished, as the last line of the
    // test confirms.
    for (int i = 0; i < 5; ++i) builder->unlock_part(MachineBuilderController::kPartKeys[static_cast<size_t>(i)]);
    basement->enter_basement();
    trip();
    EXPECT_TRUE(basement->get_scaffolding()->is_visible()) << "unfinished: its scaffolding stands";
    player->get_camera()->make_current();
    player->get_camera()->set_zoom({0.35, 0.35});
    // Room positions are relative to the basement, so its global position is added before the
    // player is moved.
    player->set_global_position(basement->get_global_position() + Basement::kRoomsCentre);
    frames(40);
    ScreenPicture screen;
    ASSERT_TRUE(screen.valid());
    screen.draw(*tree, "basement_furnished.png");
    player->get_camera()->set_zoom({0.2, 0.2});
    player->set_global_position(basement->get_global_position() + Basement::kMachineAt + Vector2{0.0, 24.0});
    frames(40);
    // Both pictures are written for a person to look at; the test itself compares no pixels in
    // them.
    screen.draw(*tree, "machine_half.png");
    EXPECT_FALSE(builder->is_fully_built());
}

TEST_F(BasementTest, ThunderBelowStrikesNearTheRoom) {
    // The position is picked at random, so 200 picks are tried and the first one out of range ends
    // the test.
    for (int i = 0; i < 200; ++i) {
        // What remains after both subtractions is the offset from the centre of the strikes. The
        // pick has to be a global position: one relative to the basement would come out 4000 units
        // too high.
        const Vector2 at = basement->pick_lightning_position() - basement->get_global_position() - Basement::kLightningCentre;
        ASSERT_LE(std::abs(at.x), Basement::kLightningReach);
        ASSERT_LE(std::abs(at.y), Basement::kLightningReach);
    }
}

}  // namespace
}  // namespace qm::test
