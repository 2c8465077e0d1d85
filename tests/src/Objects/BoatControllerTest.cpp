/*
 * Checks how a stay at the boat's bow becomes a question and how the answer becomes a trip or a
 * refusal. The fixture builds a level with a boat and a player, and counts trips through the
 * level's signal. Tests call the controller's handlers or emit its area signals directly, so
 * nobody has to walk through physics. ask() carries a request up to its dialogue, talk() names the
 * dialogue on screen, and answer() picks an option and waits for the controller to act. The level,
 * supplies, story flags and clock are shared, so each test sets those it depends on first.
 */
#include <gtest/gtest.h>

#include "../Level/StoryFixture.h"
#include "Actor/Player.h"
#include "GameWorldState.h"
#include "GlobalModifiers.h"
#include "Level/LevelGenerator.h"
#include "Level/PlayerHouseTransferer.h"
#include "Objects/Boat.h"
#include "Objects/BoatController.h"
#include "UI/DialogueBox.h"
#include "UI/Inventory.h"
#include "UI/Settings.h"
#include "UI/ToolMenu.h"
#include "Utils/ItemIds.h"
#include "Utils/SaveState.h"
#include "engine/core/ProjectSettings.h"
#include "engine/core/Timer.h"
#include "engine/physics/Area.h"
#include "engine/physics/KinematicBody.h"

namespace qm::test {
namespace {

// A moving body that is not a Player, for showing that the controller tells the two apart.
class Walker : public KinematicBody {
public:
    Walker() : KinematicBody("Pet") {}
};

// The boat on a level that is not generating, the player on it, the story's six talks as one
// line each (the two questions end on a yes or a no).
class BoatControllerTest : public StoryFixture {
protected:
    void SetUp() override {
        StoryFixture::SetUp();
        // The level from the base set-up goes first, so that home, added below, is the one the
        // boat and player belong to.
        level->free();
        GlobalModifiers::register_scene();
        LevelGenerator::register_scene();
        Boat::register_scene();
        add(std::make_unique<SaveState>());
        add(std::make_unique<GameWorldState>());
        add(std::make_unique<Settings>());
        add(std::make_unique<PlayerHouseTransferer>());
        mods = add_scene<GlobalModifiers>(GlobalModifiers::kSceneName);
        home = tree->get_current_scene()->add_child(SceneRegistry::instance_as<LevelGenerator>(LevelGenerator::kSceneName));
        player = home->player();
        auto made = SceneRegistry::instance_as<Boat>(Boat::kSceneName);
        boat = home->object_container()->add_child(std::move(made));
        controller = boat->controller();
        for (const char* name : {"travel_disabled_message", "boat_travel_no_tools", "boat_travel_too_late",
                                 "boat_travel_no_supplies", "other_call"}) {
            DialogueRegistry::global().add(name, "say - LINE\n");
        }
        for (const char* name : {"boat_travel_confirmation", "boat_comeback_confirmation"}) {
            // The chosen option leaves its result in the story variable confirmation, which
            // outlives the dialogue until something sets it again.
            DialogueRegistry::global().add(
                name, "say - LINE\nchoice\n  option YES\n    set confirmation yes\n  option NO\n    set confirmation no\nend\n");
        }
        // All tools start enabled, since a single disabled one is enough to turn the trip request
        // into boat_travel_no_tools.
        player->get_tool_menu()->set_disabled({});
        // Nothing travels here: the level's signal only raises the count, so the same level stays
        // in place for the checks that follow.
        home->travel_to_new_island.connect([this] { ++trips; });
        run(0.1);
    }

