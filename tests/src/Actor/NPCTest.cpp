#include "Actor/NPC.h"

#include <gtest/gtest.h>

#include <cmath>

#include "../Utils/CueRecorder.h"
#include "Actor/BehaviorTree/ActorBehaviors/Common/DoUntil.h"
#include "Actor/BehaviorTree/ActorBehaviors/Common/PickDestination.h"
#include "Actor/NPCHearts.h"
#include "Actor/NPCReaction.h"
#include "ZuroFixture.h"
#include "engine/core/AnimationPlayer.h"
#include "engine/core/Timer.h"
#include "engine/physics/CollisionShape.h"
#include "engine/render/Sprite.h"

namespace qm::test {

// The NPC body, shown on the companion's scene.
class NPCTest : public ZuroFixture {
protected:
    void SetUp() override {
        ZuroFixture::SetUp();
        meet();
        // Standing still: no tree sends her anywhere while the body is under test.
        story->cutscene = true;
    }
    void TearDown() override {
        story->cutscene = false;
        ZuroFixture::TearDown();
    }
    std::vector<int> heart_frames() const {
        std::vector<int> frames_now;
        for (int i = 0; i < NPCHearts::kHeartCount; ++i) frames_now.push_back(zuro->get_hearts()->get_heart(i)->get_frame());
        return frames_now;
    }
    bool reacting() const { return zuro->get_reaction()->is_visible(); }
};

TEST_F(NPCTest, PointsGiveLevelsAndHearts) {
    struct Case {
        double points;
        double level;
        std::vector<int> hearts;
    };
    const Case cases[] = {
        {15.0, 0.5, {1, 0, 0}},
        {40.0, 1.0, {2, 0, 0}},
        {75.0, 1.5, {2, 1, 0}},
        {240.0, 3.0, {2, 2, 2}},
        {1000.0, 3.0, {2, 2, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.points);
        zuro->friendship = 0.0;
        zuro->add_friendship_points(c.points);
        EXPECT_NEAR(zuro->get_friendship_level(), c.level, 1e-9);
        EXPECT_EQ(heart_frames(), c.hearts);
        // Frames only go up: start from empty hearts for the next row.
        for (int i = 0; i < NPCHearts::kHeartCount; ++i) zuro->get_hearts()->get_heart(i)->set_frame(0);
        zuro->get_hearts()->set_hearts(0.0);
    }
}

// A saved score below -c/4 would have no real level: it is 0, not a number that shows love
// and reacts to every change.
TEST_F(NPCTest, ANegativeSavedScoreIsLevelZero) {
    for (double points : {-4.0, -5.0, -100.0, -1e300}) {
        zuro->friendship = points;
        const double level = zuro->get_friendship_level();
        EXPECT_FALSE(std::isnan(level)) << points;
        EXPECT_EQ(level, 0.0) << points;
    }
}

TEST_F(NPCTest, AReactionOnlyWhenTheLevelChanges) {
    struct Case {
        double start;
        double points;
        bool shows;
        int face;
        const char* animation;
    };
    const Case cases[] = {
        {0.0, 10.0, true, NPCReaction::kFaveFace, "react_up"},
        {0.0, 5.0, true, NPCReaction::kGoodFace, "react_up"},
        {0.0, 1.0, true, NPCReaction::kGoodFace, "react_up"},
        {50.0, -1.0, true, NPCReaction::kBadFace, "react_down"},
        {50.0, -2.0, true, NPCReaction::kReallyBadFace, "react_down"},
        {50.0, 0.0, false, 0, ""},
        {240.0, 5.0, false, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.points);
        zuro->get_reaction()->hide();
        zuro->friendship = c.start;
        zuro->get_hearts()->set_hearts(zuro->get_friendship_level());
        const double hearts = zuro->get_hearts()->get_hearts();
        CueRecorder cues;
        zuro->add_friendship_points(c.points);
        EXPECT_EQ(reacting(), c.shows);
        if (!c.shows) {
            EXPECT_EQ(zuro->get_hearts()->get_hearts(), hearts) << "the hearts stay";
            continue;
        }
        EXPECT_EQ(zuro->get_reaction()->get_face()->get_frame(), c.face);
        EXPECT_EQ(zuro->get_reaction()->get_animation_player()->get_current_animation(), c.animation);
        EXPECT_EQ(cues.plays_of("ui/upgrade.wav"), 1);
        seconds(NPCReaction::kAnimationSeconds + 0.1);
        EXPECT_FALSE(reacting()) << "gone when the animation ends";
    }
}

TEST_F(NPCTest, TheMaximumIsReachedOnce) {
    int reached = 0;
    zuro->max_friendship_reached.connect([&] { ++reached; });
    zuro->friendship = 230.0;
    zuro->add_friendship_points(10.0);
    zuro->add_friendship_points(10.0);
    zuro->add_friendship_points(100.0);
    EXPECT_EQ(reached, 1);
}

// Talking needs her shown, no menu, no cutscene, no dialogue, the player within 32 px of her
// centre and facing it.
TEST_F(NPCTest, WhenAClickOrInteractTalks) {
    story->cutscene = false;
    int talks = 0;
    zuro->talk.connect([&] { ++talks; });
    // Her own answer to `talk` plays a dialogue; this table looks at the gate alone.
    zuro->talk.disconnect_target(controller);
    struct Case {
        const char* what;
        double distance;
        bool facing;
        std::function<void()> set;
        std::function<void()> unset;
        bool talks;
    };
    auto none = [] {};
    const Case cases[] = {
        {"32 px, facing", 32.0, true, none, none, true},
        {"33 px", 33.0, true, none, none, false},
        {"facing away", 20.0, false, none, none, false},
        {"hidden", 20.0, true, [this] { zuro->set_hidden(true); }, [this] { zuro->set_hidden(false); }, false},
        {"a menu open", 20.0, true, [this] { utils->set_menu_active("Inventory"); }, [this] { utils->set_menu_active(""); }, false},
        {"a cutscene", 20.0, true, [this] { story->cutscene = true; }, [this] { story->cutscene = false; }, false},
        {"talking", 20.0, true, [this] { zuro->talking = true; }, [this] { zuro->talking = false; }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        talks = 0;
        stand_by(c.distance, c.facing);
        c.set();
        interact();
        c.unset();
        EXPECT_EQ(talks > 0, c.talks);
        EXPECT_FALSE(zuro->has_destination(zuro->destination) && c.talks);
    }
}

// Two quests: each talk plays the next; the mark goes at a talk and comes back in the morning
// while quests wait.
TEST_F(NPCTest, QuestsPlayOneATalk) {
    story->cutscene = false;
    zuro->add_quest("zuro_gift_like");
    zuro->add_quest("zuro_gift_dislike");
    ASSERT_NE(zuro->get_exclamation(), nullptr);
    CueRecorder cues;
    stand_by(20.0);
    interact();
    EXPECT_TRUE(zuro->talking);
    EXPECT_EQ(cues.plays_of("ui/pop_message.wav"), 1);
    EXPECT_EQ(play_dialogues(), std::vector<std::string>{"zuro_gift_like"});
    EXPECT_FALSE(zuro->talking);
    seconds(ExclamationEmote::kShowSeconds + 0.1);
    EXPECT_EQ(zuro->get_exclamation(), nullptr);
    next_morning();
    EXPECT_NE(zuro->get_exclamation(), nullptr);
    stand_by(20.0);
    interact();
    EXPECT_EQ(play_dialogues(), std::vector<std::string>{"zuro_gift_dislike"});
    EXPECT_TRUE(zuro->quests.empty());
    seconds(ExclamationEmote::kShowSeconds + 0.1);
    next_morning();
    EXPECT_EQ(zuro->get_exclamation(), nullptr);
}

TEST_F(NPCTest, TheRecordRoundTrip) {
    zuro->add_task("task_wait");
    zuro->add_quest("zuro_report");
    zuro->add_quest_delayed("zuro_gift");
    zuro->add_gifted("seedA");
    zuro->friendship = 42.5;
    zuro->gifted_day = 3;
    zuro->chats_done_today = 2;
    zuro->get_hearts()->set_hearts(1.0);
    const Value record = zuro->persist_save();
    for (const char* key : {"filename", "parent", "path", "global_position", "hidden", "tasks", "quests",
                            "delayed_quests", "gifted_items", "friendship", "gifted_day", "chats_done_today"}) {
        EXPECT_TRUE(record.contains(key)) << key;
    }
    EXPECT_EQ(record["filename"], ZuroController::kSceneName);
    zuro->tasks.clear();
    zuro->quests.clear();
    zuro->persist_load(record);
    EXPECT_EQ(zuro->tasks, std::vector<std::string>{"task_wait"});
    EXPECT_EQ(zuro->quests, (std::vector<std::string>{"zuro_report", "zuro_gift"})) << "delayed quests load as quests";
    EXPECT_TRUE(zuro->delayed_quests.empty());
    EXPECT_EQ(zuro->friendship, 42.5);
    EXPECT_EQ(zuro->gifted_day, 3);
    EXPECT_EQ(zuro->chats_done_today, 2);
    EXPECT_TRUE(zuro->had_gifted("seedA"));
    EXPECT_EQ(zuro->get_hearts()->get_hearts(), 0.0) << "the hearts show from empty after a load";
    // The exclamation comes with the check a moment after the load.
    int checked = 0;
    zuro->checked.connect([&] { ++checked; });
    seconds(NPC::kDelayCheckSeconds + 0.1);
    EXPECT_EQ(checked, 1);
    EXPECT_NE(zuro->get_exclamation(), nullptr);

    // Missing keys and values of the wrong kind keep the defaults; a saved negative score loads.
    Value odd = Value::object();
    odd["friendship"] = "plenty";
    odd["tasks"] = "task_wait";
    odd["hidden"] = true;
    zuro->persist_load(odd);
    EXPECT_EQ(zuro->friendship, 0.0);
    EXPECT_TRUE(zuro->tasks.empty());
    EXPECT_TRUE(zuro->quests.empty());
    EXPECT_EQ(zuro->gifted_day, NPC::kNoGiftDay);
    EXPECT_EQ(zuro->chats_done_today, 0);
    EXPECT_TRUE(zuro->is_hidden());
    Value negative = Value::object();
    negative["friendship"] = -100.0;
    zuro->persist_load(negative);
    EXPECT_EQ(zuro->friendship, -100.0);
    EXPECT_EQ(zuro->get_friendship_level(), 0.0);
    EXPECT_FALSE(zuro->is_hidden());
}

TEST_F(NPCTest, HidingSwitchesTheShapesOffAtTheEndOfTheStep) {
    zuro->set_hidden(true);
    EXPECT_FALSE(zuro->is_visible());
    EXPECT_FALSE(zuro->get_shape()->is_disabled());
    frame();
    EXPECT_TRUE(zuro->get_shape()->is_disabled());
    EXPECT_TRUE(zuro->get_monitoring_shape()->is_disabled());
    zuro->set_hidden(false);
    EXPECT_FALSE(zuro->get_shape()->is_disabled());
    EXPECT_FALSE(zuro->get_monitoring_shape()->is_disabled());
}

// A jump home leaves her standing: no target and no speed.
TEST_F(NPCTest, RestStandsHerAtHerAnchor) {
    zuro->set_destination(zuro->get_global_position() + Vector2{30.0, 0.0});
    story->cutscene = false;
    frames(10);
    ASSERT_NE(zuro->velocity, Vector2{});
    zuro->rest();
    EXPECT_TRUE(zuro->resting);
    EXPECT_EQ(zuro->get_global_position(), zuro->get_anchor()->get_global_position());
    EXPECT_EQ(zuro->velocity, Vector2{});
    EXPECT_FALSE(NPC::has_destination(zuro->destination));
    next_morning();
    EXPECT_FALSE(zuro->resting);
}

// The leaves' own parent in these tests: it counts what they report.
class LeafCounter : public bt::Task {
public:
    LeafCounter() : bt::Task("Counter") {}
    void run() override { run_first_task(); }
    void child_success() override { ++successes; }
    void child_fail() override { ++failures; }
    int successes = 0;
    int failures = 0;
};

class DoUntilTest : public NPCTest {
protected:
    template <typename T>
    T* leaf_under_counter(std::unique_ptr<T> made) {
        auto top = std::make_unique<LeafCounter>();
        T* raw = top->add_child(std::move(made));
        counter = zuro->add_child(std::move(top));
        counter->blackboard = board;
        counter->start();
        return raw;
    }
    LeafCounter* counter = nullptr;
};

// With 2 s ± 0.5 it succeeds every tick for a time within 1.5 to 2.5 s, then fails once, and
// each round draws its time anew.
TEST_F(DoUntilTest, ItRunsForItsDrawnTimeAndFailsOnce) {
    story->cutscene = false;
    auto* until = leaf_under_counter(std::make_unique<DoUntil>(2.0, 0.5));
    std::vector<double> drawn;
    for (int round = 0; round < 6; ++round) {
        SCOPED_TRACE(round);
        drawn.push_back(until->get_drawn_time());
        counter->successes = 0;
        counter->failures = 0;
        while (counter->failures == 0 && counter->successes < 400) {
            counter->run();
            frame();
        }
        const double ran = counter->successes * kFrame;
        EXPECT_GE(ran, 1.5 - kFrame);
        EXPECT_LE(ran, 2.5 + 2 * kFrame);
        EXPECT_NEAR(ran, drawn.back(), 2 * kFrame);
    }
    EXPECT_NE(drawn.front(), drawn.back());
    // A cancel stops the time and keeps a pending failure.
    counter->run();
    until->stopped = true;
    until->status = bt::Task::RUNNING;
    until->cancel();
    EXPECT_TRUE(until->get_timer()->is_stopped());
    EXPECT_TRUE(until->stopped);
    // Talking or a cutscene fails it at once.
    counter->failures = 0;
    zuro->talking = true;
    counter->run();
    EXPECT_EQ(counter->failures, 1);
    zuro->talking = false;
}

class PickDestinationTest : public DoUntilTest {
protected:
    void TearDown() override {
        Random::set_global(nullptr);
        DoUntilTest::TearDown();
    }
    // Two draws a candidate, each 0..1 of the -32..32 px square around her.
    static uint32_t at(double unit) { return static_cast<uint32_t>(unit * 4294967296.0); }
};

// Without a walk area: the first candidate over 12 px away, else the 25th.
TEST_F(PickDestinationTest, ItPicksAPointOver12PxAwayFrom25Draws) {
    auto* pick = leaf_under_counter(std::make_unique<PickDestination>());
    board->walk_area.reset();
    SequenceRandom scripted;
    Random::set_global(&scripted);
    const Vector2 from{100.0, 100.0};
    // Three close candidates (within 12 px), then one 16 px to the right.
    scripted.values = {at(0.5), at(0.5), at(0.6), at(0.5), at(0.5), at(0.6), at(0.75), at(0.5)};
    EXPECT_EQ(pick->pick_point(from), (from + Vector2{16.0, 0.0}));
    // All 25 close: the last one is taken.
    scripted.values.assign(50, at(0.5));
    scripted.values[48] = at(0.55);
    scripted.next = 0;
    const Vector2 last = pick->pick_point(from);
    EXPECT_EQ(scripted.next, 50u);
    EXPECT_NEAR(last.x, from.x + 3.2, 1e-6);
    // In a walk area the candidates come from the area.
    board->walk_area = Rect2(0.0, 0.0, 10.0, 10.0);
    scripted.values = {at(0.5), at(0.5)};
    scripted.next = 0;
    EXPECT_EQ(pick->pick_point(from), Vector2(5.0, 5.0));
}

// It succeeds while she walks, clears the target and fails within 1 px of it, and a cancel
// clears the target too.
TEST_F(PickDestinationTest, ItSucceedsWhileWalkingAndFailsOnArrival) {
    leaf_under_counter(std::make_unique<PickDestination>());
    story->cutscene = false;
    controller->set_physics_process(false);
    board->actor_position = {50.0, 50.0};
    board->actor_destination = NPC::kNoDestination;
    counter->run();
    EXPECT_EQ(counter->successes, 1);
    ASSERT_TRUE(NPC::has_destination(zuro->destination));
    board->actor_destination = zuro->destination;
    board->actor_position = zuro->destination + Vector2{1.0, 0.0};
    counter->run();
    EXPECT_EQ(counter->failures, 1);
    EXPECT_FALSE(NPC::has_destination(zuro->destination));
    zuro->set_destination({0.0, 0.0});
    counter->status = bt::Task::RUNNING;
    counter->cancel();
    EXPECT_FALSE(NPC::has_destination(zuro->destination));
}

}  // namespace qm::test
