/*
 * Exercises the bed, door, indoor light, table lamp, lanterns and arcade cabinet of a house,
 * mostly by calling their signal handlers directly and then letting time pass. The suites share
 * the fixture's house, clock, player and level, and at_hour() moves the clock and runs one frame
 * so that the lights react before they are read. The lamp tests act on the same IndoorLight that
 * the light tests read, so a press at the lamp and a walk out of the house both show in its
 * enabled state. The cabinet suite adds a SceneSwitcher over recording systems and starts the
 * seasons before the cabinet is tried.
 */
#include <gtest/gtest.h>

#include "../Level/HouseFixture.h"
#include "../Utils/CueRecorder.h"
#include "Effects/ExclamationEmote.h"
#include "Objects/ArcadeMachineController.h"
#include "Objects/Bed.h"
#include "Objects/Door.h"
#include "Objects/HouseLightTableController.h"
#include "Objects/IndoorLight.h"
#include "Objects/LanternController.h"
#include "Objects/LightSource.h"
#include "UI/DialogueBox.h"
#include "Utils/Expansions.h"
#include "Utils/SceneSwitcher.h"
#include "../Utils/RecordingTripSystems.h"
#include "engine/core/Timer.h"
#include "engine/physics/KinematicBody.h"
#include "engine/render/Sprite.h"
#include "engine/render/VisibilityNotifier2D.h"

