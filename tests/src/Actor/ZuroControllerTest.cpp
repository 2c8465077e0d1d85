#include "Actor/ZuroController.h"

#include <gtest/gtest.h>

#include "../Utils/CueRecorder.h"
#include "Actor/BehaviorTree/Task.h"
#include "Actor/PlayerEmotesController.h"
#include "Objects/BasementEntranceController.h"
#include "UI/Inventory.h"
#include "Utils/ItemIds.h"
#include "UI/InventoryPickerItemButton.h"
#include "ZuroFixture.h"
#include "engine/audio/AudioStreamPlayer.h"
#include "engine/core/AnimationTree.h"
#include "engine/core/Timer.h"
#include "engine/gui/Button.h"

namespace qm::test {

class ZuroControllerTest : public ZuroFixture {
protected:
    // The points at which her level is `level` (c = 20).
    static double points_for(double level) { return NPC::kFriendshipFactor * level * (level + 1.0); }
    // One chore: the list holds it alone, and her day starts over from the chores (as after
    // a talk) rather than finishing a stroll first.
    void only(const char* entry) {
        board->daily_tasks = {entry};
        controller->get_actions()->cancel();
    }
    // A dry crop growing on the cell.
    FarmPlant* dry_crop(const Vector2i& cell) {
        till(cell);
        return plant("seedA", cell);
    }
    // Her chore from its start to her return home.
    void whole_chore() { seconds(ZuroController::kTeleportSeconds * 2 + ZuroController::kSingSeconds + 0.5); }
    InventoryPicker* picker() const {
        for (Node* child : controller->get_children()) {
            if (auto* p = dynamic_cast<InventoryPicker*>(child); p && !p->is_queued_for_deletion()) return p;
        }
        return nullptr;
    }
    // Talks to her and takes option `choice` of her talk; hands back the talks played.
    std::vector<std::string> talk(int choice) {
        stand_by(20.0);
        interact();
        return play_dialogues(choice);
    }
};

// From the meeting: five mornings waiting, away from the sixth to the eighth, back on the
// ninth with her report quest, which brings her exclamation and the basement door's mark. A
// save halfway through carries the mornings left.
TEST_F(ZuroControllerTest, TheNineMorningsAfterTheMeetingSurviveASave) {
    EXPECT_TRUE(zuro->is_hidden()) << "hidden until the meeting";
    story->start_timeline("meet_zuro");
    play_dialogues();
    EXPECT_FALSE(zuro->is_hidden());
    EXPECT_EQ(zuro->tasks.size(), 9u);
    for (int morning = 1; morning <= 4; ++morning) next_morning();
    const Value record = zuro->persist_save();
    zuro->tasks.clear();
    zuro->persist_load(record);
    for (int morning = 5; morning <= 9; ++morning) {
        next_morning();
        const bool away = morning >= 6 && morning <= 8;
        EXPECT_EQ(zuro->is_hidden(), away) << "morning " << morning;
    }
    EXPECT_TRUE(zuro->quests.empty()) << "the report comes a moment later";
    seconds(NPC::kDelayQuestSeconds + 0.1);
    EXPECT_EQ(zuro->quests, std::vector<std::string>{"zuro_report"});
    EXPECT_NE(zuro->get_exclamation(), nullptr);
    EXPECT_TRUE(zuro->tasks.empty());
}

// Her level sets the day's chores, the talk she opens with and the greeting she gives.
TEST_F(ZuroControllerTest, HerLevelSetsChoresTalkAndGreeting) {
    struct Case {
        double level;
        std::vector<std::string> chores;
        const char* talk;
        PlayerEmotesController::Emote greeting;
    };
    const std::vector<std::string> w10(10, "water");
    auto join = [](std::vector<std::vector<std::string>> parts) {
        std::vector<std::string> out;
        for (auto& p : parts) out.insert(out.end(), p.begin(), p.end());
        return out;
    };
    const std::vector<std::string> w4(4, "water");
    const std::vector<std::string> s{"sing"};
    const Case cases[] = {
        {0.4, {}, "zuro_talk_scared", PlayerEmotesController::SWEAT},
        {0.5, {"water", "water"}, "zuro_talk", PlayerEmotesController::SUN},
        {2.0, join({w10, s}), "zuro_talk", PlayerEmotesController::SUN},
        {2.5, join({w10, s, w4, s}), "zuro_talk", PlayerEmotesController::LOVE},
        {3.0, join({w10, s, w4, s, w4, s}), "zuro_talk", PlayerEmotesController::LOVE},
    };
    meet();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        zuro->friendship = points_for(c.level);
        player->set_global_position(zuro->get_global_center() + Vector2{0.0, 200.0});
        frames(2);
        next_morning();
        EXPECT_EQ(board->daily_tasks, c.chores);
        board->daily_tasks.clear();
        stand_by(20.0);
        EXPECT_EQ(zuro->get_emotes()->get_emote(), c.greeting);
        EXPECT_TRUE(controller->greeted);
        interact();
        const std::vector<std::string> played = play_dialogues(2);
        ASSERT_FALSE(played.empty());
        EXPECT_EQ(played.front(), c.talk);
    }
}