    // The player stays at the bow until the question comes, the clock held at `hour` as the
    // wait ends.
    void ask(double hour = 10.0) {
        // A running cooldown would make the controller ignore the entry, and the travel timer
        // would never start.
        controller->interaction_cooldown()->stop();
        controller->_on_TravelArea_body_entered(player);
        // The wait ends 0.1 s early on purpose. The timer is shown to be running, then stopped and
        // its handler called by hand, so the hour set just before is exactly the hour the request
        // is judged by.
        run(BoatController::kTravelSeconds - 0.1);
        ASSERT_FALSE(controller->travel_timer()->is_stopped());
        controller->travel_timer()->stop();
        day->set_day_position(hour);
        controller->_on_TravelTimer_timeout();
        run(0.1);
    }
    // Clears what is held before adding, so the backpack ends with exactly count supplies whatever
    // it had before. Both calls are skipped for an amount of zero.
    void set_supplies(int count) {
        Inventory* backpack = player->get_inventory();
        const int held = backpack->get_item_count(ItemIds::travel_supplies_id);
        if (held > 0) backpack->remove_item(ItemIds::travel_supplies_id, held);
        if (count > 0) backpack->add_item(ItemIds::travel_supplies_id, count);
    }
    // Gives an empty string when no dialogue is open, which is how tests check that nothing was
    // asked.
    std::string talk() const { return story->current_dialog() ? story->current_dialog()->get_timeline_name() : ""; }
    // Answers the question on screen (0 yes, 1 no) and lets what follows run.
    void answer(int option) {
        DialogueBox* box = story->current_dialog();
        // Buttons appear only once the spoken line is through, so the box is advanced every 0.1 s,
        // for at most 30 tries. The buttons are looked at again after the wait, so a choice that
        // has just appeared is not advanced past.
        for (int i = 0; i < 30 && box && box->get_choice_buttons().empty(); ++i) {
            run(0.1);
            if (box->get_choice_buttons().empty() && box->is_inside_tree()) box->advance();
        }
        ASSERT_NE(box, nullptr);
        ASSERT_FALSE(box->get_choice_buttons().empty());
        box->choose(option);
        // The controller acts on the answer after a delay, so the wait has to outlast
        // kConfirmationSeconds before trips or supplies are looked at.
        run(BoatController::kConfirmationSeconds + 0.3);
    }