namespace qm::test {
namespace {

// A body that is not the player, so a test can tell a handler that takes any body from one that
// reacts to the player alone.
class Walker : public KinematicBody {
public:
    Walker() : KinematicBody("Pet") {}
};

class HouseFixturesTest : public HouseFixture {
protected:
    Bed* bed() const { return house->get_node_as<Bed>("Bed"); }
    Door* door() const { return house->get_node_as<Door>("Door"); }
    IndoorLight* light() const { return house->get_indoor_light(); }
    // Relies on the lamp being child 0 of the furniture. The lookup is repeated on each call, so a
    // test holds no lamp pointer across a style change.
    HouseLightTableController* lamp() const {
        return house->get_furniture()->get_child(0)->get_node_as<HouseLightTableController>(HouseLightTableController::kNodeName);
    }
    // Setting the hour is not enough for an expectation on a light: the frame lets the nodes
    // process the new time first.
    void at_hour(double hour) {
        clock->set_day_position(hour);
        frame();
    }
};

class BedTest : public HouseFixturesTest {};
class DoorTest : public HouseFixturesTest {};
class IndoorLightTest : public HouseFixturesTest {};
class HouseLightTableControllerTest : public HouseFixturesTest {};
class LanternControllerTest : public HouseFixturesTest {
protected:
    // The base goes first because it builds the house and the clock. The scenes must be registered
    // before place() asks the registry for one by name.
    void SetUp() override {
        HouseFixturesTest::SetUp();
        LanternController::register_scenes();
    }
    // The raw root is taken before the move, since made is null afterwards and the tree owns the
    // lamp. What comes back is the controller inside the scene, so a test that needs the lamp's
    // root goes through get_parent().
    LanternController* place(const char* scene) {
        std::unique_ptr<Node> made = SceneRegistry::instance(scene);
        Node* root = made.get();
        static_cast<Node2D*>(root)->set_position(kStart + Vector2{32.0, 0.0});
        items->add_child_node(std::move(made));
        return root->get_node_as<LanternController>(LanternController::kNodeName);
    }
};

// --- the bed ---

TEST_F(BedTest, StandingInTheBedSleepsUntilMorningAndOnlyThePlayerCounts) {
    clock->set_day_position(22.0);
    Walker* pet = level->add_child(std::make_unique<Walker>());
    bed()->_on_BedArea_body_entered(pet);
    EXPECT_TRUE(bed()->get_timer()->is_stopped()) << "the pet lies down; nothing starts";

    bed()->_on_BedArea_body_entered(player);
    EXPECT_FALSE(bed()->get_timer()->is_stopped());
    bed()->_on_BedArea_body_exited(pet);
    EXPECT_FALSE(bed()->get_timer()->is_stopped()) << "the pet leaving keeps the player's timer";
    EXPECT_EQ(bed()->get_player_in_bed(), player);

    // Stepping out before the timer ends asks nothing.
    bed()->_on_BedArea_body_exited(player);
    // The wait runs 0.2 seconds past the full bed time. Had the exit left the timer running, it
    // would have ended by now and the player would be asleep.
    seconds(Bed::kBedSeconds + 0.2);
    EXPECT_FALSE(player->sleeping);

    bed()->_on_BedArea_body_entered(player);
    seconds(Bed::kBedSeconds + 0.2);
    EXPECT_TRUE(player->sleeping);
    EXPECT_TRUE(clock->advancing_morning);
    // A sleeping body entering again starts nothing.
    bed()->_on_BedArea_body_exited(player);
    bed()->_on_BedArea_body_entered(player);
    EXPECT_TRUE(bed()->get_timer()->is_stopped());
}

TEST_F(BedTest, WithSleepDisabledTheBedOnlyTellsWhy) {
    story->sleep_disabled = true;
    bed()->_on_BedArea_body_entered(player);
    // Covers the whole bed time, so the check holds whether the refusal comes on entry or when the
    // time is up.
    seconds(Bed::kBedSeconds + 0.2);
    EXPECT_FALSE(player->sleeping);
    // Fatal on purpose: the next line dereferences the dialog, and a null there would crash the
    // run instead of failing one test.
    ASSERT_NE(story->current_dialog(), nullptr);
    EXPECT_EQ(story->current_dialog()->get_timeline_name(), "sleep_disabled_message");
}

// The tests above call the handler themselves. Here the player is only moved, and three frames let
// the physics find the overlap, so this one also covers the link between the area and its handler.
TEST_F(BedTest, WalkingIntoTheBedStartsTheTimer) {
    player->set_global_position(bed()->get_global_position());
    frames(3);
    EXPECT_EQ(bed()->get_player_in_bed(), player);
}

// --- the door ---

TEST_F(DoorTest, TheDoorOpensForAnyoneWhileDoorsAreEnabled) {
    // Created before the door moves, so the counts start from the first opening.
    CueRecorder cues;
    Walker* pet = level->add_child(std::make_unique<Walker>());
    door()->_on_DoorArea_body_entered(pet);
    EXPECT_TRUE(door()->is_open());
    EXPECT_EQ(cues.plays_of("actions/door_open.wav"), 1);
    door()->_on_DoorArea_body_exited(pet);
    EXPECT_FALSE(door()->is_open());
    EXPECT_EQ(cues.plays_of("actions/door_close.wav"), 1);

    house->doors_enabled = false;
    door()->_on_DoorArea_body_entered(player);
    EXPECT_FALSE(door()->is_open()) << "shut while the level loads";
    // Still the one play from the pet's entry: a refused opening is silent as well.
    EXPECT_EQ(cues.plays_of("actions/door_open.wav"), 1);
}

// --- the house light ---

TEST_F(IndoorLightTest, TheEnergyFollowsTheHourIndoorsAndIsZeroOutside) {
    struct Row {
        double hour;
        double energy;
    };
    // The rows fit a straight fall from 0.2 at hour 1 to 0 at hour 4, with 2.5 halfway at 0.1. In
    // the evening 20 gives 0.1 and 21 gives 0.15, and 0.2 holds at 23 and, past midnight, at 0.5.
    const Row rows[] = {{21.0, 0.15}, {2.5, 0.1}, {12.0, 0.0}, {23.0, 0.2}, {0.5, 0.2}, {1.0, 0.2}, {4.0, 0.0}, {20.0, 0.1}};
    // The light shines only with the player inside. That is why the last check, after the exit,
    // expects 0 at hour 23, where the table has 0.2.
    house->_on_InsideArea_body_entered(player);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.hour);
        // The plain function is checked almost exactly. The node below gets a tolerance of 1e-3,
        // because the clock moves on a little during the frame that at_hour() runs.
        EXPECT_NEAR(IndoorLight::energy_at(row.hour), row.energy, 1e-9);
        at_hour(row.hour);
        EXPECT_NEAR(light()->get_light()->get_energy(), row.energy, 1e-3) << "a frame of the clock later";
    }
    house->_on_InsideArea_body_exited(player);
    at_hour(23.0);
    EXPECT_DOUBLE_EQ(light()->get_light()->get_energy(), 0.0);
}