TEST_F(ZuroControllerTest, SheWatersTheFirstDryCropAndComesHome) {
    meet(points_for(0.5));
    FarmPlant* crop = dry_crop({3, 2});
    ASSERT_NE(crop, nullptr);
    const Vector2 home = zuro->get_global_position();
    CueRecorder cues;
    only("water");
    seconds(ZuroController::kTeleportSeconds + 0.05);
    EXPECT_TRUE(controller->watering);
    EXPECT_EQ(zuro->get_global_position(), Vector2(3 * 16 + 8, 2 * 16 + 8 - 4));
    EXPECT_TRUE(watered->is_wet({3, 2}));
    EXPECT_EQ(zuro->get_animation_tree()->get_travel_target(), "Special1");
    EXPECT_TRUE(controller->get_watering_sound()->is_playing());
    EXPECT_TRUE(board->daily_tasks.empty());
    seconds(ZuroController::kWaterSeconds);
    EXPECT_EQ(zuro->get_animation_tree()->get_travel_target(), "Special1") << "she holds the can while she waters";
    seconds(ZuroController::kTeleportSeconds * 2 + 0.1);
    EXPECT_FALSE(controller->watering);
    EXPECT_EQ(zuro->get_global_position(), home);
}

// The island's middle cell is a cell like any other.
TEST_F(ZuroControllerTest, ADryCropOnTheMiddleCellIsWatered) {
    meet(points_for(0.5));
    ASSERT_NE(dry_crop({0, 0}), nullptr);
    only("water");
    seconds(ZuroController::kTeleportSeconds + 0.05);
    EXPECT_TRUE(controller->watering);
    EXPECT_TRUE(watered->is_wet({0, 0}));
}

TEST_F(ZuroControllerTest, WithNoCropAnEntryIsUsedUpWithoutAnAction) {
    meet(points_for(1.0));
    controller->fill_blackboard_tasks();
    ASSERT_EQ(board->daily_tasks.size(), 4u);
    controller->get_actions()->cancel();
    seconds(0.5);
    EXPECT_TRUE(board->daily_tasks.empty());
    EXPECT_FALSE(controller->watering);
}