    GlobalModifiers* mods = nullptr;
    LevelGenerator* home = nullptr;
    Player* player = nullptr;
    Boat* boat = nullptr;
    BoatController* controller = nullptr;
    int trips = 0;
};

TEST_F(BoatControllerTest, TheTripRequestAnswersEachCase) {
    struct Case {
        const char* what;
        std::function<void()> set_up;
        // A decimal hour: 20.02 is 20 hours and 1.2 minutes, just past the limit that 20.0 still
        // meets.
        double hour;
        const char* talk;
        int answer;  // -1: no question
        int trips;
        // Counted from the single supply every round starts with, unless the case's own set-up
        // changes it.
        int supplies_left;
        int free_used;
    };
    const Case cases[] = {
        {"a tool missing", [this] { player->get_tool_menu()->set_disabled({ToolMenu::AXE}); }, 10.0,
         "boat_travel_no_tools", -1, 0, 1, 0},
        {"20:00 is still allowed", [] {}, 20.0, "boat_travel_confirmation", 0, 1, 0, 0},
        {"20:01 is too late", [] {}, 20.02, "boat_travel_too_late", -1, 0, 1, 0},
        {"a debug build ignores the hour", [] { ProjectSettings::set_debug_build(true); }, 22.0,
         "boat_travel_confirmation", 0, 1, 0, 0},
        {"a free trip costs no supply", [this] { mods->free_travels_amount = 1; }, 10.0, "boat_travel_confirmation", 0,
         1, 1, 1},
        {"no free trip, no supply", [this] { set_supplies(0); },
         10.0, "boat_travel_no_supplies", -1, 0, 0, 0},
        {"\"no\" leaves everything", [] {}, 10.0, "boat_travel_confirmation", 1, 0, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // All cases share one fixture, so each round puts back what an earlier one changed. The
        // debug flag is static and would otherwise carry over into the next case.
        ProjectSettings::set_debug_build(false);
        day->set_day_position(10.0);
        mods->free_travels_amount = 0;
        mods->free_travels_used = 0;
        player->get_tool_menu()->set_disabled({});
        set_supplies(1);
        trips = 0;
        // Runs after the reset, so a case only has to state how it differs from one supply, all
        // tools and no free trip.
        c.set_up();
        ask(c.hour);
        EXPECT_EQ(talk(), c.talk);
        if (c.answer >= 0) {
            answer(c.answer);
        } else {
            finish_dialog();
        }
        EXPECT_EQ(trips, c.trips);
        EXPECT_EQ(player->get_inventory()->get_item_count(ItemIds::travel_supplies_id), c.supplies_left);
        EXPECT_EQ(mods->free_travels_used, c.free_used);
        // An answer may be followed by another dialogue; closing it keeps the next round's talk()
        // from reading this one.
        finish_dialog();
    }
}

TEST_F(BoatControllerTest, TheWayHomeIsFreeAndAnyHourWillDo) {
    set_supplies(0);
    // No supplies and 23:00 would each refuse a trip from home. On a temporary level neither
    // counts, and the question is a different one.
    home->set_temporary(true);
    ask(23.0);
    EXPECT_EQ(talk(), "boat_comeback_confirmation");
    answer(0);
    EXPECT_EQ(trips, 1);
    EXPECT_EQ(player->get_inventory()->get_item_count(ItemIds::travel_supplies_id), 0);
}

TEST_F(BoatControllerTest, SuppliesGoneWhileAskedAreRefusedAtTheYes) {
    set_supplies(1);
    ask();
    ASSERT_EQ(talk(), "boat_travel_confirmation");
    // The supply goes after the question was allowed, so only a second check at the yes can stop
    // the trip.
    set_supplies(0);
    answer(0);
    EXPECT_EQ(trips, 0);
    EXPECT_EQ(talk(), "boat_travel_no_supplies");
}

TEST_F(BoatControllerTest, LeavingEarlyTheCooldownCutscenesAndTheStoryAskNothing) {
    set_supplies(1);
    // Leaving before the timer ends.
    controller->_on_TravelArea_body_entered(player);
    run(BoatController::kTravelSeconds / 2.0);
    controller->_on_TravelArea_body_exited(player);
    // A full travel time more shows that leaving stopped the timer for good and did not merely
    // delay it.
    run(BoatController::kTravelSeconds);
    EXPECT_EQ(talk(), "");
    // Back at once: the cooldown still runs.
    controller->_on_TravelArea_body_entered(player);
    EXPECT_TRUE(controller->travel_timer()->is_stopped());
    // The pet at the bow.
    controller->interaction_cooldown()->stop();
    Walker* pet = home->add_child(std::make_unique<Walker>());
    controller->_on_TravelArea_body_entered(pet);
    EXPECT_TRUE(controller->travel_timer()->is_stopped());
    // A cutscene.
    story->cutscene = true;
    controller->_on_TravelArea_body_entered(player);
    EXPECT_TRUE(controller->travel_timer()->is_stopped());
    // Cleared so that the next refusal can only come from the travel ban.
    story->cutscene = false;
    // The story forbids travel.
    story->travel_disabled = true;
    controller->_on_TravelArea_body_entered(player);
    EXPECT_TRUE(controller->travel_timer()->is_stopped());
    run(0.1);
    EXPECT_EQ(talk(), "travel_disabled_message");
}

TEST_F(BoatControllerTest, OnlyThePlayerComesAboardByTheDeck) {
    Walker* pet = home->add_child(std::make_unique<Walker>());
    controller->boat_area()->body_entered.emit(pet);
    EXPECT_EQ(controller->body_ontop(), nullptr);
    controller->boat_area()->body_entered.emit(player);
    EXPECT_EQ(controller->body_ontop(), player);
    EXPECT_TRUE(player->on_boat);
    controller->boat_area()->body_exited.emit(pet);
    EXPECT_EQ(controller->body_ontop(), player) << "the pet walking off takes nobody ashore";
    controller->boat_area()->body_exited.emit(player);
    EXPECT_FALSE(player->on_boat);
}

TEST_F(BoatControllerTest, AQuestionAskedBehindACallReadsItsOwnAnswer) {
    set_supplies(1);
    // An old yes from an earlier question, and a call showing as the timer ends.
    story->set_dialog_variable("confirmation", "yes");
    story->start_timeline("other_call");
    ask();
    EXPECT_EQ(talk(), "other_call");
    finish_dialog();
    // As long a wait as an answer gets: had the old yes been read when the call closed, the trip
    // would have started by now.
    run(BoatController::kConfirmationSeconds + 0.3);
    EXPECT_EQ(trips, 0) << "the call's end is no answer";
    EXPECT_EQ(talk(), "boat_travel_confirmation");
    answer(1);
    EXPECT_EQ(trips, 0);
    EXPECT_EQ(player->get_inventory()->get_item_count(ItemIds::travel_supplies_id), 1);
}

}  // namespace
}  // namespace qm::test