// No InsideArea entry is sent here, so the basement calls alone switch the light. At hour 12 the
// energy by the clock is 0, which leaves the forced night as the one reason for it to be on.
TEST_F(IndoorLightTest, ForcedNightLightsItAtNoonAndItsEndPutsItOut) {
    at_hour(12.0);
    EXPECT_FALSE(light()->get_light()->is_enabled());
    clock->enter_basement();
    EXPECT_TRUE(light()->get_light()->is_enabled());
    clock->exit_basement();
    EXPECT_FALSE(light()->get_light()->is_enabled());
}

// --- the table lamp ---

TEST_F(HouseLightTableControllerTest, TheLampSwitchesTheLightAtNightUntilTheNextEvening) {
    CueRecorder cues;
    at_hour(23.0);
    house->_on_InsideArea_body_entered(player);
    ASSERT_NE(lamp(), nullptr);
    ASSERT_EQ(lamp()->light(), light()) << "its path reaches the house light";
    // A precondition: if the light were not on by now, the check after the press would pass
    // without the lamp having done anything.
    ASSERT_TRUE(light()->get_light()->is_enabled());

    lamp()->_on_HouseLightTable_interact();
    // Two separate states: is_disabled() remembers the choice made at the lamp, while the inner
    // light's is_enabled() tells whether it shines right now.
    EXPECT_TRUE(light()->is_disabled());
    EXPECT_FALSE(light()->get_light()->is_enabled());
    EXPECT_EQ(cues.plays_of("world/lamp_switch.wav"), 1);
    lamp()->_on_HouseLightTable_interact();
    EXPECT_TRUE(light()->is_disabled()) << "a second press within the cooldown is ignored";

    // Leaving and coming back does not light a light switched off at the lamp.
    house->_on_InsideArea_body_exited(player);
    house->_on_InsideArea_body_entered(player);
    EXPECT_FALSE(light()->get_light()->is_enabled());

    // The morning clears the choice without lighting anything; the evening lights it.
    clock->day_cycle_morning.emit();
    EXPECT_FALSE(light()->is_disabled());
    at_hour(12.0);
    light()->switch_off();
    lamp()->_on_HouseLightTable_interact();
    EXPECT_FALSE(light()->is_disabled()) << "the lamp does nothing by day";
    at_hour(19.0);
    // Set by hand, so the evening half starts from a light switched off at the lamp. At 20.5, once
    // enable_light() has run, the flag must be cleared and the light shining.
    light()->set_disabled(true);
    at_hour(20.5);
    lamp()->enable_light();
    EXPECT_FALSE(light()->is_disabled());
    EXPECT_TRUE(light()->get_light()->is_enabled());
}

// Both the lamp and the light are fetched after the transfer, so the comparison is between the
// current nodes and no old pointer is used.
TEST_F(HouseLightTableControllerTest, TheLampKeepsReachingTheLightAfterAStyleChange) {
    transferer->transfer_by_id(house, "wJ76c");
    frame();
    ASSERT_NE(lamp(), nullptr);
    EXPECT_EQ(lamp()->light(), light());
    // The group belongs to the lamp's root, the controller's parent, and not to the controller
    // itself.
    EXPECT_TRUE(lamp()->get_parent()->is_in_group(HouseLightTableController::kGroup));
}

// --- the lanterns ---