// Rain, an hour before seven and a story task hold the chores; the list resumes once they end.
TEST_F(ZuroControllerTest, RainAndEarlyHoursHoldTheChoresUntilTheyEnd) {
    meet(points_for(0.5));
    ASSERT_NE(dry_crop({2, 2}), nullptr);
    board->daily_tasks = {"water", "water"};
    struct Hold {
        const char* what;
        std::function<void()> start;
        std::function<void()> end;
    };
    const Hold holds[] = {
        {"rain", [this] { weather->raining = true; }, [this] { weather->raining = false; }},
        {"06:59", [this] { clock->set_day_position(6.99); }, [this] { clock->set_day_position(7.0); }},
        {"a story task", [this] { zuro->add_task("task_wait"); }, [this] { zuro->tasks.clear(); }},
    };
    for (const Hold& hold : holds) {
        SCOPED_TRACE(hold.what);
        hold.start();
        seconds(1.0);
        EXPECT_FALSE(controller->watering);
        EXPECT_EQ(board->daily_tasks.size(), 2u);
        hold.end();
        // The day branch may be idling: it gives the chores their turn when it ends.
        for (int i = 0; i < 600 && !controller->watering; ++i) frame();
        EXPECT_TRUE(controller->watering);
        EXPECT_EQ(board->daily_tasks.size(), 1u);
        whole_chore();
        board->daily_tasks = {"water", "water"};
        watered->set_cell({2, 2}, -1);
    }
}

TEST_F(ZuroControllerTest, SheSingsACropRipe) {
    meet(points_for(2.0));
    FarmPlant* crop = dry_crop({4, 1});
    ASSERT_NE(crop, nullptr);
    ASSERT_FALSE(crop->is_grown());
    only("sing");
    frames(2);  // the watering leaf passes the entry on, the singing one takes it
    EXPECT_TRUE(controller->singing);
    EXPECT_TRUE(crop->is_grown()) << "sung ripe as she starts";
    seconds(ZuroController::kTeleportSeconds + 0.05);
    EXPECT_EQ(zuro->get_animation_tree()->get_travel_target(), "Special2");
    EXPECT_TRUE(controller->get_singing_sound()->is_playing());
    EXPECT_FALSE(watered->is_wet({4, 1}));
    whole_chore();
    EXPECT_FALSE(controller->singing);
}

TEST_F(ZuroControllerTest, TalkingToHerWhileSheWatersDoesNothing) {
    meet(points_for(0.5));
    ASSERT_NE(dry_crop({1, 1}), nullptr);
    only("water");
    seconds(ZuroController::kTeleportSeconds + 0.05);
    ASSERT_TRUE(controller->watering);
    zuro->talk.emit();
    frames(3);
    EXPECT_FALSE(zuro->talking);
    EXPECT_EQ(story->current_dialog(), nullptr);
}

// Her talk's answers: a gift opens the picker at most every third day, a chat counts three
// times a day (and runs her line anyway), nothing just ends the talk.
TEST_F(ZuroControllerTest, TheTalkFlow) {
    meet(points_for(1.0));
    zuro->faves = {"both"};
    zuro->likes = {"both", "seedA"};
    player->get_inventory()->add_item("both", 2);
    player->get_inventory()->add_item("seedA", 1);
    clock->days_passed = 10;
    // A gift, the picker closed empty: no point, the talk ends.
    double before = zuro->friendship;
    talk(0);
    ASSERT_NE(picker(), nullptr);
    picker()->get_close_button()->pressed.emit();
    play_dialogues();
    EXPECT_EQ(zuro->friendship, before);
    EXPECT_FALSE(zuro->talking);
    EXPECT_EQ(zuro->gifted_day, NPC::kNoGiftDay);
    // A gift of an item she both loves and likes counts as loved.
    talk(0);
    ASSERT_NE(picker(), nullptr);
    picker()->get_cells().front()->pressed.emit();
    const std::vector<std::string> answer = play_dialogues();
    EXPECT_EQ(zuro->friendship, before + 10.0);
    EXPECT_EQ(answer, std::vector<std::string>{"zuro_gift_favorite"});
    EXPECT_EQ(zuro->gifted_day, 10);
    EXPECT_TRUE(zuro->had_gifted("both"));
    EXPECT_EQ(player->get_inventory()->get_item_count("both"), 1);
    EXPECT_FALSE(zuro->talking);
    // Two days on she thanks the player for the last one; on the third the picker opens.
    clock->days_passed = 12;
    EXPECT_EQ(talk(0), (std::vector<std::string>{"zuro_talk", "gifted_recently"}));
    EXPECT_EQ(picker(), nullptr);
    EXPECT_FALSE(zuro->talking);
    clock->days_passed = 13;
    talk(0);
    ASSERT_NE(picker(), nullptr);
    picker()->get_close_button()->pressed.emit();
    play_dialogues();
    // Chats: three count; a fourth only talks.
    before = zuro->friendship;
    for (int chat = 1; chat <= 4; ++chat) {
        SCOPED_TRACE(chat);
        const std::vector<std::string> played = talk(1);
        ASSERT_EQ(played.size(), 2u);
        EXPECT_EQ(played.front(), "zuro_talk");
        EXPECT_EQ(zuro->friendship, before + std::min(chat, 3));
        EXPECT_FALSE(zuro->talking);
    }
    // Nothing to say.
    EXPECT_EQ(talk(2), std::vector<std::string>{"zuro_talk"});
    EXPECT_FALSE(zuro->talking);
}

