/*
 * Checks which letters and calls the story's timeline brings on a given day, and how its queued
 * events play out. The rule tests set the day, the weather and the story's state, call
 * advance_story, and compare the unread letters and the event queue. The event tests queue an
 * event and then run time through its delay, ring and answer phases, watching which of sleep,
 * travel and basement are blocked. The starfall tests also move the clock and follow the weather
 * settings that the shower changes and puts back.
 */
#include "Level/StoryTimeline.h"

#include <gtest/gtest.h>

#include <functional>

#include "Level/LevelMusicPlayer.h"

#include "Level/StorylineEvent/StarfallEvent.h"
#include "Level/StorylineEvent/StorylineEvent.h"
#include "StoryFixture.h"
#include "engine/core/Json.h"
#include "engine/core/ProjectSettings.h"

namespace qm::test {
namespace {

using Kind = StoryTimeline::EventKind;

class StoryTimelineTest : public StoryFixture {
protected:
    // The level is announced because the rules and the event timers depend on one being shown. The
    // letters are emptied afterwards, as a fresh story already holds the welcome letter and the
    // expected lists leave it out.
    void SetUp() override {
        StoryFixture::SetUp();
        story->level_ready(level);
        story->unread_messages.clear();
    }
    StoryTimeline* timeline() const { return story->timeline(); }
    // Runs the event that is alive through its call and its talk.
    void play_alive_event() {
        // A failed ASSERT_NE returns from this helper only, and the calling test goes on.
        StorylineEvent* event = timeline()->alive_event();
        ASSERT_NE(event, nullptr);
        // The three phases follow each other, so their sum plus a margin reaches the moment when
        // the call's talk has started.
        run(StorylineEvent::kStartDelaySeconds + StorylineEvent::kRingSeconds + StorylineEvent::kAnswerSeconds + 0.2);
        finish_dialog();
        run(0.05);
    }
};

struct RuleCase {
    const char* what;
    int day;
    // Runs after the reset and before the rules, so what it changes is what the rules see.
    std::function<void(Storyline&, Weather&)> setup;
    std::vector<std::string> messages;
    std::vector<Kind> events;
};

// Each rule on its own, with d the finished days.
TEST_F(StoryTimelineTest, TheRulesOfAMorning) {
    const RuleCase cases[] = {
        {"first day, nothing", 0, [](Storyline&, Weather&) {}, {}, {}},
        {"second day letter", 1, [](Storyline&, Weather&) {}, {"2nd_day_message"}, {}},
        {"crafting too early", 2, [](Storyline& s, Weather&) { s.set_shippings_done(5); }, {}, {}},
        {"crafting after two sales", 3, [](Storyline& s, Weather&) { s.set_shippings_done(2); }, {"crafting"}, {}},
        {"crafting after one sale only", 3, [](Storyline& s, Weather&) { s.set_shippings_done(1); }, {}, {}},
        {"crafting already learned", 5, [](Storyline& s, Weather&) {
             // Two sales on day 5 would bring the letter, as they do on day 3, so only the learned
             // flag holds it back here.
             s.set_shippings_done(2);
             s.crafting_learned = true;
         }, {}, {}},
        {"starfall before day ten", 9, [](Storyline&, Weather&) {}, {}, {}},
        {"starfall on a clear tenth", 10, [](Storyline&, Weather&) {}, {}, {StoryTimeline::STARFALL}},
        {"no starfall with a letter unread", 10, [](Storyline& s, Weather&) { s.append_message("crafting"); },
         {"crafting"}, {}},
        {"no starfall when the crafting letter comes that morning", 10,
         [](Storyline& s, Weather&) { s.set_shippings_done(2); }, {"crafting"}, {}},
        {"no starfall in fog, but the fog call", 12, [](Storyline&, Weather& w) { w.fog = true; }, {},
         {StoryTimeline::FIRST_FOGGY_DAY}},
        {"the call after the starfall, then the rain", 11, [](Storyline& s, Weather& w) {
             // Passing first_starfall makes its follow-up call due, and the rain makes a second
             // call due on the same morning. Both are queued, the starfall's call first.
             s.pass_event("first_starfall");
             w.raining = true;
         }, {}, {StoryTimeline::STARFALL_CALL, StoryTimeline::FIRST_RAINY_DAY}},
        {"the rain once only", 4, [](Storyline& s, Weather& w) {
             // Day 4 with rain would queue the call, but the passed event keeps it from coming a
             // second time.
             s.pass_event("first_rainy_day");
             w.raining = true;
         }, {}, {}},
        {"all calls made", 30, [](Storyline& s, Weather&) {
             // Day 30 is well past the tenth and the weather is clear, so only the passed events
             // keep the starfall and its call away.
             for (const char* e : {"first_starfall", "starfall_call"}) s.pass_event(e);
         }, {}, {}},
    };
    for (const RuleCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Restart resets the story but the weather and the day are other nodes, so they are set by
        // hand below. Without that, fog from one case would stay on in the next.
        story->restart();
        run(0.05);
        story->unread_messages.clear();
        weather->raining = false;
        weather->fog = false;
        day->days_passed = c.day;
        c.setup(*story, *weather);
        // Called directly, so the rules run at once with the day count exactly as set, for example
        // d = 10 for a clear tenth.
        timeline()->advance_story();
        EXPECT_EQ(story->unread_messages, c.messages);
        EXPECT_EQ(timeline()->events_queue(), c.events);
    }
}

// Day 1 would bring the second day's letter, so an empty mailbox shows that the rules were
// skipped. The first half skips them through the temporary level, the second through the project
// setting with the level back home.
TEST_F(StoryTimelineTest, NoRulesOnATemporaryIslandOrWithTheStoryOffButEffectsStill) {
    day->days_passed = 1;
    level->temporary = true;
    timeline()->advance_story();
    EXPECT_TRUE(story->unread_messages.empty());
    level->temporary = false;
    ProjectSettings::set("custom/debug/story_disabled", true);
    timeline()->advance_story();
    EXPECT_TRUE(story->unread_messages.empty());
    // Effects hang on a talk's end and not on the rules, so crafting is still learned with the
    // story off.
    story->start_timeline("crafting");
    finish_dialog();
    EXPECT_TRUE(story->crafting_learned);
}

TEST_F(StoryTimelineTest, TheEffectsOfEndedTimelines) {
    struct Case {
        const char* timeline;
        std::function<bool(Storyline&)> effect;
    };
    // Four timelines set a flag on the story. The welcome letter queues an event instead, so its
    // check looks at the timeline's queue.
    const Case cases[] = {
        {"crafting", [](Storyline& s) { return s.crafting_learned; }},
        {"starfall_call", [](Storyline& s) { return s.basement_unlocked; }},
        {"meet_zuro", [](Storyline& s) { return s.zuro_met; }},
        {"basement_setup", [](Storyline& s) { return s.basement_setup; }},
        {"welcome_message",
         [this](Storyline&) { return timeline()->events_queue() == std::vector<Kind>{StoryTimeline::LOST_TOOLS}; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.timeline);
        story->restart();
        run(0.05);
        // Checked before the call as well, so a flag left set by the previous case can't pass for
        // this one's effect.
        EXPECT_FALSE(c.effect(*story));
        timeline()->advance_timeline(c.timeline);
        EXPECT_TRUE(c.effect(*story));
    }
    // A timeline without an effect changes nothing.
    story->restart();
    run(0.05);
    // Comparing the whole saved record as text catches a change in any saved field without naming
    // each one.
    const std::string before = Json::stringify(story->persist_save());
    timeline()->advance_timeline("zuro_sunny");
    EXPECT_EQ(Json::stringify(story->persist_save()), before);
}

TEST_F(StoryTimelineTest, EventsPlayOneAtATimeEachWithItsBlocks) {
    timeline()->queue_event(StoryTimeline::STARFALL_CALL);
    timeline()->queue_event(StoryTimeline::FIRST_RAINY_DAY);
    // The same event queued again while it waits is dropped, so three calls leave two entries.
    timeline()->queue_event(StoryTimeline::STARFALL_CALL);
    EXPECT_EQ(timeline()->events_queue(), (std::vector<Kind>{StoryTimeline::STARFALL_CALL, StoryTimeline::FIRST_RAINY_DAY}));
    run(0.02);
    // The starfall call blocks travel only; the rain's call waits without a node or a block.
    EXPECT_TRUE(story->travel_disabled);
    EXPECT_FALSE(story->sleep_disabled);
    story->sleep_disabled = true;  // left by the starfall's night
    // One child means that only the front event has a node. The second is just an entry in the
    // queue.
    EXPECT_EQ(timeline()->get_child_count(), 1u);
    play_alive_event();
    EXPECT_TRUE(story->has_passed_event("starfall_call"));
    // The trace is: the starfall call ends, leaves the queue and lifts travel and the sleep block
    // set by hand above. The rain's event then gets its node and blocks both again, which is why
    // both read true below.
    EXPECT_TRUE(story->basement_unlocked);
    // The call lifts sleep too; the rain's call is made now and blocks both.
    EXPECT_EQ(timeline()->events_queue(), (std::vector<Kind>{StoryTimeline::FIRST_RAINY_DAY}));
    EXPECT_TRUE(story->travel_disabled);
    EXPECT_TRUE(story->sleep_disabled);
    play_alive_event();
    EXPECT_TRUE(story->has_passed_event("first_rainy_day"));
    EXPECT_FALSE(story->travel_disabled);
    EXPECT_FALSE(story->sleep_disabled);
    EXPECT_TRUE(timeline()->events_queue().empty());
}

// The call ends with its own talk, not with a letter that was showing when it answered.
TEST_F(StoryTimelineTest, ACallAnsweredDuringALetterEndsWithItsOwnTalk) {
    timeline()->queue_event(StoryTimeline::FIRST_FOGGY_DAY);
    // This stops inside the answer phase, so the letter's talk is already running when the call is
    // answered. The call's talk then has to wait in the queue.
    run(StorylineEvent::kStartDelaySeconds + StorylineEvent::kRingSeconds + 0.1);
    story->start_timeline("talk_a");
    run(StorylineEvent::kAnswerSeconds + 0.1);
    EXPECT_EQ(story->dialog_queue(), (std::vector<std::string>{"first_foggy_day"}));
    // Ends talk_a only. The event must not take this end for its own, so it stays unpassed and
    // travel stays blocked until the second finish_dialog.
    finish_dialog();
    EXPECT_FALSE(story->has_passed_event("first_foggy_day"));
    EXPECT_TRUE(story->travel_disabled);
    finish_dialog();
    EXPECT_TRUE(story->has_passed_event("first_foggy_day"));
    EXPECT_FALSE(story->travel_disabled);
}

TEST_F(StoryTimelineTest, TheLostToolsCallBlocksSleepUntilItsTalkStarts) {
    story->unread_messages = {"welcome_message"};
    story->read_message();
    finish_dialog();
    EXPECT_EQ(timeline()->events_queue(), (std::vector<Kind>{StoryTimeline::LOST_TOOLS}));
    run(0.02);
    EXPECT_TRUE(story->sleep_disabled);
    EXPECT_FALSE(story->travel_disabled);
    run(StorylineEvent::kStartDelaySeconds + StorylineEvent::kRingSeconds + StorylineEvent::kAnswerSeconds + 0.1);
    ASSERT_NE(story->current_dialog(), nullptr);
    EXPECT_EQ(story->current_dialog()->get_timeline_name(), "tools_call");
    // The block is lifted while the talk is still open, unlike the other calls, which hold theirs
    // until the talk has ended.
    EXPECT_FALSE(story->sleep_disabled);
    run(0.05);
    EXPECT_TRUE(timeline()->events_queue().empty());
    // The lost-tools call leaves the queue without being recorded as a passed event.
    EXPECT_TRUE(story->passed_events.empty());
}

// Event timers stand still while no island is shown (a minigame trip).
TEST_F(StoryTimelineTest, EventsWaitWhileNoIslandIsShown) {
    timeline()->queue_event(StoryTimeline::FIRST_RAINY_DAY);
    run(0.02);
    level->free();
    level = nullptr;
    // Thirty seconds without a level must not bring the talk. The wait carries on only after
    // level_ready names the new one.
    run(30.0);
    EXPECT_EQ(story->current_dialog(), nullptr);
    auto* home = tree->get_current_scene()->add_child(std::make_unique<FakeLevel>());
    story->level_ready(home);
    run(StorylineEvent::kStartDelaySeconds + StorylineEvent::kRingSeconds + StorylineEvent::kAnswerSeconds + 0.2);
    ASSERT_NE(story->current_dialog(), nullptr);
    EXPECT_EQ(story->current_dialog()->get_timeline_name(), "first_rainy_day");
}

TEST_F(StoryTimelineTest, TheStarfallWaitsForItsEveningAndPutsTheSettingsBack) {
    auto* island_music = level->add_child(std::make_unique<LevelMusicPlayer>());
    island_music->play_from_start();
    // These values are unlike what the shower sets, so the checks at the end can tell a restored
    // setting from an untouched one.
    weather->starfall_drop_chance = 30;
    weather->starfall_freq = {2.0, 4.0};
    // The clock held still, so each check reads the hour set here.
    day->pause();
    day->set_day_position(8.0);
    timeline()->queue_event(StoryTimeline::STARFALL);
    run(0.02);
    auto* event = dynamic_cast<StarfallEvent*>(timeline()->alive_event());
    ASSERT_NE(event, nullptr);
    // Kept when made, not when started.
    weather->starfall_drop_chance = 99;
    EXPECT_TRUE(story->travel_disabled && story->sleep_disabled && story->basement_disabled);
    // Three pings pass at eight in the morning without a start, so the event keeps asking the
    // clock instead of giving up.
    run(StarfallEvent::kPingSeconds * 3);
    EXPECT_FALSE(event->is_started());
    // The paused clock still creeps (0.00001 hours a second), so the lower bound is tried just
    // short of 21.
    for (double hour : {20.9999, 23.0}) {
        // Together with the start at 22.0 below, these hours bound the window: 20.9999 is too
        // early and 23.0 is already too late.
        day->set_day_position(hour);
        run(StarfallEvent::kPingSeconds + 0.1);
        EXPECT_FALSE(event->is_started()) << hour;
    }
    day->set_day_position(22.0);
    run(StarfallEvent::kPingSeconds + 0.1);
    ASSERT_TRUE(event->is_started());
    EXPECT_TRUE(weather->starfall);
    // The shower runs with a drop chance of 0, and the value kept from before comes back when it
    // ends.
    EXPECT_EQ(weather->starfall_drop_chance, 0);
    EXPECT_TRUE(day->is_paused());
    EXPECT_TRUE(island_music->is_stopped()) << "the island's music makes way for the shower's";
    // The talk is started when the shower ends, and its box then needs the dialogue delay before
    // it shows.
    run(StarfallEvent::kDurationSeconds + Storyline::kDelayDialogSeconds + 0.1);
    ASSERT_NE(story->current_dialog(), nullptr);
    finish_dialog();
    // Nothing changes until the fade-out has finished.
    EXPECT_TRUE(weather->starfall);
    EXPECT_TRUE(story->travel_disabled);
    run(2.0);
    EXPECT_FALSE(weather->starfall);
    // It is 30 and not 99, because the event took its copy when it was made.
    EXPECT_EQ(weather->starfall_drop_chance, 30);
    EXPECT_EQ(weather->starfall_freq, (std::pair<double, double>{2.0, 4.0}));
    EXPECT_TRUE(story->has_passed_event("first_starfall"));
    EXPECT_FALSE(story->travel_disabled || story->sleep_disabled || story->basement_disabled);
    EXPECT_TRUE(day->advancing_morning);
    EXPECT_FALSE(day->is_paused());
}

TEST_F(StoryTimelineTest, AStarfallFreedMidShowerStopsItAndPutsTheSettingsBack) {
    weather->starfall_drop_chance = 15;
    day->set_day_position(22.0);
    timeline()->queue_event(StoryTimeline::STARFALL);
    run(StarfallEvent::kPingSeconds + 0.2);
    ASSERT_TRUE(weather->starfall);
    // Restart drops the event before its normal end, so the weather has to be put back as the
    // event goes away. The short run precedes the checks that nothing is left.
    story->restart();
    run(0.05);
    EXPECT_FALSE(weather->starfall);
    EXPECT_EQ(weather->starfall_drop_chance, 15);
    EXPECT_EQ(timeline()->get_child_count(), 0u);
    EXPECT_TRUE(timeline()->events_queue().empty());
}

TEST_F(StoryTimelineTest, DebugEventsQueueByNumber) {
    const std::pair<int, Kind> variants[] = {{1, StoryTimeline::STARFALL},
                                             {2, StoryTimeline::STARFALL_CALL},
                                             {3, StoryTimeline::FIRST_RAINY_DAY},
                                             {4, StoryTimeline::FIRST_FOGGY_DAY}};
    for (const auto& [number, kind] : variants) {
        story->restart();
        run(0.02);
        timeline()->debug_event(number);
        EXPECT_EQ(timeline()->events_queue(), (std::vector<Kind>{kind})) << number;
    }
    story->restart();
    // 7 has no event in the table above, so the queue stays empty.
    timeline()->debug_event(7);
    EXPECT_TRUE(timeline()->events_queue().empty());
}

}  // namespace
}  // namespace qm::test