TEST_F(LanternControllerTest, EachLampShowsItsConstructionPictureAndLightsAtDusk) {
    // Each entry of kKinds goes through the same run from noon to dusk to morning, so a kind added
    // to the table is tested without new code. Its construction_id must match the metadata on the
    // scene's root.
    for (const LanternController::Kind& kind : LanternController::kKinds) {
        SCOPED_TRACE(kind.name);
        // The pass before left the clock at 21, and a lamp placed at a late hour starts lit, as
        // the test of the destroyed lamp relies on. Without this reset the dark checks would fail
        // from the second kind on.
        at_hour(12.0);
        LanternController* lantern = place(kind.scene);
        ASSERT_NE(lantern, nullptr);
        auto* root = static_cast<GenericObject*>(lantern->get_parent());
        EXPECT_EQ(root->get_meta("construction_id").get<std::string>(), kind.construction_id);
        EXPECT_EQ(root->get_sprite(), lantern->get_sprite()) << "the root pops and fades the lamp's picture";
        EXPECT_FALSE(lantern->get_core()->is_visible());
        EXPECT_FALSE(lantern->get_light()->is_enabled());
        at_hour(21.0);
        // Sent by hand, so the result does not depend on the clock itself crossing dusk within the
        // single frame above.
        clock->day_cycle_evening.emit();
        EXPECT_TRUE(lantern->get_core()->is_visible());
        EXPECT_TRUE(lantern->get_light()->is_enabled());
        clock->day_cycle_morning.emit();
        EXPECT_FALSE(lantern->get_core()->is_visible());
        // Removed at once, because the next kind is placed on the very same spot.
        root->free();
    }
}

// The forced night replaces the hour here: at 12 the core and the light come on with
// enter_basement() and both go out with exit_basement(). The screen handlers in between change the
// light alone, so coming back on screen has to relight it while the night still holds.
TEST_F(LanternControllerTest, AtNoonTheBasementsNightLightsThemAndLeavingPutsThemOut) {
    at_hour(12.0);
    LanternController* lantern = place("src/Objects/StreetLamp");
    clock->enter_basement();
    EXPECT_TRUE(lantern->get_core()->is_visible());
    EXPECT_TRUE(lantern->get_light()->is_enabled());
    // Off screen the light goes; the core stays.
    lantern->_on_screen_exited();
    EXPECT_FALSE(lantern->get_light()->is_enabled());
    EXPECT_TRUE(lantern->get_core()->is_visible());
    lantern->_on_screen_entered();
    EXPECT_TRUE(lantern->get_light()->is_enabled());
    clock->exit_basement();
    EXPECT_FALSE(lantern->get_core()->is_visible());
    EXPECT_FALSE(lantern->get_light()->is_enabled());

    // A lamp placed while below comes lit.
    clock->enter_basement();
    // This lamp was not there for the enter_basement() call. It must find out about the running
    // night when it is placed instead of waiting for a signal.
    LanternController* below = place("src/Objects/Lantern");
    EXPECT_TRUE(below->forced_nighttime);
    EXPECT_TRUE(below->get_core()->is_visible());
    clock->exit_basement();
}

// The hour stays at 22, so it is force_destruct() on the root that puts the lamp out, not the time
// of day. No frame runs between the call and the checks: the lamp has to react at once.
TEST_F(LanternControllerTest, ADestroyedLampGoesDark) {
    at_hour(22.0);
    LanternController* lantern = place("src/Objects/GroundLantern");
    ASSERT_TRUE(lantern->get_core()->is_visible());
    static_cast<GenericObject*>(lantern->get_parent())->force_destruct();
    EXPECT_FALSE(lantern->get_core()->is_visible());
    EXPECT_FALSE(lantern->get_light()->is_enabled());
}

}  // namespace
}  // namespace qm::test