// Every run after a chat starts exactly one dialogue: the weather first each day, then one hint
// a day, then her lines.
TEST_F(ZuroControllerTest, EveryAfterChatRunStartsOneDialogue) {
    meet(points_for(1.0));
    struct Weather_ {
        const char* what;
        bool rain;
        bool fog;
        const char* line;
    };
    const Weather_ kinds[] = {{"rain", true, false, "zuro_rain"},
                              {"fog", false, true, "zuro_fog"},
                              {"sun", false, false, "zuro_sunny"}};
    for (const Weather_& kind : kinds) {
        SCOPED_TRACE(kind.what);
        weather->raining = kind.rain;
        weather->fog = kind.fog;
        next_morning();
        std::vector<std::string> lines;
        for (int chat = 0; chat < 5; ++chat) {
            const std::vector<std::string> played = talk(1);
            ASSERT_EQ(played.size(), 2u) << chat;
            lines.push_back(played[1]);
            EXPECT_FALSE(zuro->talking);
        }
        EXPECT_EQ(lines[0], kind.line);
        EXPECT_EQ(lines[1].rfind("zuro_hint_", 0), 0u) << lines[1];
        for (size_t i = 2; i < lines.size(); ++i) EXPECT_EQ(lines[i].rfind("zuro_chat_", 0), 0u) << lines[i];
    }
    weather->raining = false;
    weather->fog = false;
}

// The hint asking for honey waits its day and stops once she has been given some; the stars'
// hint waits its day; the watering hint fills the other days.
TEST_F(ZuroControllerTest, HintsFollowTheirDaysAndGifts) {
    meet(points_for(1.0));
    const std::pair<int, const char*> days[] = {
        {1, "zuro_hint_watering"}, {3, "zuro_hint_honey"}, {4, "zuro_hint_watering"}, {12, "zuro_hint_stars"}};
    for (const auto& [day, hint] : days) {
        SCOPED_TRACE(day);
        clock->days_passed = day - 1;
        next_morning();
        talk(1);
        EXPECT_EQ(talk(1).back(), hint);
        if (day == 3) zuro->add_gifted(ItemIds::honeycomb_id);
    }
}

// A dialogue queued behind her talk ends first without ending hers: her line still plays and
// nothing of her day runs before it.
TEST_F(ZuroControllerTest, ADialogueQueuedBehindHerTalkDoesNotEndIt) {
    meet(points_for(1.0));
    stand_by(20.0);
    interact();
    ASSERT_TRUE(zuro->talking);
    story->start_timeline("zuro_gone");
    const std::vector<std::string> played = play_dialogues(1);
    ASSERT_EQ(played.size(), 3u);
    EXPECT_EQ(played[0], "zuro_talk");
    EXPECT_EQ(played[1], "zuro_gone");
    EXPECT_EQ(played[2], "zuro_sunny");
    EXPECT_FALSE(zuro->talking);
}

// Her room freed while her talk and her line wait: their ends call nothing of her.
TEST_F(ZuroControllerTest, ARoomFreedMidTalkCallsNothing) {
    meet(points_for(1.0));
    stand_by(20.0);
    interact();
    ASSERT_TRUE(zuro->talking);
    basement->free();
    zuro = nullptr;
    EXPECT_FALSE(play_dialogues(1).empty());
    frames(3);
}

// The level saved and made again: she is the one companion of the new level's basement, with
// her score, her mornings, her quest and her day's chores back.
TEST_F(ZuroControllerTest, SheSurvivesTheLevelsSaveAndRestore) {
    meet(points_for(1.0));
    for (const char* task : {"task_wait", "task_bring_plans"}) zuro->add_task(task);
    zuro->add_quest_delayed("zuro_report");
    zuro->add_gifted(ItemIds::honeycomb_id);
    zuro->gifted_day = 4;
    const Value snapshot = Json::parse(Json::stringify(saves->get_nodes_snapshot())).value();
    level->free();
    level = add_level();
    saves->restore_level(level, &snapshot);
    frames(3);
    ASSERT_EQ(tree->group_size(ZuroController::kGroup), 1u);
    zuro = dynamic_cast<NPC*>(tree->get_first_node_in_group(ZuroController::kGroup));
    ASSERT_NE(zuro, nullptr);
    controller = zuro->get_node_as<ZuroController>(ZuroController::kNodeName);
    EXPECT_FALSE(zuro->is_hidden());
    EXPECT_DOUBLE_EQ(zuro->friendship, points_for(1.0));
    EXPECT_EQ(zuro->tasks, (std::vector<std::string>{"task_wait", "task_bring_plans"}));
    EXPECT_EQ(zuro->quests, std::vector<std::string>{"zuro_report"});
    EXPECT_TRUE(zuro->had_gifted(ItemIds::honeycomb_id));
    EXPECT_EQ(zuro->gifted_day, 4);
    EXPECT_EQ(controller->get_blackboard()->daily_tasks, std::vector<std::string>(4, "water"));
}

// Her room tells she is out only once the player knows her: never before the meeting.
TEST_F(ZuroControllerTest, HerAbsenceIsToldOnlyAfterTheMeeting) {
    basement->check_zuro_presence();
    EXPECT_FALSE(basement->zuro_gone_checked);
    EXPECT_EQ(story->current_dialog(), nullptr);
    meet();
    story->zuro_met = true;  // what the meeting's talk sets
    zuro->set_hidden(true);
    basement->check_zuro_presence();
    EXPECT_TRUE(basement->zuro_gone_checked);
    EXPECT_EQ(play_dialogues(), std::vector<std::string>{"zuro_gone"});
}

TEST_F(ZuroControllerTest, ALoadFillsTheChoresUnlessBackFromATrip) {
    meet(points_for(0.5));
    for (bool traveler : {false, true}) {
        SCOPED_TRACE(traveler);
        board->daily_tasks.clear();
        story->traveler = traveler;
        zuro->childs_loaded(zuro->persist_save());
        EXPECT_EQ(board->daily_tasks.empty(), traveler);
    }
    story->traveler = false;
}

// Three hearts bring the delayed gift quest; a quest waiting marks the basement door, and
// talking to her takes the mark away.
TEST_F(ZuroControllerTest, TheGiftQuestAndTheBasementDoorsMark) {
    auto* entrance = level->get_node("YSort")->add_child(BasementEntranceController::make_entrance());
    auto* door = entrance->get_node_as<BasementEntranceController>(BasementEntranceController::kNodeName);
    meet(points_for(3.0) - 1.0);
    zuro->add_friendship_points(1.0);
    seconds(NPC::kDelayQuestSeconds + 0.1);
    EXPECT_EQ(zuro->quests, std::vector<std::string>{"zuro_gift"});
    EXPECT_TRUE(door->notification_active);
    EXPECT_NE(door->exclamation.get(), nullptr);
    stand_by(20.0);
    interact();
    EXPECT_FALSE(door->notification_active);
    EXPECT_EQ(play_dialogues().front(), "zuro_gift");
    EXPECT_FALSE(zuro->talking);
}

}  // namespace qm::test