namespace qm::test {
namespace {

// Runs the cabinet against a scene switcher whose systems record the calls made to them, so a test
// can count what a press set off.
class ArcadeMachineControllerTest : public HouseFixture {
protected:
    void SetUp() override {
        HouseFixture::SetUp();
        ExclamationEmote::register_scene();
        Expansions::register_scene();
        auto systems = std::make_unique<RecordingTripSystems>();
        systems->scenes = {SceneSwitcher::kVuzuZodIrevScene};
        // Kept before the move below, after which systems is null. The pointer stays good as long
        // as the switcher that takes over the object.
        trip = systems.get();
        switcher = add(std::make_unique<SceneSwitcher>(std::move(systems)));
    }
    // The seasons as they stand when the game starts.
    void start_seasons(bool christmas) {
        // Written before the Expansions scene is added, so the setting is in place when that node
        // starts up.
        ProjectSettings::set("custom/expansions/christmas", christmas);
        seasons = add_scene<Expansions>(Expansions::kSceneName);
    }
    GenericObject* cabinet() const { return house->get_node_as<GenericObject>("ArcadeMachine"); }
    ArcadeMachineController* controller() const {
        return cabinet()->get_node_as<ArcadeMachineController>(ArcadeMachineController::kNodeName);
    }
    // Null until start_seasons() has run, so a test has to call that before it reads this.
    Expansions* seasons = nullptr;
    SceneSwitcher* switcher = nullptr;
    RecordingTripSystems* trip = nullptr;
};

TEST_F(ArcadeMachineControllerTest, InTheChristmasWindowItComesOnTheFourthMorningWithAMarkUntilPlayed) {
    start_seasons(true);
    ASSERT_TRUE(seasons->christmas());
    clock->days_passed = 3;
    clock->day_cycle_morning.emit();
    EXPECT_TRUE(cabinet()->hidden) << "day 3: not yet";
    clock->days_passed = 4;
    clock->day_cycle_morning.emit();
    EXPECT_FALSE(cabinet()->hidden);
    EXPECT_TRUE(cabinet()->interactable);
    // No time has run since the morning signal, so the scale is still caught below 1 at the start
    // of the pop.
    EXPECT_LT(controller()->get_scale().x, 1.0) << "it pops in";
    // One wait serves both checks: by now the pop must have ended at a scale of exactly 1, and the
    // exclamation mark must have appeared.
    seconds(ArcadeMachineController::kNotifySeconds + 0.3);
    EXPECT_DOUBLE_EQ(controller()->get_scale().x, 1.0);
    ASSERT_NE(controller()->get_exclamation(), nullptr);
    EXPECT_EQ(controller()->get_exclamation()->get_z_index(), ArcadeMachineController::kMarkZ);

    // A screen transition playing: no game.
    fader->fade_out();
    controller()->_on_ArcadeMachine_interact();
    EXPECT_FALSE(switcher->minigame);
    EXPECT_EQ(trip->count("lock_player"), 0);
    // Lets the fade-out end, fades back in and waits again, so that no transition is playing at
    // the second press.
    seconds(fader->duration_fade_out + 0.2);
    fader->fade_in();
    seconds(fader->duration_fade_out + 0.2);
    controller()->_on_ArcadeMachine_interact();
    EXPECT_TRUE(switcher->minigame) << "the arena game is on its way";
    // One lock after two presses: the press during the fade locked nobody.
    EXPECT_EQ(trip->count("lock_player"), 1);
    EXPECT_TRUE(cabinet()->get_meta(ArcadeMachineController::kShownMeta).get<bool>());
}

// Builds by hand a cabinet that was saved while on show, visible and with its meta set. Outside
// the season the load handler has to undo all of it: hide the cabinet, stop the interaction and
// clear the meta.
TEST_F(ArcadeMachineControllerTest, OutsideTheWindowALoadHidesItAgain) {
    start_seasons(false);
    cabinet()->disable_hidden();
    cabinet()->set_meta(ArcadeMachineController::kShownMeta, true);
    controller()->_on_ArcadeMachine_loaded();
    EXPECT_TRUE(cabinet()->hidden);
    EXPECT_FALSE(cabinet()->interactable);
    EXPECT_FALSE(cabinet()->get_meta(ArcadeMachineController::kShownMeta).get<bool>());
}

}  // namespace
}  // namespace qm::test
